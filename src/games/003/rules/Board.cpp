/*
 * Translates a board between its packed bytes and its cells, and picks out the cells that make
 * wild reels or hold the bonus. Decoding is the only step that checks the symbols; the searches
 * take a board as given.
 */
#include "games/003/rules/Board.h"

#include <algorithm>

#include "games/common/rules/NibbleBoard.h"

namespace GameService003 {

std::optional<Board> decodeBoard(std::span<const uint8_t> bytes) {
    const Board board = GameCommon::NibbleBoard::readNibbles<kCells>(bytes);
    // One bad cell refuses the whole board: a nibble can hold 0 to 15, so 12 to 15 end here.
    const bool symbols = std::ranges::all_of(board, [](int cell) { return cell >= MIN_ICON && cell <= MAX_ICON; });
    return symbols ? std::optional(board) : std::nullopt;
}

std::array<uint8_t, kBoardBytes> encodeBoard(const Board& board) {
    return GameCommon::NibbleBoard::packNibbles(board);
}

std::array<bool, kColumns> wildReels(const Board& board) {
    std::array<bool, kColumns> wild{};
    for (int c = 0; c < kColumns; ++c) {
        wild[c] = true;
        // One other symbol clears the reel for good: 11, 11, 4 is not wild.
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
