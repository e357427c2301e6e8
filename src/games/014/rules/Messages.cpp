#include "games/014/rules/Messages.h"

#include "games/common/rules/NibbleBoard.h"

namespace GameService014 {

namespace nibbles = GameCommon::NibbleBoard;

std::optional<Board> readLoginBoard(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kLoginLength)) return std::nullopt;
    Board board{};
    for (int cell = 0; cell < MAX_UNIT; ++cell) board[size_t(cell)] = packet[size_t(1 + cell)];
    return board;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{kMsgLogin};
    for (const int symbol : board) out.push_back(uint8_t(symbol));
    return out;
}

std::optional<Board> readResultBoard(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kResultLength)) return std::nullopt;
    Board board = nibbles::readNibbles<MAX_UNIT>(packet, kBoardOffset, nibbles::kLastAlone);
    for (int& cell : board) --cell;
    return board;
}

std::vector<uint8_t> writeBoard(const Board& board) {
    Board plusOne = board;
    for (int& cell : plusOne) ++cell;
    const auto bytes = nibbles::packNibbles(plusOne, nibbles::kLastAlone);
    return {bytes.begin(), bytes.end()};
}

}  // namespace GameService014
