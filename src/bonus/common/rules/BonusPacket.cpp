/*
 * Writes bonus packets and reads their integer fields back, highest byte first in both directions.
 */
#include "bonus/common/rules/BonusPacket.h"

namespace Bonus {

namespace {
void putBig(std::vector<uint8_t>& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}
}  // namespace

std::vector<uint8_t> BonusPacket::write(uint8_t type, int32_t bet, int32_t win, std::span<const uint8_t> data) {
    std::vector<uint8_t> out{kMain, type};
    putBig(out, bet);
    putBig(out, win);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

int32_t BonusPacket::int32At(size_t at, int count) const {
    if (count < 1 || count > 4 || at + size_t(count) > m_bytes.size()) return 0;
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | m_bytes[at + size_t(i)];
    // With count 2, bytes FF FE make 0xFFFE; bit 15 is set, so the upper bits are filled and -2
    // results. Four bytes skip this, as shifting by 32 is undefined.
    if (count < 4 && (value & (1u << (count * 8 - 1)))) value |= ~0u << (count * 8);  // sign of a shorter field
    return static_cast<int32_t>(value);
}

}  // namespace Bonus
