#pragma once
#include <array>
#include <cstdint>

#include "base/BigWinRule.h"

namespace GameService011 {

/// The big win: a spin whose running win (every cascade step and every bonus game) reaches 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

/// Five reels of three rows, held reel by reel: cell = reel × 3 + row, rows from the top.
inline constexpr int MAX_UNIT = 15;
inline constexpr int BAR_COUNT = 5;
inline constexpr int BAR_UNIT = 3;
inline constexpr int LINE_COUNT = 15;

/// Symbols: 0 to 5 pay (0 pays most), 6 the wild, 7 the bonus symbol; -1 marks a cell emptied until its refill.
inline constexpr int MAX_ICONTYPE = 8;
inline constexpr int WILD_TYPE = 6;
inline constexpr int BONUS_TYPE = 7;
inline constexpr int kEmpty = -1;
/// Bonus symbols anywhere on the board that start the bonus game.
inline constexpr int BONUS_COUNT = 3;

using Board = std::array<int, MAX_UNIT>;

constexpr int cellOf(int reel, int row) {
    return reel * BAR_UNIT + row;
}
constexpr bool isSymbol(int value) {
    return value >= 0 && value < MAX_ICONTYPE;
}

}  // namespace GameService011
