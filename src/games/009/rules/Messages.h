#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "games/009/rules/Rules.h"

namespace GameService009 {

/// The board bytes of a round: 19 nibbles, high nibble first (the low nibble of the tenth byte is not read), then
/// the eight multipliers one byte each.
inline constexpr int kBoardBytes = 10;
inline constexpr int kRoundBytes = kBoardBytes + kHeads;
/// The least result: its head and one round.
inline constexpr int kResultLength = 10 + kRoundBytes;
/// The login [11, 10 bytes]: 19 nibbles in cell order.
inline constexpr int kLoginLength = 1 + kBoardBytes;

/// Where the k-th symbol of a round's board goes: the packet carries the board row by row from the top (rows of
/// five, the last of four), the cells run column by column.
inline constexpr std::array<int, kCells> m_TransData{0, 4, 8, 11, 15, 1, 5, 9, 12, 16, 2, 6, 10, 13, 17, 3, 7, 14, 18};

/// The login's board, in cell order as it stands; bytes past the end read as 0.
Board decodeLogin(std::span<const uint8_t> message);
std::vector<uint8_t> writeLogin(const Board& board);

/// The rounds of a result's board data (from byte 10): every whole 18 bytes is a round, a shorter rest is ignored.
ResultData decodeRounds(std::span<const uint8_t> bytes);
/// One round as the result carries it.
std::vector<uint8_t> encodeRound(const Board& board, const Rates& rates);

}  // namespace GameService009
