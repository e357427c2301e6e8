/*
 * Converts between the service's byte messages and boards in cell order, and works out small facts
 * about them, such as the wheel's win. Decoders and encoders share one mapping, byte k to reel k
 * mod 5 and row k ÷ 5, so each undoes the other. A board's symbols run from 0 to 8, so its first
 * byte is at most 9, which is how decodeBody tells a board from a wheel byte. Symbols are not
 * checked for range here; Reading.cpp does that after decoding.
 */
#include "games/023/rules/Messages.h"

#include <algorithm>

namespace GameService023 {

namespace {

// Needs at least 20 bytes, since the span is indexed without a check. Byte 7 lands on reel 2, row
// 1, which is cell 9; a byte of 0 becomes symbol −1.
Board boardOf(std::span<const uint8_t> bytes) {
    Board b{};
    for (int k = 0; k < kBoardBytes; ++k) b[size_t(cellIndex(k % kReels, k / kReels))] = int(bytes[size_t(k)]) - 1;
    return b;
}

}  // namespace

Board decodeLogin(std::span<const uint8_t> message) {
    // Positions the message does not reach stay 0 and decode to symbol −1, which drawable()
    // refuses.
    std::vector<uint8_t> bytes(size_t(kBoardBytes), 0);
    for (int k = 0; k < kBoardBytes; ++k)
        if (size_t(k + 1) < message.size()) bytes[size_t(k)] = message[size_t(k + 1)];
    return boardOf(bytes);
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{11};
    const auto bytes = encodeBoard(board);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

std::vector<uint8_t> encodeBoard(const Board& board) {
    std::vector<uint8_t> out(size_t(kBoardBytes), 0);
    for (int k = 0; k < kBoardBytes; ++k)
        out[size_t(k)] = uint8_t(board[size_t(cellIndex(k % kReels, k / kReels))] + 1);
    return out;
}

ResultData decodeBody(std::span<const uint8_t> body) {
    ResultData result;
    std::vector<uint8_t> wheel;
    size_t at = 0;
    // `at` never passes body.size(), so the unsigned difference cannot wrap.
    while (body.size() - at >= size_t(kBoardBytes)) {
        // Only a board's first byte is tested; the 19 after it are taken as they come.
        const uint8_t b = body[at];
        if (b >= 10) {
            wheel.push_back(b);
            ++at;
            continue;
        }
        result.m_iListAryIconData.push_back(boardOf(body.subspan(at, size_t(kBoardBytes))));
        at += size_t(kBoardBytes);
    }
    for (; at < body.size(); ++at)
        if (body[at] >= 10) wheel.push_back(body[at]);
    // Left unset without wheel bytes, because readSpin compares its presence with the bonus
    // symbols on the board.
    if (!wheel.empty()) result.m_btBonusData = std::move(wheel);
    return result;
}

std::vector<uint8_t> encodeBody(const std::vector<Board>& boards, const std::vector<uint8_t>& wheel) {
    std::vector<uint8_t> out;
    for (const Board& board : boards) {
        const auto bytes = encodeBoard(board);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    out.insert(out.end(), wheel.begin(), wheel.end());
    return out;
}

int64_t wheelWin(std::span<const uint8_t> bytes, int64_t bet) {
    int64_t win = 0;
    // A byte of 63 at a bet of 10 pays 6 × 3 × 10 = 180.
    for (const uint8_t b : bytes) win += int64_t(b / 10) * int64_t(b % 10) * bet;
    return win;
}

int countOf(const Board& board, int symbol) {
    return int(std::count(board.begin(), board.end(), symbol));
}

bool bonusSymbolsDrawable(const Board& board) {
    for (int row = 0; row < kRows; ++row)
        for (int reel = 0; reel + 2 < kReels; ++reel)
            if (board[size_t(cellIndex(reel, row))] == kBonusSymbol &&
                board[size_t(cellIndex(reel + 1, row))] == kBonusSymbol &&
                board[size_t(cellIndex(reel + 2, row))] == kBonusSymbol)
                return false;
    return true;
}

}  // namespace GameService023
