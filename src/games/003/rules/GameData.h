#pragma once

namespace GameService003 {

/// The pay table. Rates are tenths of the total bet per way: a combination pays bet × rate × ways ÷ 10.
struct GameData {
    /// By paying symbol (0 to 9), then by the reels it runs over minus 3 (3, 4 or 5 reels).
    static constexpr int m_BaseRate[10][3] = {
        {14, 28, 56}, {12, 24, 48}, {10, 20, 40}, {8, 16, 32}, {6, 12, 24},
        {5, 10, 20},  {4, 8, 16},   {3, 6, 12},   {2, 4, 8},   {1, 2, 4},
    };
    /// Wild on all five reels; wild over fewer reels pays nothing.
    static constexpr int kAllWildRate = 60;
    static constexpr int kMinReels = 3;
};

}  // namespace GameService003
