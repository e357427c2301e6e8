#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/006/rules/GameRule.h"

namespace GameService006 {

// The login [11, 15 cells]; the result [121, 1, money (4), win (4), 15 cells] or [121, status, message (3)]. Each
// cell is one byte, row by row (cell index order).
using base::protocol::kMsgBonus;
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
inline constexpr int kLoginLength = 1 + kCells;
inline constexpr int kResultLength = base::protocol::kBoardOffset + kCells;

/// The 15 cells of a packet from `at`, one byte each (0 to 255); bytes past the end read as 0.
Board readCells(std::span<const uint8_t> packet, size_t at);
/// The board of a [11] packet; none when it is cut short.
std::optional<Board> readLoginBoard(std::span<const uint8_t> packet);
/// The board of a result whose head has been read; none when it is cut short.
std::optional<Board> readResultBoard(std::span<const uint8_t> packet);

/// The 15 board bytes; each cell must lie in 0 to 255.
std::array<uint8_t, kCells> encodeBoard(const Board& board);
std::vector<uint8_t> writeLogin(const Board& board);
std::vector<uint8_t> writeResult(uint32_t money, uint32_t win, const Board& board);

}  // namespace GameService006
