#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace Bonus03 {

/// The card high-low game's rules, shared by the game and the practice server: each right call climbs one step of
/// the odds ladder, at most eight; the score is bet × the odds reached.
struct CardRules {
    static constexpr std::array<int, 9> iArrOddsRule = {1, 2, 5, 8, 10, 15, 20, 25, 50};
    static constexpr int MAXTURN = 8;

    /// The right calls that reach these final odds; none when they are not on the ladder.
    static constexpr std::optional<int> rightCalls(int finalOdds) {
        for (int i = 0; i < static_cast<int>(iArrOddsRule.size()); ++i)
            if (iArrOddsRule[size_t(i)] == finalOdds) return i;
        return std::nullopt;
    }
};

}  // namespace Bonus03
