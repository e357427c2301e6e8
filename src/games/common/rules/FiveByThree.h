#pragma once
#include <array>

namespace GameRules::FiveByThree {

/// The board of five reels of three rows that most machines play. A cell's index is row × 5 + reel: 0 to 4 the top
/// row, 10 to 14 the bottom one. A game takes it into its own namespace (`using namespace`).
inline constexpr int kColumns = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = kColumns * kRows;

using Board = std::array<int, kCells>;

inline constexpr int cellIndex(int reel, int row) {
    return row * kColumns + reel;
}

/// The fifteen lines several of these machines pay, each line's cells from the leftmost reel to the rightmost: the
/// middle, top and bottom rows, the two V shapes, the two zigzags, the two steps, the two dips and the four that
/// leave the middle row for one side.
inline constexpr std::array<std::array<int, kColumns>, 15> kFifteenLines{{
    {5, 6, 7, 8, 9},
    {0, 1, 2, 3, 4},
    {10, 11, 12, 13, 14},
    {0, 6, 12, 8, 4},
    {10, 6, 2, 8, 14},
    {0, 6, 2, 8, 4},
    {10, 6, 12, 8, 14},
    {0, 1, 7, 13, 14},
    {10, 11, 7, 3, 4},
    {0, 1, 12, 3, 4},
    {10, 11, 2, 13, 14},
    {5, 1, 7, 3, 9},
    {5, 11, 7, 13, 9},
    {5, 1, 2, 3, 9},
    {5, 11, 12, 13, 9},
}};

}  // namespace GameRules::FiveByThree
