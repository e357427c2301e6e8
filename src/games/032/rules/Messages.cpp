#include "games/032/rules/Messages.h"

#include "games/common/rules/NibbleBoard.h"

namespace GameService032 {

using GameCommon::NibbleBoard::nibble;
using GameCommon::NibbleBoard::putNibbles;

Board decodeLogin(std::span<const uint8_t> message) {
    return GameCommon::NibbleBoard::decodeLogin<kCells>(message);
}

std::vector<uint8_t> writeLogin(const Board& board) {
    return GameCommon::NibbleBoard::writeLogin(board);
}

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
