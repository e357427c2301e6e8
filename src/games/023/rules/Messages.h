#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "games/023/rules/Rules.h"

namespace GameService023 {

/// A board on the wire: 20 bytes, each its symbol + 1, row by row (byte k holds row k ÷ 5 of reel k mod 5).
inline constexpr int kBoardBytes = kCells;
/// The shortest whole result: the head and one board.
inline constexpr int kResultLength = 10 + kBoardBytes;

/// The login [11, 20 bytes] in cell order.
Board decodeLogin(std::span<const uint8_t> message);
std::vector<uint8_t> writeLogin(const Board& board);

std::vector<uint8_t> encodeBoard(const Board& board);
/// The body of a result after its head: every byte of 10 or more outside a board is a wheel-bonus byte, in the
/// order read; a byte of 9 or less starts a board of 20 when 20 bytes remain, and is dropped otherwise.
ResultData decodeBody(std::span<const uint8_t> body);
/// The boards, then the wheel bytes.
std::vector<uint8_t> encodeBody(const std::vector<Board>& boards, const std::vector<uint8_t>& wheel);

// ---- The dealer's promises, which the reading holds it to ----

/// Free games won by the free-game symbols on the spin's board: 3 give 5, 4 give 6, 5 or more give 8.
inline constexpr int freeGamesFor(int freeSymbols) {
    return freeSymbols >= 5 ? 8 : freeSymbols == 4 ? 6 : freeSymbols == 3 ? 5 : 0;
}
/// More than three bonus symbols on the spin's board win the wheel bonus.
inline constexpr int kWheelBonusSymbols = 4;
/// The centre numbers (in-rates) of the wheel bonus, in the order of their pictures.
inline constexpr std::array<int, 7> kInRates{1, 2, 3, 4, 6, 8, 10};
/// The wheel bonus's win at a bet: each byte b pays (b ÷ 10) × (b mod 10) × bet.
int64_t wheelWin(std::span<const uint8_t> bytes, int64_t bet);
int countOf(const Board& board, int symbol);
/// No row holds three bonus symbols side by side (the bonus symbol has pictures of 2 × 2 only).
bool bonusSymbolsDrawable(const Board& board);

}  // namespace GameService023
