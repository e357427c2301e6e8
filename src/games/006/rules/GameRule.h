#pragma once
#include <array>
#include <cstdint>

#include "base/BigWinRule.h"
#include "games/common/rules/FiveByThree.h"

namespace GameService006 {

using namespace GameRules::FiveByThree;

/// The big win: a spin whose total, the bonus win included, reaches 30 times the bet. The client's entry shows it by
/// this rule and the practice server's dealer is held to it.
inline constexpr base::BigWinRule kBigWin{30};

/// The fixed tables of the game: nine lines over the five reels of three rows, and the pay rates. Symbols 0 to 7
/// pay on lines, 8 is the scatter (it pays anywhere, three or more), 9 the bonus (a line of three or more starts the
/// bonus game and pays nothing itself). There is no wild.
struct GameRule {
    static constexpr int BAR_COUNT = 15;
    static constexpr int BAR_UNIT = 1;
    static constexpr int MAX_UNIT = 15;
    static constexpr int WIN_COUNT = 2;
    static constexpr int SCATTER_COUNT = 3;
    static constexpr int MIN_BET = 9;
    static constexpr int ICON_TYPE = 10;
    static constexpr int SCATTER_TYPE = 8;
    static constexpr int BONUS_TYPE = 9;
    static constexpr int LINE_COUNT = 9;
    static constexpr int LINE_UNIT = 5;

    /// Each line's cells from the left reel to the right.
    static constexpr std::array<std::array<int, LINE_UNIT>, LINE_COUNT> m_LineRule{{
        {5, 6, 7, 8, 9},
        {0, 1, 2, 3, 4},
        {10, 11, 12, 13, 14},
        {0, 6, 12, 8, 4},
        {10, 6, 2, 8, 14},
        {0, 1, 7, 13, 14},
        {10, 11, 7, 3, 4},
        {5, 1, 7, 13, 9},
        {5, 11, 7, 3, 9},
    }};

    /// Rates per line unit (the bet ÷ 9), by run length − 3 (three, four, five of a kind) and symbol; the scatter's
    /// column serves its counts. Single precision, as the pay is worked out in it.
    static constexpr float g_fAryWinRule[3][9] = {
        {100, 85, 70, 50, 40, 30, 20, 10, 10},
        {300, 250, 200, 150, 120, 90, 60, 30, 30},
        {1000, 800, 600, 500, 400, 300, 200, 100, 100},
    };
};

inline constexpr int kScatter = GameRule::SCATTER_TYPE;
inline constexpr int kBonus = GameRule::BONUS_TYPE;
inline constexpr int kLines = GameRule::LINE_COUNT;

}  // namespace GameService006
