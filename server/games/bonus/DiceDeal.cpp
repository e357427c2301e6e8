// The dice game (type 1): each turn is won with an even chance; the packet carries the odds of the won turns.
#include "bonus/01/rules/DiceRules.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

#include <algorithm>

namespace server::games {

namespace {
constexpr int kType = 1;
constexpr int kMaxWonTurns = 12;  // Odds 50 at most, which keeps the byte and the win in range.
}  // namespace

void addDiceDeal(BonusDeals& deals) {
    deals.add(kType, [](int32_t bet, std::mt19937_64& random) {
        int won = 0;
        while (won < kMaxWonTurns && std::bernoulli_distribution(0.5)(random)) ++won;
        const int odds = Bonus01::DiceRules::oddsOfWonTurns(won);
        const int64_t win = std::clamp<int64_t>(Bonus01::DiceRules::score(bet, odds), 0, INT32_MAX);
        const uint8_t data[] = {static_cast<uint8_t>(odds)};
        return BonusDeal{static_cast<uint32_t>(win),
                         Bonus::BonusPacket::write(kType, bet, static_cast<int32_t>(win), data)};
    });
}

}  // namespace server::games
