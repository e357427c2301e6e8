// The cup game (type 6): one to three rounds of four values, the first of each being what the player's pick
// reveals; the win is the sum of those x bet.
#include <algorithm>
#include <array>

#include "bonus/06/rules/CupGameData.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

namespace {

constexpr int kType = 6;

// The multipliers under the cups, the collect picture (0) among them; the pick draws from the same set.
constexpr std::array<int, 12> kOdds = {0, 0, 0, 0, 2, 2, 3, 3, 4, 5, 6, 8};
constexpr int kMaxRounds = 3;

int pick(int low, int high, std::mt19937_64& random) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

void addCupsDeal(BonusDeals& deals) {
    deals.add(kType, [](int32_t bet, std::mt19937_64& random) {
        std::vector<uint8_t> data;
        int64_t win = 0;
        const int rounds = pick(1, kMaxRounds, random);
        data.push_back(static_cast<uint8_t>(rounds));
        for (int r = 0; r < rounds; ++r) {
            for (int c = 0; c < Bonus06::CupGameData::CUP_NUM; ++c) {
                const int value = kOdds[pick(0, static_cast<int>(kOdds.size()) - 1, random)];
                if (c == 0) win += int64_t{value} * bet;
                data.push_back(static_cast<uint8_t>(value));
            }
        }
        const auto paid = static_cast<int32_t>(std::clamp<int64_t>(win, 0, INT32_MAX));
        return BonusDeal{static_cast<uint32_t>(paid), Bonus::BonusPacket::write(kType, bet, paid, data)};
    });
}

}  // namespace server::games
