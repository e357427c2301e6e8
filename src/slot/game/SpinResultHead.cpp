/*
 * Splits a spin reply by its status byte: parse reads wallet and win from a success, and
 * errorMessageNumber reads a message number from a refusal.
 */
#include "slot/game/SpinResultHead.h"

#include <algorithm>

namespace slot {

namespace {
constexpr uint8_t kSuccess = 1;
constexpr int kStatusAt = 1;
constexpr int kErrorNumberAt = 2;
constexpr int kErrorNumberBytes = 3;
constexpr int kMaxNumberBytes = 4;  // more would not fit the number
}  // namespace

std::optional<SpinResultHead> SpinResultHead::parse(const base::ByteArray& packet, int minLength) {
    // The length test comes first so the status byte exists, and a smaller minLength still leaves
    // ten bytes to read.
    if (packet.length() < std::max(minLength, kBoardOffset) || packet[kStatusAt] != kSuccess) return std::nullopt;
    base::ByteArray reader(packet.bytes());
    SpinResultHead head;
    head.m_byteCommand = uint8_t(reader.readUnsignedByte());
    reader.setPosition(kErrorNumberAt);
    head.m_iFinalMoney = reader.readUInt(4);
    head.m_iWin = reader.readUInt(4);
    return head;
}

std::optional<int32_t> SpinResultHead::errorMessageNumber(const base::ByteArray& packet) {
    const int count = packet.length() - kErrorNumberAt;
    if (packet.length() > kStatusAt && packet[kStatusAt] == kSuccess) return std::nullopt;
    // Five bytes leave a count of 3 and six leave 4, while seven give none.
    if (count < kErrorNumberBytes || count > kMaxNumberBytes) return std::nullopt;
    base::ByteArray reader(packet.bytes());
    reader.setPosition(kErrorNumberAt);
    return reader.readInt(count);
}

}  // namespace slot
