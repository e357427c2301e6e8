// The cup game's rounds against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "bonus/06/rules/CupGameData.h"

using namespace Bonus06;

// Feeds hand-built packets to CupGameData and checks the rounds, rewards, cup orders and labels
// that come out. A packet is a round count followed by four values per round, the first of which
// is what the picked cup shows. Play reads the current round's reward and result, adds the reward
// to the running total, and only then moves on with nextRound.
TEST(CupRounds, RewardsAddUpToTheClientScore) {
    CupGameData data;
    data.unpackData(200, 1600, std::vector<uint8_t>{2, 5, 0, 2, 3, 3, 0, 0, 8});
    ASSERT_EQ(data.rounds(), 2);
    std::vector<int32_t> rewards;
    while (data.bHasNextRound()) {
        rewards.push_back(data.getRoundReward());
        EXPECT_TRUE(data.getSelectResultGoodOrBad());
        data.addRoundReard();
        data.nextRound();
    }
    // Each reward is the round's first value times the bet: 5 × 200 = 1000, then 3 × 200 = 600.
    EXPECT_EQ(rewards, (std::vector<int32_t>{1000, 600}));
    EXPECT_EQ(data.m_iNowReward, 1600);
}

TEST(CupRounds, ThePickAlwaysRevealsTheFirstValue) {
    CupGameData data;
    data.unpackData(100, 0, std::vector<uint8_t>{1, 0, 5, 10, 3});
    EXPECT_FALSE(data.getSelectResultGoodOrBad());
    EXPECT_EQ(data.getRoundReward(), 0);
    // A fixed seed repeats the same shuffles on each run, so the check for all six orders cannot
    // fail by chance.
    std::mt19937_64 random(7);
    std::set<std::vector<int>> orders;
    for (int pick = 0; pick < CupGameData::CUP_NUM; ++pick)
        for (int n = 0; n < 20; ++n) {
            const auto cups = data.getSelectedCupOddsResult(pick, random);
            EXPECT_EQ(cups[pick], 0);
            std::vector<int> others;
            for (int c = 0; c < CupGameData::CUP_NUM; ++c)
                if (c != pick) others.push_back(cups[c]);
            orders.insert(others);
            std::sort(others.begin(), others.end());
            EXPECT_EQ(others, (std::vector<int>{3, 5, 10}));
        }
    EXPECT_EQ(orders.size(), 6u);  // the others come in every order
}

TEST(CupRounds, TheRoundCountIsPlayedAsFarAsThePacketHoldsIt) {
    struct Case {
        std::vector<uint8_t> data;
        int rounds;
    };
    // The third case announces two rounds but sends six values: four fill one round and the two
    // left over are dropped.
    for (const Case& c : {Case{{}, 0}, Case{{0, 1, 2, 3, 4}, 0}, Case{{2, 1, 2, 3, 4, 5, 6}, 1},
                          Case{{4, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}, 4}}) {
        CupGameData data;
        data.unpackData(10, 0, c.data);
        EXPECT_EQ(data.rounds(), c.rounds);
        EXPECT_EQ(data.bHasNextRound(), c.rounds > 0);
    }
}

TEST(CupRounds, LabelsAndRecord) {
    // 0 and 1000 lie just outside the odds that have a label.
    EXPECT_EQ(oddsText(0), "");
    EXPECT_EQ(oddsText(5), "x5");
    EXPECT_EQ(oddsText(999), "x999");
    EXPECT_EQ(oddsText(1000), "");
    EXPECT_EQ(roundRecord(2, {3, 0, 5, 2}), "2 : [3, 0, 5, 2]");
}
