#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/011/rules/Board.h"

namespace GameService011 {

// The login [11, board (15)]: one byte a cell in cell order (reel × 3 + row, rows from the top).
// The result [121, 1, wallet (4), win (4), symbols...]: from byte 10 two symbols a byte, the low four bits first; the
// stream ends at the first byte 0xFF or with the message. Its first fifteen symbols are the board row by row from the
// bottom row up, each row from reel 0 to reel 4; the rest are the refills of the cascades in the order they are used.
using base::protocol::kBoardOffset;
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
inline constexpr int kLoginLength = 1 + MAX_UNIT;
inline constexpr uint8_t kStreamEnd = 0xFF;

std::optional<Board> readLoginBoard(std::span<const uint8_t> packet);
std::vector<uint8_t> writeLogin(const Board& board);

/// The symbols of a result's stream, every byte from `kBoardOffset` up to the first 0xFF.
std::vector<int> readStream(std::span<const uint8_t> packet);
/// The cell that stream symbol n (0 to 14) fills: reel n mod 5, row 2 − n div 5.
constexpr int cellOfStream(int n) {
    return cellOf(n % BAR_COUNT, BAR_UNIT - 1 - n / BAR_COUNT);
}

/// A result's stream split into its board and refills; none when it holds fewer than fifteen symbols.
struct SpinSymbols {
    Board board{};
    std::vector<int> extras;
};
std::optional<SpinSymbols> readSymbols(std::span<const uint8_t> packet);

/// The bytes after a result's head: the board and the refills two a byte, low first, then 0xFF. An odd count leaves
/// the last byte's high half 0, which reads as one refill more that no cascade takes.
std::vector<uint8_t> writeSymbols(const Board& board, const std::vector<int>& extras);

}  // namespace GameService011
