/*
 * Reads and writes the shared head of spin results and the refusals that take its place. Both
 * directions go through the two big-endian helpers, which do no bounds checks, so each parser
 * checks the packet's size before it reads.
 */
#include "base/protocol/GameMessages.h"

#include <algorithm>

namespace base::protocol {

namespace {
constexpr int kMaxNumberBytes = 4;  // more would not fit the number
}  // namespace

uint32_t readBigEndian(std::span<const uint8_t> bytes, int at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[size_t(at + i)];
    return value;
}

void writeBigEndian(std::vector<uint8_t>& out, uint32_t value, int count) {
    // Only the low count bytes are kept, and count must not exceed 4: 300 in three bytes is 00 01
    // 2C.
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::optional<SpinResultHead> SpinResultHead::parse(std::span<const uint8_t> packet, int minLength) {
    // The size is tested first so that the status byte exists, and a smaller minLength still
    // requires the whole head.
    if (static_cast<int>(packet.size()) < std::max(minLength, kBoardOffset) || packet[kStatusAt] != kStatusResult)
        return std::nullopt;
    return SpinResultHead{packet[0], readBigEndian(packet, kMoneyAt, 4), readBigEndian(packet, kWinAt, 4)};
}

std::optional<int32_t> SpinResultHead::errorMessageNumber(std::span<const uint8_t> packet) {
    // Signed on purpose: a packet shorter than two bytes gives a negative count, which the range
    // check rejects.
    const int count = static_cast<int>(packet.size()) - kErrorNumberAt;
    if (static_cast<int>(packet.size()) > kStatusAt && packet[kStatusAt] == kStatusResult) return std::nullopt;
    if (count < kErrorNumberBytes || count > kMaxNumberBytes) return std::nullopt;
    return static_cast<int32_t>(readBigEndian(packet, kErrorNumberAt, count));
}

std::optional<int32_t> SpinResultHead::errorMessageNumberFromStart(std::span<const uint8_t> packet) {
    if (packet.size() < 3 || packet[kStatusAt] == kStatusResult) return std::nullopt;
    // [121, 0, 0, 0, 100] gives 100, but a three-byte packet includes its number byte: [121, 0, 5]
    // reads as 0x790005.
    const size_t count = std::min<size_t>(packet.size(), 4);
    return static_cast<int32_t>(readBigEndian(packet, int(packet.size() - count), int(count)));
}

std::vector<uint8_t> writeResult(uint8_t number, uint32_t money, uint32_t win, std::span<const uint8_t> board) {
    std::vector<uint8_t> out{number, kStatusResult};
    out.reserve(size_t(kBoardOffset) + board.size());
    writeBigEndian(out, money, 4);
    writeBigEndian(out, win, 4);
    out.insert(out.end(), board.begin(), board.end());
    return out;
}

std::vector<uint8_t> writeError(uint8_t number, int message) {
    std::vector<uint8_t> out{number, kStatusError};
    writeBigEndian(out, static_cast<uint32_t>(message), 3);
    return out;
}

}  // namespace base::protocol
