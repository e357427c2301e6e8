#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/007/rules/Board.h"
#include "games/007/rules/GameData.h"

namespace GameService007 {

// The login [11, board (16)]: four values a column, columns left to right, each from its bottom row up.
// The result [121, 1, wallet (4), win (4), a byte not read, blocks of 19 (a board in rows, then three values not
// read)]: the first board, then one block per cascade refill and one per free-round start, in the order the spin
// takes them.
using base::protocol::kBoardOffset;
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
inline constexpr int kLoginLength = 1 + MAX_UNIT;
/// Where the value list of a result starts: the byte at `kBoardOffset` is not read.
inline constexpr int kBlocksOffset = kBoardOffset + 1;
/// A whole result: the head, the byte not read and the first block (whose last value the appended 0 stands for).
inline constexpr int kResultLength = kBlocksOffset + ROUND_COUNT - 1;

/// The board of a [11] packet of full length (values as sent); none otherwise.
std::optional<Board> readLoginBoard(std::span<const uint8_t> packet);
std::vector<uint8_t> writeLogin(const Board& board);

/// A result's value list as the machine reads it: every byte from `kBlocksOffset` on, then a 0.
std::vector<int> valueList(std::span<const uint8_t> packet);

/// A block as the server sends it: the board in rows, then three values (0).
GameData::Block blockOf(const Board& board);
/// The bytes after a result's head: the byte not read, the first board and the extra blocks.
std::vector<uint8_t> writeBoards(const Board& first, std::span<const Board> extras);
std::vector<uint8_t> writeResult(uint32_t money, uint32_t win, const Board& first, std::span<const Board> extras);

}  // namespace GameService007
