#include "games/010/rules/Messages.h"

#include <algorithm>

namespace GameService010 {

namespace {

uint32_t readBig(std::span<const uint8_t> bytes, int at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

void writeBig(std::vector<uint8_t>& out, uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

BoardBytes boardAt(std::span<const uint8_t> bytes, size_t at) {
    BoardBytes board{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kCells, board.begin());
    return board;
}

}  // namespace

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    if (packet.size() < size_t(kResultLength) || packet[1] != kStatusResult) return std::nullopt;
    SpinResult result;
    result.money = readBig(packet, 2, 4);
    result.win = readBig(packet, 6, 4);
    result.board = boardAt(packet, kBoardOffset);
    size_t at = kResultLength;
    for (; at + kCells <= packet.size(); at += kCells) result.freeBoards.push_back(boardAt(packet, at));
    result.trailingBytes = at != packet.size();
    return result;
}

std::optional<BoardBytes> readLoginBoard(std::span<const uint8_t> packet) {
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
    std::vector<uint8_t> out{main, kStatusResult};
    writeBig(out, money, 4);
    writeBig(out, win, 4);
    const auto boards = writeBoards(board, freeBoards);
    out.insert(out.end(), boards.begin(), boards.end());
    return out;
}

}  // namespace GameService010
