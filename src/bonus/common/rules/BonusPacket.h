#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"

namespace Bonus {

/// The bonus packet [19, type, bet (4), server win (4), the game's own bytes...], integers big-endian, as the game
/// service sends it and the host hands it to a mini-game. Every read is bounds-checked: a field the packet is too
/// short to hold reads as 0, so a cut packet plays out as a game of nothing rather than reading past its end.
class BonusPacket {
public:
    static constexpr uint8_t kMain = base::protocol::kMsgBonus;
    static constexpr size_t kTypeAt = base::protocol::kBonusTypeAt;
    static constexpr size_t kBetAt = base::protocol::kBonusBetAt;
    static constexpr size_t kWinAt = base::protocol::kBonusWinAt;
    static constexpr size_t kDataAt = base::protocol::kBonusDataAt;  // The mini-game's own bytes start here.

    explicit BonusPacket(std::span<const uint8_t> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    /// The packet of a bonus of `type` for a spin's `bet`, paying `win`, with the game's own bytes.
    static std::vector<uint8_t> write(uint8_t type, int32_t bet, int32_t win, std::span<const uint8_t> data);

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    size_t size() const { return m_bytes.size(); }

    /// Byte 1, unsigned; 0 (no bonus) when absent.
    int type() const { return byteAt(kTypeAt); }
    int32_t bet() const { return int32At(kBetAt); }
    /// Bytes 6..9, the server's win of the whole bonus.
    int32_t serverWin() const { return int32At(kWinAt); }
    /// Whether the packet holds the whole head (type, bet and win).
    bool hasHead() const { return m_bytes.size() >= kDataAt; }

    /// The byte at `at`, unsigned; 0 past the end.
    int byteAt(size_t at) const { return at < m_bytes.size() ? m_bytes[at] : 0; }
    /// The game's own byte `i` (byte 10 + i).
    int dataByte(size_t i) const { return byteAt(kDataAt + i); }
    /// A signed big-endian integer of `count` bytes (1 to 4) at `at`; 0 when any of them is missing.
    int32_t int32At(size_t at, int count = 4) const;
    /// The same from the game's own bytes.
    int32_t dataInt(size_t i, int count = 4) const { return int32At(kDataAt + i, count); }
    /// How many of the game's own bytes there are.
    size_t dataSize() const { return m_bytes.size() > kDataAt ? m_bytes.size() - kDataAt : 0; }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace Bonus
