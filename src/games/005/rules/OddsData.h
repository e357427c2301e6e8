#pragma once
#include <array>

namespace GameService005 {

/// The pay table, in tenths. A way pays bet × ways × rate ÷ 10 by the number of reels it runs over (3, 4 or 5); the
/// scatter pays bet × rate ÷ 10 by its count anywhere on the board (3 to 19). The wild (row 0) pays nothing of its own.
struct OddsData {
    static constexpr int kMinReels = 3;
    static constexpr int kMinScatters = 3;
    static constexpr std::array<std::array<int, 3>, 9> iconBase = {{
        {0, 0, 0},
        {10, 30, 200},
        {6, 20, 100},
        {4, 10, 60},
        {3, 8, 40},
        {2, 6, 20},
        {2, 6, 20},
        {1, 3, 10},
        {1, 3, 10},
    }};
    static constexpr std::array<int, 17> scatterBase = {4,   10,  20,  40,  80,  120, 160,  200, 240,
                                                        300, 400, 500, 600, 700, 800, 1000, 1200};
};

}  // namespace GameService005
