#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/003/rules/Board.h"

namespace GameService003 {

// The login [11, board (8)]; the result [121, 1, money (4), win (4), board (8)] or [121, 0, message (3)].
using base::protocol::kMsgBonus;
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
using base::protocol::kStatusError;
using base::protocol::kStatusResult;
using base::protocol::writeError;
inline constexpr int kLoginLength = 1 + kBoardBytes;
inline constexpr int kResultLength = base::protocol::kBoardOffset + kBoardBytes;
inline constexpr int kErrorLength = base::protocol::kErrorNumberAt + base::protocol::kErrorNumberBytes;

/// A spin result as it travels. The board stays raw: a cell outside the symbols is the reader's to handle.
struct SpinResult {
    uint32_t money = 0;  // The wallet after the spin, the bet taken and the win (and any bonus) added.
    uint32_t win = 0;    // The spin's win, without the bonus.
    std::array<uint8_t, kBoardBytes> board{};
};

/// The result of a [121] packet of status 1 and full length; none otherwise. The running game takes the head the shared
/// entry has read (the form below); this one reads its own, for the practice server's reading, the tests and the fuzz
/// targets.
std::optional<SpinResult> readResult(std::span<const uint8_t> packet);
/// The same of a packet whose head has been read: none when its board is cut short.
std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet);
/// The board bytes of a [11] packet of full length; none otherwise.
std::optional<std::array<uint8_t, kBoardBytes>> readLoginBoard(std::span<const uint8_t> packet);

std::vector<uint8_t> writeLogin(const Board& board);
std::vector<uint8_t> writeResult(uint32_t money, uint32_t win, const Board& board);

}  // namespace GameService003
