#pragma once
#include <array>
#include <cstdint>

#include "base/BigWinRule.h"

namespace GameService018 {

/// The big win: a spin whose running win (every round and every bonus game) reaches 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

/// Seven reels of seven slots, held reel by reel: cell = 7 × reel + slot, slots from the top.
inline constexpr int MAX_UNIT = 49;
inline constexpr int BAR_COUNT = 7;
inline constexpr int BAR_UNIT = 7;
inline constexpr int LINE_COUNT = 14;
inline constexpr int MIN_BET = 100;

/// Values: 0 to 5 the symbols (5 pays most), 6 the wild, v + 8 the bonus version of v (14 the bonus wild). 7 and
/// 15 are no symbol.
inline constexpr int MAX_ICONTYPE = 7;
inline constexpr int WILD_TYPE = 6;
inline constexpr int BONUS_OFFSET = 8;
inline constexpr int MAX_VALUE = 14;
/// A run pays from four equal symbols on a line.
inline constexpr int MIN_RUN = 4;

using Board = std::array<int, MAX_UNIT>;

constexpr int cellOf(int reel, int slot) {
    return reel * BAR_UNIT + slot;
}
constexpr bool isValue(int value) {
    return value >= 0 && value <= MAX_VALUE && value % BONUS_OFFSET != 7;
}
constexpr bool isBonusVersion(int value) {
    return value >= BONUS_OFFSET;
}
/// The symbol a value stands for on a line.
constexpr int symbolOf(int value) {
    return isBonusVersion(value) ? value - BONUS_OFFSET : value;
}

}  // namespace GameService018
