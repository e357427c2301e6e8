#include "games/005/rules/Messages.h"

namespace GameService005 {

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    const auto head = base::protocol::SpinResultHead::parse(packet, kResultLength);
    return head ? readResult(*head, packet) : std::nullopt;
}

std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet) {
    if (head.m_byteCommand != kMsgSpin || static_cast<int>(packet.size()) < kResultLength) return std::nullopt;
    SpinResult result;
    result.money = head.m_iFinalMoney;
    result.win = head.m_iWin;
    for (int cell = 0; cell < kCells; ++cell) {
        const uint8_t byte = packet[size_t(kBoardOffset + cell / 2)];
        const int nibble = cell % 2 == 0 && cell != kCells - 1 ? byte >> 4 : byte & 0x0F;
        result.cells[size_t(cell)] = nibble - 1;
    }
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
    for (int i = 0; i < kCells; ++i) cells[size_t(i)] = shownSymbol(packet[size_t(1 + i)]);
    return validBoard(cells);
}

std::array<uint8_t, kBoardBytes> encodeBoard(const Board& board) {
    std::array<uint8_t, kBoardBytes> bytes{};
    for (int cell = 0; cell < kCells; ++cell) {
        const auto nibble = static_cast<uint8_t>((board[size_t(cell)] + 1) & 0x0F);
        const bool high = cell % 2 == 0 && cell != kCells - 1;
        bytes[size_t(cell / 2)] |= high ? static_cast<uint8_t>(nibble << 4) : nibble;
    }
    return bytes;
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
