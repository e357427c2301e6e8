/*
 * Converts between boards and the byte layouts of the login and the spin result. The login runs
 * through each column from the bottom up, while a result block runs along the rows, so the two
 * need separate index arithmetic. The write functions mirror the read side: a board written here
 * reads back cell for cell.
 */
#include "games/007/rules/Messages.h"

namespace GameService007 {

std::optional<Board> readLoginBoard(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kLoginLength)) return std::nullopt;
    Board board{};
    // Byte 1 is the bottom cell of column 0 and byte 5 the bottom cell of column 1.
    for (int column = 0; column < BAR_COUNT; ++column)
        for (int k = 0; k < BAR_UNIT; ++k)
            board[size_t(cellOf(column, BAR_UNIT - 1 - k))] = packet[size_t(1 + column * BAR_UNIT + k)];
    return board;
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{kMsgLogin};
    for (int column = 0; column < BAR_COUNT; ++column)
        for (int k = 0; k < BAR_UNIT; ++k) out.push_back(uint8_t(board[size_t(cellOf(column, BAR_UNIT - 1 - k))]));
    return out;
}

std::vector<int> valueList(std::span<const uint8_t> packet) {
    std::vector<int> values;
    for (size_t i = kBlocksOffset; i < packet.size(); ++i) values.push_back(packet[i]);
    // When the last block arrives one value short, this 0 completes it; after whole blocks it is a
    // leftover that the block split ignores.
    values.push_back(0);
    return values;
}

GameData::Block blockOf(const Board& board) {
    GameData::Block block{};
    for (int column = 0; column < BAR_COUNT; ++column)
        for (int row = 0; row < BAR_UNIT; ++row) block[size_t(row * 4 + column)] = board[size_t(cellOf(column, row))];
    return block;
}

std::vector<uint8_t> writeBoards(const Board& first, std::span<const Board> extras) {
    // This leading 0 fills the byte that valueList skips. With two extra boards the output is 1 +
    // 3 × 19 = 58 bytes.
    std::vector<uint8_t> out{0};
    const auto add = [&](const Board& board) {
        for (const int v : blockOf(board)) out.push_back(uint8_t(v));
    };
    add(first);
    for (const Board& b : extras) add(b);
    return out;
}

std::vector<uint8_t> writeResult(uint32_t money, uint32_t win, const Board& first, std::span<const Board> extras) {
    return base::protocol::writeResult(kMsgSpin, money, win, writeBoards(first, extras));
}

}  // namespace GameService007
