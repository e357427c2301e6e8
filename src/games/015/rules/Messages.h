#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/015/rules/Cluster.h"

namespace GameService015 {

// The login [11, 25 values of 4 bits in 13 bytes]; the result [121, 1, money (4), win (4), n (2), n values of 4 bits].
// Values run column by column from the left, each column from the top, high half of a byte first; in a result the
// first 25 are the board and the rest the symbols that drop in, in order.
inline constexpr int kPackedBoardBytes = (TOTAL_SLOT_NUM + 1) / 2;
inline constexpr int kLoginLength = 1 + kPackedBoardBytes;
inline constexpr int kCountAt = base::protocol::kBoardOffset;
inline constexpr int kValuesAt = kCountAt + 2;
/// The shortest whole result: the head, the count and a board.
inline constexpr int kResultLength = kValuesAt + kPackedBoardBytes;

/// A whole result of status 1; values stay as they came (checking them is the reader's).
struct SpinResult {
    uint32_t money = 0;  // the wallet after the spin, the bonus included
    uint32_t win = 0;    // the spin's win without the bonus
    Board board{};       // row-major
    std::vector<int32_t> fillers;
};

/// The row-major cell of the s-th value of the stream.
constexpr int cellOfStream(int s) {
    return (s % SLOT_ROW) * SLOT_COLUM + s / SLOT_ROW;
}

/// The login board; values past the packet's end read as 0.
Board readLoginBoard(std::span<const uint8_t> packet);
/// A result whose head has been read: none when it holds fewer than its count's values or fewer than 25.
std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet);
/// The same, reading its own head (the practice server's reading, tests and fuzzing).
std::optional<SpinResult> readResult(std::span<const uint8_t> packet);
bool boardInRange(const Board& board);
bool valuesInRange(const SpinResult& result);

std::vector<uint8_t> writeLogin(const Board& board);
/// What a result carries after its head.
std::vector<uint8_t> writeResultBody(const Board& board, std::span<const int32_t> fillers);

}  // namespace GameService015
