#include "games/003/rules/Messages.h"

#include <algorithm>

namespace GameService003 {

namespace {

uint32_t readBig(std::span<const uint8_t> bytes, int at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

void writeBig(std::vector<uint8_t>& out, uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::optional<SpinResult> readResult(std::span<const uint8_t> packet) {
    if (static_cast<int>(packet.size()) < kResultLength || packet[1] != kStatusResult) return std::nullopt;
    SpinResult result;
    result.money = readBig(packet, 2, 4);
    result.win = readBig(packet, 6, 4);
    std::copy_n(packet.begin() + 10, kBoardBytes, result.board.begin());
    return result;
}

std::optional<std::array<uint8_t, kBoardBytes>> readLoginBoard(std::span<const uint8_t> packet) {
    if (static_cast<int>(packet.size()) < kLoginLength) return std::nullopt;
    std::array<uint8_t, kBoardBytes> board{};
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
    std::vector<uint8_t> out{kMsgResult, kStatusResult};
    writeBig(out, money, 4);
    writeBig(out, win, 4);
    const auto bytes = encodeBoard(board);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

std::vector<uint8_t> writeError(uint8_t main, int message) {
    std::vector<uint8_t> out{main, kStatusError};
    writeBig(out, static_cast<uint32_t>(message), 3);
    return out;
}

}  // namespace GameService003
