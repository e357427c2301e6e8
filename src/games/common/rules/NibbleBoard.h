#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"

/// Boards packed a symbol a nibble, high nibble first, as the login and result messages of several machines carry
/// them. An odd count leaves the last byte's low nibble unread (and written as 0).
namespace GameCommon::NibbleBoard {

/// The n-th nibble from byte `at`; bytes past the end read as 0.
inline int nibble(std::span<const uint8_t> bytes, size_t at, int n) {
    const size_t index = at + size_t(n / 2);
    const int byte = index < bytes.size() ? bytes[index] : 0;
    return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

/// Appends the nibbles two a byte.
template <size_t N>
void putNibbles(std::vector<uint8_t>& out, const std::array<int, N>& nibbles) {
    for (size_t n = 0; n < N; n += 2) {
        const int high = nibbles[n] & 0x0F;
        const int low = n + 1 < N ? nibbles[n + 1] & 0x0F : 0;
        out.push_back(uint8_t(high << 4 | low));
    }
}

/// The login [11, nibbles...]: the board in cell order as it stands.
template <size_t N>
std::array<int, N> decodeLogin(std::span<const uint8_t> message) {
    std::array<int, N> board{};
    for (size_t n = 0; n < N; ++n) board[n] = nibble(message, 1, int(n));
    return board;
}

template <size_t N>
std::vector<uint8_t> writeLogin(const std::array<int, N>& board) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin};
    putNibbles(out, board);
    return out;
}

}  // namespace GameCommon::NibbleBoard
