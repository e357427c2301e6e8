#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"

/// Boards packed a symbol a nibble, as the login and result messages of several machines carry them. The usual
/// packing puts the even nibble in the high half of its byte; an odd count then leaves the last byte's low half unread
/// (and written as 0).
namespace GameCommon::NibbleBoard {

/// Where the nibbles sit in their bytes.
struct Packing {
    bool lowFirst = false;   // the even nibble in the low half of its byte, the odd one in the high half
    bool lastAlone = false;  // an odd count's last nibble alone in the low half of the last byte
};
/// Low nibble first: streams whose length the message gives.
inline constexpr Packing kLowFirst{.lowFirst = true};
/// High nibble first, and the last of an odd count in the low half of its own byte.
inline constexpr Packing kLastAlone{.lastAlone = true};

/// Whether nibble n of `count` sits in the high half of byte n / 2.
constexpr bool inHighHalf(int n, int count, Packing packing) {
    if (packing.lastAlone && count % 2 == 1 && n == count - 1) return false;
    return (n % 2 == 0) != packing.lowFirst;
}

/// The n-th nibble from byte `at`; bytes past the end read as 0. `count` (the nibbles in all) matters only to
/// `lastAlone`.
inline int nibble(std::span<const uint8_t> bytes, size_t at, int n, Packing packing = {}, int count = 0) {
    const size_t index = at + size_t(n / 2);
    const int byte = index < bytes.size() ? bytes[index] : 0;
    return inHighHalf(n, count, packing) ? byte >> 4 : byte & 0x0F;
}

/// The N nibbles from byte `at`.
template <size_t N>
std::array<int, N> readNibbles(std::span<const uint8_t> bytes, size_t at = 0, Packing packing = {}) {
    std::array<int, N> nibbles{};
    for (size_t n = 0; n < N; ++n) nibbles[n] = nibble(bytes, at, int(n), packing, int(N));
    return nibbles;
}

/// Writes the nibbles two a byte into `(count + 1) / 2` bytes, which start at 0.
inline void writeNibbles(std::span<uint8_t> into, std::span<const int> nibbles, Packing packing = {}) {
    const int count = int(nibbles.size());
    for (int n = 0; n < count; ++n) {
        const int value = nibbles[size_t(n)] & 0x0F;
        into[size_t(n / 2)] |= uint8_t(inHighHalf(n, count, packing) ? value << 4 : value);
    }
}

/// Appends the nibbles two a byte.
inline void putNibbles(std::vector<uint8_t>& out, std::span<const int> nibbles, Packing packing = {}) {
    const size_t first = out.size();
    out.resize(first + (nibbles.size() + 1) / 2, 0);
    writeNibbles(std::span(out).subspan(first), nibbles, packing);
}

/// The bytes of N nibbles.
template <size_t N>
std::array<uint8_t, (N + 1) / 2> packNibbles(const std::array<int, N>& nibbles, Packing packing = {}) {
    std::array<uint8_t, (N + 1) / 2> bytes{};
    writeNibbles(bytes, nibbles, packing);
    return bytes;
}

/// The login [11, nibbles...]: the board in cell order as it stands.
template <size_t N>
std::array<int, N> decodeLogin(std::span<const uint8_t> message, Packing packing = {}) {
    return readNibbles<N>(message, 1, packing);
}

template <size_t N>
std::vector<uint8_t> writeLogin(const std::array<int, N>& board, Packing packing = {}) {
    std::vector<uint8_t> out{base::protocol::kMsgLogin};
    putNibbles(out, board, packing);
    return out;
}

}  // namespace GameCommon::NibbleBoard
