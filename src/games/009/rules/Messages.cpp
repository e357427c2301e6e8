/*
 * Turns messages into boards and multipliers and back. A board travels as one 4-bit symbol per
 * cell, high half first; a round adds one byte per head for its multiplier. Login boards are in
 * cell order, while rounds go through a position table that reader and writer must share.
 */
#include "games/009/rules/Messages.h"

#include "base/protocol/GameMessages.h"

namespace GameService009 {

namespace {

int nibble(std::span<const uint8_t> bytes, size_t at, int n) {
    const size_t index = at + size_t(n / 2);
    const int byte = index < bytes.size() ? bytes[index] : 0;  // reads past the end give 0
    return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

void putNibbles(std::vector<uint8_t>& out, const std::array<int, kCells>& nibbles) {
    // The 19 cells fill 10 bytes: the odd last symbol takes the high half and the low half is
    // written as 0.
    for (int n = 0; n < kCells; n += 2) {
        const int high = nibbles[size_t(n)] & 0x0F;
        const int low = n + 1 < kCells ? nibbles[size_t(n + 1)] & 0x0F : 0;
        out.push_back(uint8_t(high << 4 | low));
    }
}

}  // namespace

Board decodeLogin(std::span<const uint8_t> message) {
    Board b{};
    // Starts at byte 1 to step over the message id.
    for (int n = 0; n < kCells; ++n) b[size_t(n)] = nibble(message, 1, n);
    return b;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin};
    putNibbles(out, board);
    return out;
}

ResultData decodeRounds(std::span<const uint8_t> bytes) {
    ResultData result;
    // A trailing piece shorter than a full round is dropped.
    for (size_t at = 0; at + size_t(kRoundBytes) <= bytes.size(); at += size_t(kRoundBytes)) {
        Board board{};
        for (int k = 0; k < kCells; ++k) board[size_t(m_TransData[size_t(k)])] = nibble(bytes, at, k);
        Rates rates{};
        for (int h = 0; h < kHeads; ++h) rates[size_t(h)] = bytes[at + size_t(kBoardBytes + h)];
        result.m_listAryiIconData.push_back(board);
        result.m_listAryiRateData.push_back(rates);
    }
    result.DataCount = int(result.m_listAryiIconData.size());
    return result;
}

std::vector<uint8_t> encodeRound(const Board& board, const Rates& rates) {
    std::array<int, kCells> nibbles{};
    for (int k = 0; k < kCells; ++k) nibbles[size_t(k)] = board[size_t(m_TransData[size_t(k)])];
    std::vector<uint8_t> out;
    putNibbles(out, nibbles);
    // One byte each, so a multiplier must stay within 0 to 255.
    for (int rate : rates) out.push_back(uint8_t(rate));
    return out;
}

}  // namespace GameService009
