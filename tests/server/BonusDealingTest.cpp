// The shooting gallery's and the cup game's dealt data keep the rules the client plays by.
#include <gtest/gtest.h>

#include <span>

#include "bonus/06/rules/CupGameData.h"
#include "bonus/07/rules/ShootGameData.h"
#include "bonus/common/rules/BonusPacket.h"
#include "server/games/bonus/BonusDeals.h"

using namespace server::games;

namespace {

struct Dealt {
    int64_t win;
    std::vector<uint8_t> data;  // the game's own bytes
};

// Builds a table holding only the dealer under test, so the random source is what carries over
// from one call to the next. The header's type, bet and win are checked here; the callers check
// only the data behind it.
Dealt deal(void (*add)(BonusDeals&), int type, int32_t bet, std::mt19937_64& random) {
    BonusDeals deals;
    add(deals);
    const auto dealt = deals.deal(type, bet, random);
    EXPECT_TRUE(dealt);
    const Bonus::BonusPacket packet(dealt->packet);
    EXPECT_EQ(packet.type(), type);
    EXPECT_EQ(packet.bet(), bet);
    EXPECT_EQ(packet.serverWin(), static_cast<int32_t>(dealt->win));
    return {dealt->win, {packet.bytes().begin() + Bonus::BonusPacket::kDataAt, packet.bytes().end()}};
}

}  // namespace

TEST(ShootingDealing, EveryStageEndsBeforeItsLastBoardAndTheLastOneWins) {
    std::mt19937_64 random(11);
    std::array<int, Bonus07::kStageCount> wonIn{};
    for (int n = 0; n < 2000; ++n) {
        const int32_t bet = 20 + n % 7 * 10;
        // The leading :: is needed: the variable being declared is also called deal and hides the
        // function in its own initializer.
        const Dealt deal = ::deal(addShootingDeal, 7, bet, random);
        ASSERT_EQ(deal.data.size(), size_t{Bonus07::kValueCount});
        // Values go in fives up to 100 and in tens from there to 200: 95 and 110 pass, 105 does
        // not.
        for (const uint8_t v : deal.data) ASSERT_TRUE(v % 5 == 0 && (v <= 100 || v % 10 == 0) && v <= 200) << int{v};

        // Play the stages as the client does (by pictures): the first stage whose end is a repeat, not an arrow, wins.
        Bonus07::ShootGameData data;
        data.ParseData(static_cast<int32_t>(bet), static_cast<int32_t>(deal.win), deal.data);
        int won = -1;
        for (int s = 0; s < Bonus07::kStageCount; ++s) {
            const auto& pictures = data.iListTarget()[s];
            const Bonus07::StageEnd end = Bonus07::stageEnd(pictures);
            ASSERT_GE(end.at, 1);
            // In a stage of 6 boards the last index is 5, so the end may come at 4 at the latest.
            ASSERT_LT(end.at, Bonus07::kStageBoards[s] - 1);
            // Stage index 2 must end on a value, so won is no longer -1 when it indexes wonIn
            // below.
            if (s == 2) ASSERT_NE(end.value, 0);
            if (won < 0 && end.value != 0) won = s;
        }
        ++wonIn[won];
        EXPECT_EQ(deal.win, data.resultData().iFinalScore());
        EXPECT_EQ(deal.win % bet, 0);
    }
    for (const int count : wonIn) EXPECT_GT(count, 10) << "every stage wins now and then";
}

TEST(CupDealing, OneToThreeRoundsPayingTheirPicks) {
    std::mt19937_64 random(5);
    std::array<int, 4> rounds{};
    for (int n = 0; n < 1000; ++n) {
        const Dealt deal = ::deal(addCupsDeal, 6, 300, random);
        Bonus06::CupGameData data;
        data.unpackData(300, static_cast<int32_t>(deal.win), deal.data);
        ASSERT_GE(data.m_iPlayTimes, 1);
        ASSERT_LE(data.m_iPlayTimes, 3);
        // One byte for the number of rounds and four for each round: two rounds make 9 bytes.
        ASSERT_EQ(deal.data.size(), size_t(1 + 4 * data.m_iPlayTimes));
        ++rounds[data.rounds()];
        while (data.bHasNextRound()) {
            // The reward is added before moving on, since nextRound leaves the round it belongs
            // to.
            data.addRoundReard();
            data.nextRound();
        }
        EXPECT_EQ(data.m_iNowReward, deal.win);
    }
    EXPECT_EQ(rounds[0], 0);
    for (int r = 1; r <= 3; ++r) EXPECT_GT(rounds[r], 200);
}
