/*
 * Packs boards into messages and reads them back, two symbols to a byte. The login carries them in
 * cell order, a result row by row, and both share the same nibble helpers.
 */
#include "games/032/rules/Messages.h"

#include "base/protocol/GameMessages.h"

namespace GameService032 {

namespace {

int nibble(std::span<const uint8_t> bytes, int at, int n) {
    // Two nibbles share a byte, the even one in its high half: from 0x3A, nibble 0 reads 3 and
    // nibble 1 reads 10.
    const size_t index = size_t(at + n / 2);
    const int byte = index < bytes.size() ? bytes[index] : 0;  // reads past the end give 0
    return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

void putNibbles(std::vector<uint8_t>& out, const std::array<int, kCells>& nibbles) {
    for (int n = 0; n < kCells; n += 2) {
        const int high = nibbles[size_t(n)] & 0x0F;
        // Fifteen cells leave the low half of the eighth byte without a partner; it is written as
        // 0.
        const int low = n + 1 < kCells ? nibbles[size_t(n + 1)] & 0x0F : 0;
        out.push_back(uint8_t(high << 4 | low));
    }
}

}  // namespace

Board decodeLogin(std::span<const uint8_t> message) {
    Board b{};
    for (int n = 0; n < kCells; ++n) b[size_t(n)] = nibble(message, 1, n);
    return b;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin};
    putNibbles(out, board);
    return out;
}

// Nibble 11 is row 2 of reel 1 and lands in cell 5.
Board decodeBoard(std::span<const uint8_t> bytes) {
    Board b{};
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row) b[size_t(cellIndex(reel, row))] = nibble(bytes, 0, row * kReels + reel);
    return b;
}

std::vector<uint8_t> encodeBoard(const Board& board) {
    std::array<int, kCells> nibbles{};
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row)
            nibbles[size_t(row * kReels + reel)] = board[size_t(cellIndex(reel, row))];
    std::vector<uint8_t> out;
    putNibbles(out, nibbles);
    return out;
}

}  // namespace GameService032
