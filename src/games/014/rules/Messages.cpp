/*
 * Turns boards into message bytes and back, the login through the shared plain-byte codec and the
 * result through half bytes shifted by one.
 */
#include "games/014/rules/Messages.h"

#include "games/common/rules/NibbleBoard.h"
#include "games/common/rules/PlainBoard.h"

namespace GameService014 {

namespace nibbles = GameCommon::NibbleBoard;

std::optional<Board> readLoginBoard(std::span<const uint8_t> packet) {
    return GameCommon::PlainBoard::readLogin<MAX_UNIT>(packet);
}

std::vector<uint8_t> writeLogin(const Board& board) {
    return GameCommon::PlainBoard::writeLogin(board);
}

std::optional<Board> readResultBoard(std::span<const uint8_t> packet) {
    // The length is checked first because the unpacking needs 14 bytes from kBoardOffset on.
    if (packet.size() < size_t(kResultLength)) return std::nullopt;
    Board board = nibbles::readNibbles<MAX_UNIT>(packet, kBoardOffset, nibbles::kLastAlone);
    for (int& cell : board) --cell;
    return board;
}

std::vector<uint8_t> writeBoard(const Board& board) {
    Board plusOne = board;
    // The largest symbol, 10, becomes 11 and still fits a half byte.
    for (int& cell : plusOne) ++cell;
    const auto bytes = nibbles::packNibbles(plusOne, nibbles::kLastAlone);
    return {bytes.begin(), bytes.end()};
}

}  // namespace GameService014
