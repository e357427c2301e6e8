#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/029/rules/Symbols.h"

namespace GameService029 {

// The login [11, 15 cells of 4 bits in 8 bytes, high half first]; the spin request [121, left bet (3), right bet (3)];
// the result [121, 1, money (4), win (4), cells 0 to 13 of 4 bits in 7 bytes, cell 14 as a whole byte].
inline constexpr int kLoginLength = 1 + (kCells + 1) / 2;
inline constexpr int kRequestLength = 7;
inline constexpr int kBoardAt = base::protocol::kBoardOffset;
inline constexpr int kLastCellAt = kBoardAt + (kCells - 1) / 2;
inline constexpr int kResultLength = kLastCellAt + 1;
/// The least length of a refusal read as one number from byte 0.
inline constexpr int kRefusalKeyLength = 3;

struct SpinResult {
    uint32_t money = 0;  // the wallet after the spin, the bonus included
    uint32_t win = 0;    // the spin's win without the bonus
    std::vector<int32_t> board;
};

struct Bets {
    int32_t left = 0;
    int32_t right = 0;
    bool operator==(const Bets&) const = default;
};

std::vector<int32_t> readLoginBoard(std::span<const uint8_t> packet);
/// The board after a head that has been read; none when it is cut short. Values stay as they came.
std::optional<SpinResult> readResult(const base::protocol::SpinResultHead& head, std::span<const uint8_t> packet);
/// The same, reading its own head.
std::optional<SpinResult> readResult(std::span<const uint8_t> packet);
bool boardInRange(const std::vector<int32_t>& board);

/// The system message a refusal names: every byte from byte 0 read as one big-endian number, its low 32 bits kept;
/// none when the packet is shorter than the key.
std::optional<int32_t> refusalNumber(std::span<const uint8_t> packet);

std::vector<uint8_t> writeRequest(Bets bets);
/// The bets of a request; none when it is not 7 bytes of [121, ...].
std::optional<Bets> readRequest(std::span<const uint8_t> request);
/// Both bets in whole thousands in one value: the left in the high 16 bits (signed), the right in the low 16 bits.
int32_t packBets(Bets bets);
Bets unpackBets(int32_t packed);
/// The bets a total stands for when only the total is known: its halves in whole thousands, the left one the larger
/// of an odd count of thousands.
Bets halvesOf(int64_t total);

std::vector<uint8_t> writeLogin(const std::vector<int32_t>& board);
/// What a result carries after its head.
std::vector<uint8_t> writeResultBody(const std::vector<int32_t>& board);

}  // namespace GameService029
