// The penguin slide (type 4): three slides, each odds drawn from the table of the level reached by then with the
// lane's own chances, so that a 0 raises the level (the last table has none). The win is the slides' sum.
#include "bonus/04/rules/PenguinData.h"
#include "server/games/bonus/BonusDeals.h"

#include <algorithm>
#include <array>

namespace server::games {

namespace {

using namespace BonusGame04;

// The richest slide pays 250 times the bet, three times over; the win must fit the packet's signed 32 bits.
constexpr int32_t kMaxBet = INT32_MAX / (3 * 250);

int drawIndex(std::mt19937_64& random) {
    const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
    for (int i = 0; i < kTableLength; ++i)
        if (r <= kRandomRule[i]) return i;
    return kTableLength - 1;
}

}  // namespace

void addPenguinSlideDeal(BonusDeals& deals) {
    deals.add(kBonusType, [](int32_t bet, std::mt19937_64& random) {
        const int32_t stake = std::clamp<int32_t>(bet, 0, kMaxBet);
        std::array<int, 3> odds{};
        int level = 0;
        for (int& o : odds) {
            o = kOddsRule[level][drawIndex(random)];
            if (o == CPenguinData::LEVELUP) ++level;
        }
        const int32_t win = scoreOf(stake, odds);
        return BonusDeal{static_cast<uint32_t>(win), writePacket(stake, win, odds)};
    });
}

}  // namespace server::games
