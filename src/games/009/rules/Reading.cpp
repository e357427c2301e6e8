/*
 * Reads raw spin results and login boards into the verdicts bundled in kReading. A spin goes
 * through a length check, decoding, the cascade promise and then range checks, and only after
 * these through the win evaluation; a failed check answers nullopt. A losing spin is still a
 * reading, just an empty one.
 */
#include "games/009/rules/Reading.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "base/protocol/GameMessages.h"
#include "games/009/rules/Messages.h"
#include "games/009/rules/Rules.h"

namespace GameService009 {

namespace {

/// Symbols in range, and no bonus symbol on a head.
bool boardHolds(const Board& board) {
    if (!std::all_of(board.begin(), board.end(), [](int s) { return s >= 0 && s <= kMaxSymbol; })) return false;
    return std::none_of(GameRule::m_LineHead.begin(), GameRule::m_LineHead.end(),
                        [&](int head) { return board[size_t(head)] == kBonus; });
}

std::optional<base::SpinReading> readSpin(std::span<const uint8_t> result, int64_t bet) {
    // The first test also keeps the unsigned subtraction in the second from wrapping. Three rounds
    // make 10 + 3 × 18 = 64 bytes: 54 divides by 18, so the length passes, while 65 fails.
    if (result.size() < size_t(kResultLength) ||
        (result.size() - size_t(base::protocol::kBoardOffset)) % size_t(kRoundBytes) != 0)
        return std::nullopt;
    const ResultData rounds = decodeRounds(result.subspan(base::protocol::kBoardOffset));
    if (!roundsHold(int32_t(bet), rounds)) return std::nullopt;
    for (size_t r = 0; r < rounds.m_listAryiIconData.size(); ++r) {
        if (!boardHolds(rounds.m_listAryiIconData[r])) return std::nullopt;
        for (int rate : rounds.m_listAryiRateData[r])
            if (rate < 1 || rate > 99) return std::nullopt;
    }
    const auto wins = LineCheck::evaluate(int32_t(bet), rounds);
    if (!wins) return base::SpinReading{};
    const bool bonus = std::any_of(wins->m_listWinData.begin(), wins->m_listWinData.end(),
                                   [](const WinData& round) { return round.m_bBonus; });
    return base::SpinReading{wins->AllWinScore, bonus, 0, rounds.DataCount >= 3};
}

// A login carries no multipliers, so ones stand in; they and the bet of 100 cannot alter m_bBonus,
// which depends on the board alone.
bool wholeLogin(std::span<const uint8_t> login) {
    if (login.size() != size_t(kLoginLength)) return false;
    const Board board = decodeLogin(login);
    Rates ones{};
    ones.fill(1);
    return boardHolds(board) && !LineCheck::evaluateRound(100, board, ones).m_bBonus;
}

}  // namespace

const base::ResultReading kReading{&readSpin, &wholeLogin, "a cascade of three rounds"};

}  // namespace GameService009
