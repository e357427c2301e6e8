#pragma once
#include <array>
#include <cstdint>

#include "base/BigWinRule.h"

namespace GameService004 {

/// The big win: a spin that wins at least 30 times the bet, all its wins counted. The client's entry shows it by
/// this rule and the practice server's dealer is held to it.
inline constexpr base::BigWinRule kBigWin{30};

/// The fruit machine's symbols as they travel (one byte a cell).
enum class ESlotIcon : int {
    NONE = 0,
    CHERRY = 1,
    ORANGE = 2,
    GRAPE = 3,
    WATERMELON = 4,
    BELL = 5,
    BAR_1 = 6,
    BAR_2 = 7,
    BAR_3 = 8,
    RED_7 = 9,
    BLUE_7 = 10,
    BONUS = 11,
    COUNT = 12,
};

inline constexpr int kCherry = static_cast<int>(ESlotIcon::CHERRY);
inline constexpr int kBell = static_cast<int>(ESlotIcon::BELL);
inline constexpr int kRed7 = static_cast<int>(ESlotIcon::RED_7);
inline constexpr int kBlue7 = static_cast<int>(ESlotIcon::BLUE_7);
inline constexpr int kBonus = static_cast<int>(ESlotIcon::BONUS);
/// Symbols a result may hold.
inline constexpr int kFirstSymbol = kCherry;
inline constexpr int kLastSymbol = kBonus;

inline constexpr bool isFruit(int s) {
    return s >= static_cast<int>(ESlotIcon::CHERRY) && s <= static_cast<int>(ESlotIcon::WATERMELON);
}
inline constexpr bool isBar(int s) {
    return s >= static_cast<int>(ESlotIcon::BAR_1) && s <= static_cast<int>(ESlotIcon::BAR_3);
}
inline constexpr bool isSeven(int s) {
    return s == kRed7 || s == kBlue7;
}
inline constexpr bool isSymbol(int s) {
    return s >= kFirstSymbol && s <= kLastSymbol;
}

/// Three columns of three rows. A cell's index is row × 3 + column: 0 to 2 the top row, 6 to 8 the bottom one.
inline constexpr int kColumns = 3;
inline constexpr int kRows = 3;
inline constexpr int kCells = kColumns * kRows;
inline constexpr int kLines = 8;

inline constexpr int cellIndex(int column, int row) {
    return row * kColumns + column;
}

/// The eight lines, each cell in order: the first cell is the one the cherry codes count from.
inline constexpr std::array<std::array<int, 3>, kLines> kLineCells = {{
    {0, 1, 2},  // top row
    {3, 4, 5},  // middle row
    {6, 7, 8},  // bottom row
    {0, 3, 6},  // left column
    {1, 4, 7},  // middle column
    {2, 5, 8},  // right column
    {0, 4, 8},  // diagonal from the top left
    {6, 4, 2},  // diagonal from the bottom left
}};

/// The nine symbols, cells 0 to 8.
using Board = std::array<int, kCells>;
/// One reward code a line, lines 0 to 7.
using LineCodes = std::array<int, kLines>;

}  // namespace GameService004
