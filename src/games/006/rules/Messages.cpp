/*
 * Converts between a Board and the bytes of the login and result packets. The two board readers
 * check the length and then share readCells; the two writers share encodeBoard.
 */
#include "games/006/rules/Messages.h"

namespace GameService006 {

// For example, with 20 bytes and a start of 10, cells 0 to 9 are read and cells 10 to 14 become 0.
Board readCells(std::span<const uint8_t> packet, size_t at) {
    Board board{};
    for (size_t i = 0; i < board.size(); ++i) board[i] = at + i < packet.size() ? packet[at + i] : 0;
    return board;
}

std::optional<Board> readLoginBoard(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kLoginLength)) return std::nullopt;
    return readCells(packet, 1);
}

std::optional<Board> readResultBoard(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kResultLength)) return std::nullopt;
    return readCells(packet, base::protocol::kBoardOffset);
}

std::array<uint8_t, kCells> encodeBoard(const Board& board) {
    std::array<uint8_t, kCells> bytes{};
    // The cast keeps the low eight bits, so a cell of 256 would be written as 0.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(board[i]);
    return bytes;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{kMsgLogin};
    const auto bytes = encodeBoard(board);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

std::vector<uint8_t> writeResult(uint32_t money, uint32_t win, const Board& board) {
    return base::protocol::writeResult(kMsgSpin, money, win, encodeBoard(board));
}

}  // namespace GameService006
