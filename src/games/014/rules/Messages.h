#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/014/rules/Board.h"

namespace GameService014 {

// The login [11, board (27)]: one plain byte a cell in cell order.
// The result [121, 1, wallet (4), win (4), board (14)]: from byte 10 two cells a byte, each as symbol + 1, cell 2k in
// the high half of byte 10 + k and cell 2k + 1 in its low half; the last byte holds cell 26 alone in its low half.
using base::protocol::kBoardOffset;
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
inline constexpr int kLoginLength = 1 + MAX_UNIT;
inline constexpr int kBoardBytes = (MAX_UNIT + 1) / 2;
inline constexpr int kResultLength = kBoardOffset + kBoardBytes;

/// The login board as it stands (no value is changed); none when the message is shorter than 28 bytes.
std::optional<Board> readLoginBoard(std::span<const uint8_t> packet);
std::vector<uint8_t> writeLogin(const Board& board);

/// The result's board, each nibble less one (so 0 reads as −1, off the table); none when it is cut short.
std::optional<Board> readResultBoard(std::span<const uint8_t> packet);
/// The 14 bytes after a result's head.
std::vector<uint8_t> writeBoard(const Board& board);

}  // namespace GameService014
