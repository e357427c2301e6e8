#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace GameRules {

/// The game-service messages that every game's rules read and the practice server writes. A spin result is
/// [121][status][wallet (4)][win (4)][the game's board...], integers big-endian; status 1 is a result, and a refusal
/// is [121][0][system message (3)].
inline constexpr uint8_t kMsgLogin = 11;
inline constexpr uint8_t kMsgResult = 121;
inline constexpr uint8_t kMsgBonus = 19;
inline constexpr uint8_t kStatusResult = 1;
inline constexpr uint8_t kStatusError = 0;
/// Where a result's board starts.
inline constexpr int kBoardOffset = 10;

/// The figures of a result's head.
struct ResultHead {
    uint32_t money = 0;  // The wallet after the spin: the bet taken, the win and any bonus added.
    uint32_t win = 0;    // The spin's win, without the bonus.
};

inline uint32_t readBigEndian(std::span<const uint8_t> bytes, int at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[size_t(at + i)];
    return value;
}

inline void writeBigEndian(std::vector<uint8_t>& out, uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

/// The head of a result of status 1 that holds at least `length` bytes; none otherwise.
inline std::optional<ResultHead> readResultHead(std::span<const uint8_t> packet, int length) {
    if (static_cast<int>(packet.size()) < length || packet.size() < size_t(kBoardOffset) || packet[1] != kStatusResult)
        return std::nullopt;
    return ResultHead{readBigEndian(packet, 2, 4), readBigEndian(packet, 6, 4)};
}

/// A result of status 1: the head, then the game's board bytes.
inline std::vector<uint8_t> writeResult(uint32_t money, uint32_t win, std::span<const uint8_t> board) {
    std::vector<uint8_t> out{kMsgResult, kStatusResult};
    writeBigEndian(out, money, 4);
    writeBigEndian(out, win, 4);
    out.insert(out.end(), board.begin(), board.end());
    return out;
}

/// A refusal naming a system message.
inline std::vector<uint8_t> writeError(uint8_t main, int message) {
    std::vector<uint8_t> out{main, kStatusError};
    writeBigEndian(out, static_cast<uint32_t>(message), 3);
    return out;
}

}  // namespace GameRules
