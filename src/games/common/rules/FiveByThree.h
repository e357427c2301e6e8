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

}  // namespace GameRules::FiveByThree
