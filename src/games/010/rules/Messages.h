#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/010/rules/Board.h"

namespace GameService010 {

// The login [11, board (15)]; the result [121, 1, wallet (4), win (4), board (15), free boards (15 each)], or the
// same as [131] in gem-machine mode, the wallet being diamonds.
using base::protocol::kBoardOffset;
using base::protocol::kMsgGemSpin;
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
using base::protocol::kStatusError;
using base::protocol::kStatusResult;
inline constexpr int kLoginLength = 1 + kCells;
inline constexpr int kResultLength = kBoardOffset + kCells;

using BoardBytes = std::array<uint8_t, kCells>;

/// A spin result as it travels. Boards stay raw: a cell outside the symbols is the reader's to handle.
struct SpinResult {
    uint32_t money = 0;  // The wallet after the spin: bet taken, the wins of every board added.
    uint32_t win = 0;    // The win of the spin, all its free games included.
    BoardBytes board{};
    std::vector<BoardBytes> freeBoards;  // One per free game, retriggered ones included, in order.
    bool trailingBytes = false;          // Bytes after the last whole free board (they are not a board).
};

/// The result of a [121] or [131] packet of status 1 and at least the head and main board; none otherwise. The running
/// game takes the head the shared entry has read (the form below); this one reads its own, for the practice server's
/// reading, the tests and the fuzz targets.
std::optional<SpinResult> readResult(std::span<const uint8_t> packet);
/// The same of a packet whose head has been read: none when its main board is cut short.
std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet);
/// The board bytes of a [11] packet of full length; none otherwise.
std::optional<BoardBytes> readLoginBoard(std::span<const uint8_t> packet);

std::vector<uint8_t> writeLogin(const Board& board);
std::vector<uint8_t> writeResult(uint8_t main, uint32_t money, uint32_t win, const Board& board,
                                 std::span<const Board> freeBoards);
/// The boards of a result as they follow its head: the main board, then each free board.
std::vector<uint8_t> writeBoards(const Board& board, std::span<const Board> freeBoards);

}  // namespace GameService010
