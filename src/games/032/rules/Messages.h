#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "games/032/rules/Rules.h"

namespace GameService032 {

/// The gamble's messages: the client calls [23] Big or [24] Small, answered [same, 1 won or 0 lost]; [22] ends the
/// gamble, answered [22, the wallet after it (4)].
inline constexpr uint8_t kMsgRateEnd = 22;
inline constexpr uint8_t kMsgRateBig = 23;
inline constexpr uint8_t kMsgRateSmall = 24;

/// The board bytes of a result: 15 nibbles from byte 10, high nibble first, row by row (nibble row × 5 + reel).
inline constexpr int kBoardBytes = 8;
inline constexpr int kResultLength = 10 + kBoardBytes;

/// The login [11, 8 bytes]: 15 nibbles in cell order, high nibble first (the low nibble of the last is not read).
Board decodeLogin(std::span<const uint8_t> message);
std::vector<uint8_t> writeLogin(const Board& board);

/// The result's board from its eight bytes (row by row) into cell order.
Board decodeBoard(std::span<const uint8_t> bytes);
std::vector<uint8_t> encodeBoard(const Board& board);

}  // namespace GameService032
