// The colour-ball game (type 2): each draw hits with a chance of one in five; the packet carries bet × 4^hits.
#include "bonus/02/rules/ColorRules.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

namespace {
constexpr int kType = 2;
constexpr double kHitChance = 0.2;
}  // namespace

void addColorBallDeal(BonusDeals& deals) {
    deals.add(kType, [](int32_t bet, std::mt19937_64& random) {
        const int most = Bonus02::ColorRules::maxHits(bet);
        int hits = 0;
        while (hits < most && std::bernoulli_distribution(kHitChance)(random)) ++hits;
        int32_t money = bet;
        for (int i = 0; i < hits; ++i) money *= Bonus02::ColorRules::kHitTimes;
        const uint8_t data[] = {static_cast<uint8_t>(1 << (2 * std::min(hits, 3)))};  // the odds byte, kept only
        return BonusDeal{static_cast<uint32_t>(std::max(money, 0)), Bonus::BonusPacket::write(kType, bet, money, data)};
    });
}

}  // namespace server::games
