// The penguin slide (type 4): three slides drawn by the game's own rules; the win is the slides' sum.
#include "bonus/04/rules/PenguinData.h"
#include "server/games/bonus/BonusDeals.h"

#include <algorithm>

namespace server::games {

namespace {
// The richest slide pays 250 times the bet, three times over; the win must fit the packet's signed 32 bits.
constexpr int32_t kMaxBet = INT32_MAX / (3 * 250);
}  // namespace

void addPenguinSlideDeal(BonusDeals& deals) {
    deals.add(BonusGame04::kBonusType, [](int32_t bet, std::mt19937_64& random) {
        const int32_t stake = std::clamp<int32_t>(bet, 0, kMaxBet);
        const std::array<int, 3> odds = BonusGame04::drawSlides(random);
        const int32_t win = BonusGame04::scoreOf(stake, odds);
        return BonusDeal{static_cast<uint32_t>(win), BonusGame04::writePacket(stake, win, odds)};
    });
}

}  // namespace server::games
