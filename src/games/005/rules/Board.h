#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/BigWinRule.h"

namespace GameService005 {

/// The big win: a spin that wins at least 30 times the bet, all its wins counted. The client's entry shows it by
/// this rule and the practice server's dealer is held to it.
inline constexpr base::BigWinRule kBigWin{30};

/// Five reels of 3, 4, 5, 4 and 3 rows, 19 cells in all. Cells are numbered reel by reel, each reel from its top row
/// down: reel 0 holds cells 0 to 2, reel 1 cells 3 to 6, reel 2 cells 7 to 11, and so on.
inline constexpr int kReels = 5;
inline constexpr int kCells = 19;
inline constexpr std::array<int, kReels> kRows = {3, 4, 5, 4, 3};
inline constexpr int kMaxRows = 5;

/// Symbols: 0 the wild, 1 to 8 the paying symbols (1 pays most), 9 the scatter, 10 the bonus symbol. A board value of
/// 11 is shown and treated as 10.
inline constexpr int MIN_ICON = 0;
inline constexpr int MAX_ICON = 10;
inline constexpr int kWild = 0;
inline constexpr int kScatter = 9;
inline constexpr int kBonus = 10;
inline constexpr int kBonusAlias = 11;

using Board = std::array<int, kCells>;

/// The first cell of a reel.
constexpr int firstCell(int reel) {
    int cell = 0;
    for (int r = 0; r < reel; ++r) cell += kRows[r];
    return cell;
}

constexpr int cellIndex(int reel, int row) {
    return firstCell(reel) + row;
}

/// The reel a cell lies on.
constexpr int reelOf(int cell) {
    int reel = 0;
    while (reel < kReels - 1 && cell >= firstCell(reel + 1)) ++reel;
    return reel;
}

/// A board value as the game shows and counts it: 11 becomes 10.
constexpr int shownSymbol(int value) {
    return value == kBonusAlias ? kBonus : value;
}

/// The board a machine shows before its first result arrives.
inline constexpr Board kDefaultBoard = {3, 10, 1, 0, 5, 2, 2, 7, 8, 1, 0, 7, 4, 10, 4, 7, 8, 1, 7};

}  // namespace GameService005
