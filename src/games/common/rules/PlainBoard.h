#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"

/// Boards sent one plain byte a cell, in the game's cell order, as several machines' login [11, cells...] carries
/// them.
namespace GameCommon::PlainBoard {

/// The N cells from byte 1 as they stand; none when the message is shorter.
template <size_t N>
std::optional<std::array<int, N>> readLogin(std::span<const uint8_t> message) {
    if (message.size() < 1 + N) return std::nullopt;
    std::array<int, N> board{};
    for (size_t cell = 0; cell < N; ++cell) board[cell] = message[1 + cell];
    return board;
}

template <size_t N>
std::vector<uint8_t> writeLogin(const std::array<int, N>& board) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin};
    for (const int symbol : board) out.push_back(uint8_t(symbol));
    return out;
}

}  // namespace GameCommon::PlainBoard
