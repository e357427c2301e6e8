// The practice server's penguin slides, read back by the client's rules.
#include <gtest/gtest.h>

#include "bonus/04/rules/PenguinData.h"
#include "server/games/bonus/BonusDeals.h"

using namespace BonusGame04;
using server::games::BonusDeals;

TEST(PenguinSlideDeal, EverySeededPacketPlaysToItsOwnWinWithoutAFault) {
    BonusDeals deals;
    server::games::addPenguinSlideDeal(deals);
    ASSERT_TRUE(deals.has(kBonusType));
    std::mt19937_64 random(2026);
    int levelUps = 0;
    for (int i = 0; i < 200; ++i) {
        const int32_t bet = 20 + 10 * i;
        const auto deal = deals.deal(kBonusType, bet, random);
        ASSERT_TRUE(deal);
        ASSERT_EQ(deal->packet.size(), size_t(kPacketLength));
        EXPECT_EQ(deal->packet[0], 19);
        EXPECT_EQ(deal->packet[1], kBonusType);
        CPenguinData data;
        data.unpackData(deal->packet);
        EXPECT_TRUE(data.faults().empty()) << i;
        EXPECT_EQ(data.iBet(), bet);
        // The win is told three ways: by the odds put through the client's scoring, by the
        // packet's final score and by the deal itself. This line and the next hold all three
        // together.
        EXPECT_EQ(scoreOf(bet, data.m_iAryOdds()), data.iFinalScore()) << i;
        EXPECT_EQ(uint32_t(data.iFinalScore()), deal->win) << i;
        EXPECT_GT(data.iFinalScore(), 0) << i;  // the last table has no 0, so some slide pays
        for (int o : data.m_iAryOdds()) levelUps += o == 0;
    }
    // An odds value of 0 is a level-up. Without this check the loop could pass with no slide ever
    // reaching a later table.
    EXPECT_GT(levelUps, 0);
}

TEST(PenguinSlideDeal, AHugeBetStaysInsideThePacketsWin) {
    BonusDeals deals;
    server::games::addPenguinSlideDeal(deals);
    std::mt19937_64 random(1);
    for (int i = 0; i < 50; ++i) {
        CPenguinData data;
        data.unpackData(deals.deal(kBonusType, INT32_MAX, random)->packet);
        // Twice INT32_MAX is already 4,294,967,294, too much for a signed 32-bit score, and a
        // wrapped one could turn up negative.
        EXPECT_GE(data.iFinalScore(), 0);
        // The bet is read back from the packet, so the score must fit the bet the client sees.
        EXPECT_EQ(scoreOf(data.iBet(), data.m_iAryOdds()), data.iFinalScore());
    }
}
