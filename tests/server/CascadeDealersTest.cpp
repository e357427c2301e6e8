// The dealers of the cascade games 015 (clusters) and 016 (nesting dolls), read back by each game's own rules as its
// machine reads them: every deal is a whole cascade that pays what the rules pay, with one bonus game a bonus start
// (a closing bonus doll each in 016, one a spin in 015); the practice settings force the bonus and the big win on
// every spin; without bonus games none starts; and over seeded spins each returns 94 to 97 % of the bets.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "base/protocol/GameMessages.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/Dealer015.h"
#include "server/games/Dealer016.h"
#include "testkit/Sanitizers.h"

using namespace server::games;

namespace {

template <class D>
std::optional<base::SpinReading> readBack(const Deal& deal, int64_t bet) {
    return D::kReading.spin(base::protocol::writeResult(base::protocol::kMsgSpin, 0, deal.win, deal.board), bet);
}

template <class D>
void dealsReadBackWhole(int spins, int64_t bet) {
    D dealer(standardBonusDeals());
    std::mt19937_64 random(D::kGame);
    for (int i = 0; i < spins; ++i) {
        const Deal deal = dealer.spin(bet, random);
        const auto reading = readBack<D>(deal, bet);
        ASSERT_TRUE(reading) << "game " << D::kGame << ", spin " << i;
        ASSERT_EQ(reading->win, int64_t(deal.win)) << "spin " << i;
        ASSERT_EQ(reading->startsBonus, !deal.bonusPacket.empty()) << "spin " << i;
        ASSERT_EQ(reading->laterBonusGames, int(deal.laterBonusPackets.size())) << "spin " << i;
    }
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(D::kReading.login(dealer.login(random)));
}

template <class D>
void practiceForcesItsFeatures(int64_t bet) {
    D dealer(standardBonusDeals());
    std::mt19937_64 random(D::kGame + 1);
    for (const PracticeSettings& settings :
         {PracticeSettings{{Practice::Bonus, 5}}, PracticeSettings{{Practice::BigWins, 1}},
          PracticeSettings{{Practice::Bonus, 2}, {Practice::BigWins, 1}}}) {
        dealer.practise(settings);
        for (int i = 0; i < 100; ++i) {
            const Deal deal = dealer.spin(bet, random);
            const auto reading = readBack<D>(deal, bet);
            ASSERT_TRUE(reading);
            if (const auto type = settings.find(Practice::Bonus); type != settings.end()) {
                ASSERT_TRUE(reading->startsBonus);
                EXPECT_EQ(Bonus::BonusPacket(deal.bonusPacket).type(), type->second);
            }
            if (settings.count(Practice::BigWins)) EXPECT_TRUE(D::kBigWin.reached(deal.win, bet));
        }
    }
    D plain;
    for (int i = 0; i < 2'000; ++i) ASSERT_TRUE(plain.spin(bet, random).bonusPacket.empty()) << "no bonus to deal";
}

template <class D>
void returnsInTheBand(int spins, int64_t bet) {
    D dealer(standardBonusDeals());
    std::mt19937_64 random(D::kGame);
    if (testkit::kSanitized) spins /= 20;
    int64_t paid = 0;
    int bonuses = 0, bigWins = 0;
    for (int i = 0; i < spins; ++i) {
        const Deal deal = dealer.spin(bet, random);
        paid += int64_t(deal.win) + deal.bonus;
        bonuses += !deal.bonusPacket.empty();
        bigWins += D::kBigWin.reached(int64_t(deal.win) + deal.bonus, bet);
    }
    const double rtp = double(paid) / (double(bet) * spins);
    std::printf("game %03d: return %.4f over %d spins, a bonus once in %d, a big win once in %d\n", D::kGame, rtp,
                spins, spins / std::max(bonuses, 1), spins / std::max(bigWins, 1));
    if (!testkit::kSanitized) {
        EXPECT_GE(rtp, 0.94);
        EXPECT_LE(rtp, 0.97);
    }
    EXPECT_GT(bonuses, spins / 2'000);
    EXPECT_GT(bigWins, spins / 10'000);
}

}  // namespace

TEST(CascadeDealers, EveryDealReadsBackWholeAndPaysWhatTheRulesPay) {
    dealsReadBackWhole<Dealer015>(20'000, 1'000);
    dealsReadBackWhole<Dealer016>(5'000, 1'300);
}

TEST(CascadeDealers, PracticeSettingsForceTheBonusAndTheBigWinOnEverySpin) {
    practiceForcesItsFeatures<Dealer015>(1'000);
    practiceForcesItsFeatures<Dealer016>(1'300);
}

TEST(CascadeDealers, ReturnNinetyFourToNinetySevenPercentOverSeededSpins) {
    // Game 015 is held to the registry's contract as well, over a million spins.
    returnsInTheBand<Dealer015>(200'000, 1'000);
    returnsInTheBand<Dealer016>(200'000, 1'300);
}
