/*
 * Converts game 005's login and spin packets to boards and back. In a spin result each cell is a
 * nibble one above its symbol, so reading subtracts 1 and writing adds 1, while a login carries
 * plain symbols. Bad input comes back as an empty optional.
 */
#include "games/005/rules/Messages.h"

#include "games/common/rules/NibbleBoard.h"

namespace GameService005 {

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    const auto head = base::protocol::SpinResultHead::parse(packet, kResultLength);
    return head ? readResult(*head, packet) : std::nullopt;
}

std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet) {
    // The length must be known before the nibbles are read. Surplus bytes after the board are
    // tolerated here.
    if (head.m_byteCommand != kMsgSpin || static_cast<int>(packet.size()) < kResultLength) return std::nullopt;
    SpinResult result;
    result.money = head.m_iFinalMoney;
    result.win = head.m_iWin;
    result.cells =
        GameCommon::NibbleBoard::readNibbles<kCells>(packet, kBoardOffset, GameCommon::NibbleBoard::kLastAlone);
    // A nibble of 0 becomes -1 and 15 becomes 14, so callers pass the cells through validBoard
    // before using them as symbols.
    for (int& cell : result.cells) --cell;
    return result;
}

std::optional<Board> validBoard(const std::array<int, kCells>& cells) {
    Board board{};
    for (int i = 0; i < kCells; ++i) {
        if (cells[size_t(i)] < MIN_ICON || cells[size_t(i)] > MAX_ICON) return std::nullopt;
        board[size_t(i)] = cells[size_t(i)];
    }
    return board;
}

std::optional<Board> readLoginBoard(std::span<const uint8_t> packet) {
    if (static_cast<int>(packet.size()) < kLoginLength || packet[0] != kMsgLogin) return std::nullopt;
    std::array<int, kCells> cells{};
    // Cells start at byte 1, behind the message byte. The mapping runs before the range check,
    // which would otherwise judge the raw byte.
    for (int i = 0; i < kCells; ++i) cells[size_t(i)] = shownSymbol(packet[size_t(1 + i)]);
    return validBoard(cells);
}

std::array<uint8_t, kBoardBytes> encodeBoard(const Board& board) {
    // Works on a copy, so the caller's board keeps its plain symbols.
    Board nibbles = board;
    for (int& nibble : nibbles) ++nibble;
    return GameCommon::NibbleBoard::packNibbles(nibbles, GameCommon::NibbleBoard::kLastAlone);
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{kMsgLogin};
    for (const int symbol : board) out.push_back(static_cast<uint8_t>(symbol));
    return out;
}

std::vector<uint8_t> writeResult(uint32_t money, uint32_t win, const Board& board) {
    return base::protocol::writeResult(kMsgSpin, money, win, encodeBoard(board));
}

}  // namespace GameService005
