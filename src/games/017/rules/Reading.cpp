/*
 * Accepts a message only when its length, symbols and features agree, and turns an accepted spin
 * into a reading of its win, free games and respin. The spin is decoded with `readRecords`, walked
 * one record a game, then scored with `LineCheck::evaluate`. The free games are derived both from
 * the 8s and from the number of final boards, and the two must match.
 */
#include "games/017/rules/Reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "base/protocol/GameMessages.h"
#include "games/017/rules/Messages.h"
#include "games/017/rules/Rules.h"

namespace GameService017 {

namespace {

bool inCentre(int cell) {
    return std::find(kCentreLine.begin(), kCentreLine.end(), cell) != kCentreLine.end();
}

/// A board of a base game holds symbols 0 to 9; one of a free game the held seven in the centre column and
/// symbols 0 to 9 elsewhere.
bool wholeBoard(const Board& board, bool freeGame) {
    for (int cell = 0; cell < kCells; ++cell) {
        const int s = board[size_t(cell)];
        // The condition is the whole of `freeGame && inCentre(cell)`; the range test for the other
        // cells also turns away the -1 of an empty cell.
        if (freeGame && inCentre(cell) ? s != kLockedSeven : (s < 0 || s >= kSymbols)) return false;
    }
    return true;
}

/// A respin's second board keeps every 7, 8 and 9 of its first, which holds a 9.
bool wholeRespin(const Board& before, const Board& after) {
    if (std::find(before.begin(), before.end(), kRespinSymbol) == before.end()) return false;
    for (int cell = 0; cell < kCells; ++cell) {
        const int s = before[size_t(cell)];
        // The held seven needs no test here: `readSpin` has already put both boards through
        // `wholeBoard`, which settles the centre column.
        if ((s == kSeven || s == kEight || s == kRespinSymbol) && after[size_t(cell)] != s) return false;
    }
    return true;
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    if (result.size() < size_t(kResultLength)) return std::nullopt;
    const size_t records = (result.size() - size_t(base::protocol::kBoardOffset)) / size_t(kRecordBytes);
    // The division rounds down, so multiplying back reveals leftover bytes, which `readRecords`
    // would ignore.
    if (size_t(base::protocol::kBoardOffset) + records * size_t(kRecordBytes) != result.size()) return std::nullopt;
    ResultData read;
    if (!readRecords(result, base::protocol::kBoardOffset, read)) return std::nullopt;
    bool respun = false;
    Board lastBase{};
    size_t board = 0;
    for (size_t game = 0; game < records; ++game) {
        const bool freeGame = game > 0;
        // `board` runs ahead of `game`, as a respin takes two boards: after a respin in the base
        // game, game 1 starts at board 2.
        const bool respin = read.m_listIRespinTag[board] != 0;
        if (!wholeBoard(read.m_listAryiIconData[board], freeGame)) return std::nullopt;
        if (respin) {
            if (!wholeBoard(read.m_listAryiIconData[board + 1], freeGame) ||
                !wholeRespin(read.m_listAryiIconData[board], read.m_listAryiIconData[board + 1]))
                return std::nullopt;
            respun = true;
            ++board;
        }
        // After a respin `board` already points at the second board, so the 8s are counted where
        // the base game ended.
        if (!freeGame) lastBase = read.m_listAryiIconData[board];
        ++board;
    }
    const int freeGames = freeGamesWon(lastBase);
    if (int(records) != 1 + freeGames) return std::nullopt;
    const auto wins = LineCheck::evaluate(int32_t(bet), read);
    if (freeGames != (wins->m_bFreeSpin ? wins->m_iFreeGameCount : 0)) return std::nullopt;
    base::SpinReading reading{wins->AllWinScore, false, freeGames, respun};
    reading.respins = respun;
    return reading;
}

bool wholeLogin(std::span<const uint8_t> login) {
    // `decodeLogin` fills missing bytes with 0, so the length has to be checked before it.
    if (login.size() != size_t(1 + kLoginBytes)) return false;
    const Board board = decodeLogin(login);
    return wholeBoard(board, false);
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "a lock and respin"};

}  // namespace GameService017
