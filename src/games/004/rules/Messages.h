#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/004/rules/Symbols.h"

namespace GameService004 {

// The login [11, board (9)]; the result [121, 1, money (4), win (4), board (9), line codes (8)]; the bonus host's
// packet [19, ...].
using base::protocol::kMsgBonus;
using base::protocol::kMsgLogin;
using base::protocol::kMsgSpin;
using base::protocol::kStatusResult;

inline constexpr int kLoginLength = 1 + kCells;
inline constexpr int kBoardAt = base::protocol::kBoardOffset;
inline constexpr int kCodesAt = kBoardAt + kCells;
inline constexpr int kResultLength = kCodesAt + kLines;
inline constexpr int MIN_LINE_CODE = 0;
inline constexpr int MAX_LINE_CODE = 15;

/// A whole result of status 1. Values stay as they came: checking them is the reader's.
struct SpinResult {
    uint32_t money = 0;  // the wallet after the spin
    uint32_t win = 0;    // the spin's win, without a bonus
    Board board{};
    LineCodes codes{};
};

/// The login board: the nine bytes from byte 1 (missing bytes read as NONE).
Board readLoginBoard(std::span<const uint8_t> packet);
/// Every cell a symbol of a result (1 to 11).
bool boardInRange(const Board& board);
/// A result of status 1 and full length; none otherwise. The running game takes the head the shared entry has read (the
/// form below); this one reads its own, for the practice server's reading, the tests and the fuzz targets.
std::optional<SpinResult> readResult(std::span<const uint8_t> packet);
/// The same of a packet whose head has been read: none when its board or codes are cut short.
std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet);
/// Every symbol 1 to 11 and every code 0 to 15.
bool valuesInRange(const SpinResult& result);

/// The code the server gives a line: 1 to 10 three alike, 11 three bonus symbols, 14 mixed fruit, 15 mixed bars,
/// else 13 and 12 for two and one leading cherries, else 0. A line that fits several takes the first of that order.
int lineCodeOf(const Board& board, int line);
LineCodes lineCodesOf(const Board& board);

std::vector<uint8_t> writeLogin(const Board& board);
/// What the result carries after its head: the board, then the codes.
std::vector<uint8_t> writeResultBody(const Board& board, const LineCodes& codes);

}  // namespace GameService004
