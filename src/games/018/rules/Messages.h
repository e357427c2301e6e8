#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/018/rules/Board.h"

namespace GameService018 {

// The login [11, 25 bytes]: the 49 values in cell order, two a byte with the high half first; the 49th is the
// whole 25th byte. The result [121, 1, wallet (4), win (4), 2 bytes unread, n (2), n values]: packed the same way
// (an odd n's last value a whole byte); the first 49 are the board in cell order, the rest the spin's supply values
// in the order the rounds take them.
inline constexpr int kPackedBoardBytes = (MAX_UNIT + 1) / 2;
inline constexpr int kLoginLength = 1 + kPackedBoardBytes;
inline constexpr int kCountAt = base::protocol::kBoardOffset + 2;
inline constexpr int kValuesAt = kCountAt + 2;
/// The shortest result that can hold a board.
inline constexpr int kResultLength = kValuesAt + kPackedBoardBytes;

/// The `count` values packed from `at`: pairs with the high half first, an odd count's last value a whole byte.
/// None when the bytes are too few.
std::optional<std::vector<int>> readValues(std::span<const uint8_t> bytes, size_t at, int count);
void writeValues(std::vector<uint8_t>& out, std::span<const int> values);

std::optional<Board> readLoginBoard(std::span<const uint8_t> packet);
std::vector<uint8_t> writeLogin(const Board& board);

/// A result's values split into the board and the supply values, as they came (checking them is the reader's).
struct SpinValues {
    Board board{};
    std::vector<int> supply;
};
/// None when the result holds fewer values than its count names, or fewer than 49.
std::optional<SpinValues> readResultValues(std::span<const uint8_t> packet);
bool valuesInRange(const SpinValues& values);

/// What a result carries after its head: the two unread bytes (0), the count and the values.
std::vector<uint8_t> writeResultBody(const Board& board, std::span<const int> supply);

}  // namespace GameService018
