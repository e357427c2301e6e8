/*
 * Converts a board between raw bytes and symbol numbers, one byte per cell, checking the symbols
 * only on the way in.
 */
#include "games/010/rules/Board.h"

namespace GameService010 {

std::optional<Board> decodeBoard(std::span<const uint8_t> bytes) {
    // Longer input is accepted, and only its first 15 bytes are read.
    if (bytes.size() < size_t(kCells)) return std::nullopt;
    Board board{};
    for (int i = 0; i < kCells; ++i) {
        if (bytes[i] > kMaxSymbol) return std::nullopt;
        board[i] = bytes[i];
    }
    return board;
}

std::array<uint8_t, kCells> encodeBoard(const Board& board) {
    std::array<uint8_t, kCells> bytes{};
    for (int i = 0; i < kCells; ++i) bytes[i] = static_cast<uint8_t>(board[i]);
    return bytes;
}

}  // namespace GameService010
