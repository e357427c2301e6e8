// The card high-low game (type 3): each call is right with an even chance, up to the top of the ladder; the packet
// carries the odds reached.
#include "bonus/03/rules/CardRules.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

#include <algorithm>

namespace server::games {

namespace {
constexpr int kType = 3;
}  // namespace

void addCardHighLowDeal(BonusDeals& deals) {
    deals.add(kType, [](int32_t bet, std::mt19937_64& random) {
        using Bonus03::CardRules;
        int right = 0;
        while (right < CardRules::MAXTURN && std::bernoulli_distribution(0.5)(random)) ++right;
        const int odds = CardRules::iArrOddsRule[size_t(right)];
        const int64_t win = std::clamp<int64_t>(int64_t(bet) * odds, 0, INT32_MAX);
        const uint8_t data[] = {static_cast<uint8_t>(odds)};
        return BonusDeal{static_cast<uint32_t>(win),
                         Bonus::BonusPacket::write(kType, bet, static_cast<int32_t>(win), data)};
    });
}

}  // namespace server::games
