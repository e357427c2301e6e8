#pragma once
#include <array>

#include "games/010/rules/Board.h"

namespace GameService010 {

/// Game 010's tables. Pays are tenths of the line bet (the total bet ÷ 20): a board's win is its sum ÷ 10.
struct GameData {
    static constexpr int kLines = 20;
    static constexpr int kLinesPerBet = 20;

    /// The cells of each line, reel 0 first. Lines 0 to 5 start in the top-left cell, 6 to 13 in the middle-left,
    /// 14 to 19 in the bottom-left.
    static constexpr std::array<std::array<int, kColumns>, kLines> m_arrWinLineData{{
        {0, 1, 2, 3, 4},   {0, 6, 12, 8, 4},  {0, 1, 7, 13, 14}, {0, 6, 7, 8, 4},    {0, 6, 2, 8, 4},
        {0, 1, 12, 3, 4},  {5, 6, 7, 8, 9},   {5, 1, 2, 3, 9},   {5, 11, 12, 13, 9}, {5, 1, 7, 13, 9},
        {5, 11, 7, 3, 9},  {5, 6, 2, 8, 9},   {5, 6, 12, 8, 9},  {5, 1, 12, 3, 9},   {10, 11, 12, 13, 14},
        {10, 6, 2, 8, 14}, {10, 11, 7, 3, 4}, {10, 6, 7, 8, 14}, {10, 6, 12, 8, 14}, {10, 11, 2, 13, 14},
    }};
    /// The number under which each line is shown to the player (1 to 20).
    static constexpr std::array<int, kLines> m_arrLineInfo{2,  4,  8,  12, 14, 18, 1, 6,  7,  10,
                                                           11, 16, 17, 20, 3,  5,  9, 13, 15, 19};
    /// Lines starting in row r: [first, last].
    static constexpr std::array<std::array<int, 2>, kRows> kLinesOfRow{{{0, 5}, {6, 13}, {14, 19}}};

    /// By paying symbol, then by the cells in a row minus 2 (2, 3, 4, 5); 0 where a run that short pays nothing.
    static constexpr int m_arrIconOdds[kMaxPaying + 1][4] = {
        {0, 10, 30, 100},  {0, 20, 60, 200},     {0, 30, 90, 300},     {0, 40, 120, 400},    {0, 60, 180, 600},
        {0, 80, 240, 800}, {12, 100, 300, 1000}, {16, 120, 360, 1200}, {20, 150, 450, 1500},
    };
    /// Symbols from this one up pay for two in a row; the others need three.
    static constexpr int kPairSymbol = 6;
    /// Free games for 3, 4, 5 or more free-game scatters.
    static constexpr std::array<int, 3> m_arrBonusAmount{10, 15, 20};
    static constexpr int kFreeGameTrigger = 3;
    /// Treasure pays for 2, 3, 4, 5 or more treasures anywhere, in tenths of the line bet.
    static constexpr std::array<int, 4> m_arrTreasureAmount{20, 300, 900, 2000};
    static constexpr int kTreasureTrigger = 2;

    static constexpr int multiplierOf(int wild) { return wild == kWildX2 ? 2 : wild == kWildX3 ? 3 : 5; }
    static constexpr int shortestRun(int target) { return target >= kPairSymbol ? 2 : 3; }
};

}  // namespace GameService010
