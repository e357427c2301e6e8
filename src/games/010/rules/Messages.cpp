/*
 * Cuts login and result packets into raw boards and builds the same packets from decoded ones.
 * Reading checks lengths only and leaves the symbols to decodeBoard; writing puts the main board
 * first and the free boards after it, the order in which readResult takes them apart.
 */
#include "games/010/rules/Messages.h"

#include <algorithm>

namespace GameService010 {

namespace {

// The caller makes sure that 15 bytes follow the offset, as nothing is checked here.
BoardBytes boardAt(std::span<const uint8_t> bytes, size_t at) {
    BoardBytes board{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kCells, board.begin());
    return board;
}

}  // namespace

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    const auto head = base::protocol::SpinResultHead::parse(packet, kResultLength);
    return head ? readResult(*head, packet) : std::nullopt;
}

std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kResultLength)) return std::nullopt;
    SpinResult result;
    result.money = head.m_iFinalMoney;
    result.win = head.m_iWin;
    result.board = boardAt(packet, kBoardOffset);
    size_t at = kResultLength;
    // With the main board ending at byte 25, a packet of 57 bytes gives free boards at 25 and 40.
    // The next would need bytes 55 to 69, so the loop stops at 55 and the 2 bytes left set
    // trailingBytes.
    for (; at + kCells <= packet.size(); at += kCells) result.freeBoards.push_back(boardAt(packet, at));
    result.trailingBytes = at != packet.size();
    return result;
}

std::optional<BoardBytes> readLoginBoard(std::span<const uint8_t> packet) {
    // Only a minimum: a longer login still gives its board, so wholeLogin compares the exact
    // length itself.
    if (packet.size() < size_t(kLoginLength)) return std::nullopt;
    return boardAt(packet, 1);
}

std::vector<uint8_t> writeLogin(const Board& board) {
    std::vector<uint8_t> out{kMsgLogin};
    const auto bytes = encodeBoard(board);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

std::vector<uint8_t> writeBoards(const Board& board, std::span<const Board> freeBoards) {
    std::vector<uint8_t> out;
    // Room for all boards at once: with two free boards, 15 × 3 = 45 bytes.
    out.reserve(kCells * (1 + freeBoards.size()));
    const auto add = [&](const Board& b) {
        const auto bytes = encodeBoard(b);
        out.insert(out.end(), bytes.begin(), bytes.end());
    };
    add(board);
    for (const Board& b : freeBoards) add(b);
    return out;
}

std::vector<uint8_t> writeResult(uint8_t main, uint32_t money, uint32_t win, const Board& board,
                                 std::span<const Board> freeBoards) {
    return base::protocol::writeResult(main, money, win, writeBoards(board, freeBoards));
}

}  // namespace GameService010
