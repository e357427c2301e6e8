#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/005/rules/Board.h"

namespace GameService005 {

// The login [11, 19 cells, one plain symbol a byte]; the result [121, 1, wallet (4), win (4), 19 cells in 10 bytes]
// or [121, 0, message (3)].
using base::protocol::kBoardOffset;
using base::protocol::kMsgBonus;
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
using base::protocol::kStatusError;
using base::protocol::kStatusResult;
using base::protocol::writeError;
inline constexpr int kLoginLength = 1 + kCells;
/// The result's cells travel two a byte, each nibble the symbol plus 1 (the even cell high); cell 18 sits alone in
/// the low nibble of the last byte.
inline constexpr int kBoardBytes = (kCells + 1) / 2;
inline constexpr int kResultLength = kBoardOffset + kBoardBytes;

/// A spin result of status 1 as it travels. Its cells are the nibbles minus 1, unchecked: a cell outside the symbols
/// is the reader's to handle.
struct SpinResult {
    uint32_t money = 0;  // The wallet after the spin: the bet taken, the win and any bonus added.
    uint32_t win = 0;    // The spin's win, without the bonus.
    std::array<int, kCells> cells{};
};

/// The result of a [121] packet of status 1 and full length; none otherwise. The running game takes the head the shared
/// entry has read (the form below); this one reads its own, for the practice server's reading, the tests and the fuzz
/// targets.
std::optional<SpinResult> readResult(std::span<const uint8_t> packet);
/// The same of a packet whose head has been read: none when it is no [121] or its board is cut short.
std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet);
/// The board of a [11] packet of full length whose cells all are symbols (11 read as 10); none otherwise.
std::optional<Board> readLoginBoard(std::span<const uint8_t> packet);
/// The cells as a board when every one is a symbol from MIN_ICON to MAX_ICON.
std::optional<Board> validBoard(const std::array<int, kCells>& cells);

/// The ten board bytes of a result.
std::array<uint8_t, kBoardBytes> encodeBoard(const Board& board);
std::vector<uint8_t> writeLogin(const Board& board);
std::vector<uint8_t> writeResult(uint32_t money, uint32_t win, const Board& board);

}  // namespace GameService005
