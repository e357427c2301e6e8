/*
 * Reads and writes the login and spin result packets. The readers check the length before copying
 * and return nothing for a short packet, but leave the cells' values unchecked, so decodeBoard has
 * to follow before the board is used as symbols.
 */
#include "games/003/rules/Messages.h"

#include <algorithm>

namespace GameService003 {

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    const auto head = base::protocol::SpinResultHead::parse(packet, kResultLength);
    return head ? readResult(*head, packet) : std::nullopt;
}

std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet) {
    // A caller may bring a head it parsed itself, so the full length is tested here before the
    // copy.
    if (static_cast<int>(packet.size()) < kResultLength) return std::nullopt;
    SpinResult result;
    result.money = head.m_iFinalMoney;
    result.win = head.m_iWin;
    std::copy_n(packet.begin() + base::protocol::kBoardOffset, kBoardBytes, result.board.begin());
    return result;
}

std::optional<std::array<uint8_t, kBoardBytes>> readLoginBoard(std::span<const uint8_t> packet) {
    if (static_cast<int>(packet.size()) < kLoginLength) return std::nullopt;
    std::array<uint8_t, kBoardBytes> board{};
    // The board follows the one-byte message type and fills bytes 1 to 8.
    std::copy_n(packet.begin() + 1, kBoardBytes, board.begin());
    return board;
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

}  // namespace GameService003
