#include "games/003/rules/Board.h"

namespace GameService003 {

std::array<int, 16> readNibbles(std::span<const uint8_t> bytes) {
    std::array<int, 16> nibbles{};
    for (int i = 0; i < kBoardBytes; ++i) {
        const int byte = i < static_cast<int>(bytes.size()) ? bytes[i] : 0;
        nibbles[2 * i] = byte >> 4;
        nibbles[2 * i + 1] = byte & 0x0F;
    }
    return nibbles;
}

std::optional<Board> decodeBoard(std::span<const uint8_t> bytes) {
    const auto nibbles = readNibbles(bytes);
    Board board{};
    for (int i = 0; i < kCells; ++i) {
        if (nibbles[i] < MIN_ICON || nibbles[i] > MAX_ICON) return std::nullopt;
        board[i] = nibbles[i];
    }
    return board;
}

std::array<uint8_t, kBoardBytes> encodeBoard(const Board& board) {
    std::array<uint8_t, kBoardBytes> bytes{};
    for (int i = 0; i < kCells; ++i) {
        const auto nibble = static_cast<uint8_t>(board[i] & 0x0F);
        bytes[i / 2] |= i % 2 == 0 ? static_cast<uint8_t>(nibble << 4) : nibble;
    }
    return bytes;
}

std::array<bool, kColumns> wildReels(const Board& board) {
    std::array<bool, kColumns> wild{};
    for (int c = 0; c < kColumns; ++c) {
        wild[c] = true;
        for (int r = 0; r < kRows; ++r) wild[c] = wild[c] && board[cellIndex(c, r)] == kWildSymbol;
    }
    return wild;
}

std::vector<int> wildReelCells(const Board& board) {
    std::vector<int> cells;
    const auto wild = wildReels(board);
    for (int c = 0; c < kColumns; ++c)
        if (wild[c])
            for (int r = 0; r < kRows; ++r) cells.push_back(cellIndex(c, r));
    return cells;
}

std::vector<int> bonusCells(const Board& board) {
    std::vector<int> cells;
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            if (board[cellIndex(c, r)] == kBonusSymbol) cells.push_back(cellIndex(c, r));
    return cells;
}

}  // namespace GameService003
