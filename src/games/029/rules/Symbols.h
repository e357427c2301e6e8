#pragma once
#include <array>
#include <cstdint>

#include "base/BigWinRule.h"
#include "games/common/rules/FiveByThree.h"

namespace GameService029 {

using namespace GameRules::FiveByThree;

/// The cell values. The four hunters' symbols pay from the left with the left bet, the five animals from the right
/// with the right bet; wilds stand on the three middle reels and multiply a line's pay.
enum EIcon : int32_t {
    LION = 0,
    HUNTER = 1,
    ELEPHANT = 2,
    APE = 3,
    WOODMAN = 4,
    RHINOCEROS = 5,
    SHOTGUN = 6,
    BUFFALO = 7,
    AXE = 8,
    BONUS = 9,
    WILDx1 = 10,
    WILDx2 = 11,
    WILDx3 = 12,
    WILDx4 = 13,
    WILDx5 = 14,
    COUNT = 15,
};

inline constexpr int kPaySymbols = 9;
inline constexpr int kLines = 15;
inline constexpr int NUM_PER_CHECK = 5;
inline constexpr int MIN_LINKED_NUM = 3;
inline constexpr int MIN_BONUS_REQUIRE = 3;
inline constexpr int MIDDLE_COLUMN = 2;
/// Bets are evaluated in whole thousands of each side.
inline constexpr int32_t UNIT_BET = 1000;

/// The cells of each line from the leftmost reel to the rightmost.
inline constexpr const auto& kLineCells = kFifteenLines;

/// Single-precision odds of a run of 3, 4 and 5; a pay is odds × side bet × the wilds' multipliers.
inline constexpr std::array<std::array<float, 3>, kPaySymbols> kOdds{{
    {1.0f, 2.0f, 6.0f},    // LION
    {1.2f, 2.4f, 7.0f},    // HUNTER
    {0.5f, 1.0f, 3.0f},    // ELEPHANT
    {0.4f, 0.8f, 2.4f},    // APE
    {0.6f, 1.2f, 3.0f},    // WOODMAN
    {0.2f, 0.4f, 1.2f},    // RHINOCEROS
    {0.3f, 0.6f, 1.5f},    // SHOTGUN
    {0.18f, 0.36f, 1.0f},  // BUFFALO
    {0.2f, 0.4f, 1.2f},    // AXE
}};

/// First symbols a side never reads from, as bit sets over the values 0 to 9.
inline constexpr int kExcludedFromLeft = 685;   // the animals and the bonus
inline constexpr int kExcludedFromRight = 850;  // the hunters' symbols and the bonus

constexpr bool isWild(int symbol) {
    return symbol >= WILDx1 && symbol <= WILDx5;
}
constexpr int wildMultiplier(int symbol) {
    return symbol - WILDx1 + 1;
}
/// Whether a symbol pays from the left (and not from the right).
constexpr bool paysFromLeft(int symbol) {
    return symbol >= 0 && symbol < kPaySymbols && ((kExcludedFromLeft >> symbol) & 1) == 0;
}
constexpr bool inRange(int symbol) {
    return symbol >= 0 && symbol < COUNT;
}

/// Big win: the line win alone, above 30 times the total bet.
inline constexpr base::BigWinRule kBigWin{30, true, true};

}  // namespace GameService029
