#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/BigWinRule.h"
#include "games/common/rules/FiveByThree.h"

namespace GameService010 {

using namespace GameRules::FiveByThree;

/// The big win: a spin that wins at least 30 times the bet, all its wins counted. The client's entry shows it by
/// this rule and the practice server's dealer is held to it.
inline constexpr base::BigWinRule kBigWin{30};

/// Symbols 0 to 8 pay (8 the highest; 6, 7 and 8 also pay for two in a row), 9 to 11 are wilds that multiply a
/// line by 2, 3 and 5, 12 is the free-game scatter and 13 the treasure that pays anywhere.
inline constexpr int kMaxPaying = 8;
inline constexpr int kWildX2 = 9;
inline constexpr int kWildX3 = 10;
inline constexpr int kWildX5 = 11;
inline constexpr int kFreeGameSymbol = 12;
inline constexpr int kTreasureSymbol = 13;
inline constexpr int kMaxSymbol = 13;
inline constexpr int kSymbols = kMaxSymbol + 1;

inline constexpr bool isWild(int symbol) {
    return symbol >= kWildX2 && symbol <= kWildX5;
}
inline constexpr bool isScatter(int symbol) {
    return symbol == kFreeGameSymbol || symbol == kTreasureSymbol;
}

/// A board of 15 bytes in cell order, or none when a byte is not a symbol (or fewer than 15 bytes).
std::optional<Board> decodeBoard(std::span<const uint8_t> bytes);
std::array<uint8_t, kCells> encodeBoard(const Board& board);

}  // namespace GameService010
