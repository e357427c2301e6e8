/*
 * Converts boards and rounds to and from message bytes. A round is a count byte followed by packed
 * nibbles, first the board's cells and then the respin symbols. Free games follow the base round
 * behind a marker byte and a record count, and reading and writing must agree on this layout.
 */
#include "games/012/rules/Messages.h"

#include <algorithm>

#include "games/common/rules/NibbleBoard.h"

namespace GameService012 {

namespace {

using GameCommon::NibbleBoard::kLastAlone;
using GameCommon::NibbleBoard::kLowFirst;

int byteAt(std::span<const uint8_t> bytes, size_t at) {
    return at < bytes.size() ? bytes[at] : 0;  // reads past the end give 0
}

/// Reads one round at `at` and moves `at` past it.
Round readRound(std::span<const uint8_t> bytes, size_t& at) {
    const int count = byteAt(bytes, at++);
    Round round;
    round.board = GameCommon::NibbleBoard::readNibbles<kCells>(bytes, at, kLowFirst);
    // The count covers board and respins together: with 15 cells, a count of 19 gives 4 respin
    // symbols. The board is read whole even when the count is smaller.
    for (int n = kCells; n < count; ++n)
        round.respins.push_back(GameCommon::NibbleBoard::nibble(bytes, at, n, kLowFirst));
    // At least 8 bytes are skipped: counts up to 16 take 8, 17 takes 9 and 19 takes 10.
    at += count <= kCells + 1 ? 8 : size_t((count + 1) / 2);
    return round;
}

void writeRound(std::vector<uint8_t>& out, const Round& round) {
    // Symbols beyond kMostRespinSymbols are dropped, and the count byte is taken after the cut so
    // that it matches the nibbles written.
    const size_t respins = std::min(round.respins.size(), size_t(kMostRespinSymbols));
    std::vector<int> nibbles(round.board.begin(), round.board.end());
    nibbles.insert(nibbles.end(), round.respins.begin(), round.respins.begin() + std::ptrdiff_t(respins));
    out.push_back(uint8_t(nibbles.size()));
    // 15 nibbles and more: the stream is never shorter than the 8 bytes the reading skips at the least.
    GameCommon::NibbleBoard::putNibbles(out, nibbles, kLowFirst);
}

}  // namespace

Board decodeLogin(std::span<const uint8_t> message) {
    return GameCommon::NibbleBoard::decodeLogin<kCells>(message, kLastAlone);
}

std::vector<uint8_t> writeLogin(const Board& board) {
    return GameCommon::NibbleBoard::writeLogin(board, kLastAlone);
}

ResultData readRounds(std::span<const uint8_t> bytes, size_t at) {
    ResultData result;
    Round base = readRound(bytes, at);
    result.m_iListAryIconData.push_back(base.board);
    result.m_ilistReIconData = std::move(base.respins);
    // Without the marker the message holds the base round alone, and both free-game lists stay
    // empty.
    if (at >= bytes.size() || bytes[at] != kFreeGamesMarker) return result;
    ++at;
    const int records = byteAt(bytes, at++);
    for (int i = 0; i < records; ++i) {
        Round round = readRound(bytes, at);
        // Each record adds one entry to both lists, so the same index finds a free game's first
        // board and its respin symbols.
        result.m_listAryiFreeIconData.push_back({round.board});
        result.m_listiFreeReIconData.push_back(std::move(round.respins));
    }
    return result;
}

std::vector<uint8_t> writeRounds(const Round& base, std::span<const Round> freeGames) {
    std::vector<uint8_t> out;
    writeRound(out, base);
    if (freeGames.empty()) return out;
    out.push_back(kFreeGamesMarker);
    out.push_back(uint8_t(freeGames.size()));
    for (const Round& round : freeGames) writeRound(out, round);
    return out;
}

}  // namespace GameService012
