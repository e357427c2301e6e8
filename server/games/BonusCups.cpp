#include "server/games/BonusCups.h"

#include <array>

#include "bonus/06/rules/CupGameData.h"

namespace server::games {

namespace {

// The multipliers under the cups, the collect picture (0) among them; the pick draws from the same set.
constexpr std::array<int, 12> kOdds = {0, 0, 2, 3, 3, 4, 5, 5, 6, 8, 10, 15};
constexpr int kMaxRounds = 3;

int pick(int low, int high, std::mt19937_64& random) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

BonusOutcome dealCups(int64_t bet, std::mt19937_64& random) {
    BonusOutcome out;
    const int rounds = pick(1, kMaxRounds, random);
    out.data.push_back(static_cast<uint8_t>(rounds));
    for (int r = 0; r < rounds; ++r) {
        for (int c = 0; c < Bonus06::CupGameData::CUP_NUM; ++c) {
            const int value = kOdds[pick(0, static_cast<int>(kOdds.size()) - 1, random)];
            if (c == 0) out.win += int64_t{value} * bet;
            out.data.push_back(static_cast<uint8_t>(value));
        }
    }
    return out;
}

}  // namespace server::games
