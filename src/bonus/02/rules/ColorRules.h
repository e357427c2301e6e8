#pragma once
#include <cstdint>

namespace Bonus02 {

/// The colour-ball game's rules, shared by the game and the practice server. A draw is a hit while the money at stake
/// is below the server's final money, and a hit quadruples the stake. A stake that is not positive, or that would
/// overflow when quadrupled, makes the draw a miss, so every game ends.
struct ColorRules {
    static constexpr int32_t kHitTimes = 4;

    static constexpr bool isHit(int32_t stake, int32_t finalMoney) {
        return stake > 0 && stake < finalMoney && stake <= INT32_MAX / kHitTimes;
    }
    /// The stake after the game's hits: what it ends with.
    static constexpr int32_t finalStake(int32_t bet, int32_t finalMoney) {
        int32_t stake = bet;
        while (isHit(stake, finalMoney)) stake *= kHitTimes;
        return stake;
    }
    /// The most hits a game of this bet can have.
    static constexpr int maxHits(int32_t bet) {
        int hits = 0;
        for (int32_t stake = bet; stake > 0 && stake <= INT32_MAX / kHitTimes; stake *= kHitTimes) ++hits;
        return hits;
    }
};

}  // namespace Bonus02
