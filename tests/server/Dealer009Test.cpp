// Game 009's dealer: each spin is a run of rounds that keeps the rounds' promise (every round but the last wins or
// calls the bonus), the cells that did not blow away keep their symbols, no head holds the bonus symbol, the
// multipliers stay within 1 to 99, and one bonus game comes at most a spin.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "games/009/rules/Messages.h"
#include "games/009/rules/Rules.h"
#include "server/games/Dealer009.h"
#include "server/games/bonus/BonusDeals.h"

using namespace server::games;
using namespace GameService009;

TEST(Dealer009, EveryRunCascadesOnlyTheCellsThatBlewAwayAndEndsOnARoundWithoutAWin) {
    Dealer009 dealer(standardBonusDeals());
    std::mt19937_64 random(3);
    int cascades = 0, bonuses = 0;
    for (int i = 0; i < 3000; ++i) {
        const Deal deal = dealer.spin(100, random);
        ASSERT_EQ(deal.board.size() % size_t(kRoundBytes), 0u);
        const ResultData result = decodeRounds(deal.board);
        ASSERT_TRUE(roundsHold(100, result)) << "spin " << i;
        ASSERT_LE(result.DataCount, Dealer009::kMaxRounds);
        const auto wins = LineCheck::evaluate(100, result);
        EXPECT_EQ(deal.win, wins ? uint32_t(wins->AllWinScore) : 0u);
        int bonusRounds = 0;
        for (int r = 0; r < result.DataCount; ++r) {
            const Board& board = result.m_listAryiIconData[size_t(r)];
            for (int head : GameRule::m_LineHead) ASSERT_NE(board[size_t(head)], kBonus) << "spin " << i;
            for (int rate : result.m_listAryiRateData[size_t(r)]) {
                ASSERT_GE(rate, 1);
                ASSERT_LE(rate, 99);
            }
            if (r + 1 == result.DataCount) break;
            const WinData round = LineCheck::evaluateRound(100, board, result.m_listAryiRateData[size_t(r)]);
            bonusRounds += round.m_bBonus;
            const auto gone = explodingCells(round);
            const Board& next = result.m_listAryiIconData[size_t(r + 1)];
            for (int cell = 0; cell < kCells; ++cell)
                if (!gone[size_t(cell)]) ASSERT_EQ(next[size_t(cell)], board[size_t(cell)]) << "spin " << i;
        }
        ASSERT_LE(bonusRounds, 1);
        EXPECT_EQ(bonusRounds == 1, !deal.bonusPacket.empty());
        cascades += result.DataCount > 2;
        bonuses += bonusRounds;
    }
    EXPECT_GT(cascades, 0);
    EXPECT_GT(bonuses, 0);
}

TEST(Dealer009, ForcedFeaturesComeOnEverySpin) {
    Dealer009 dealer(standardBonusDeals());
    std::mt19937_64 random(8);
    dealer.practise({{Practice::BigWins, 1}});
    std::set<int> tiers;
    for (int i = 0; i < 50; ++i) {
        const uint32_t win = dealer.spin(100, random).win;
        EXPECT_GE(win, 3000u) << "30 times the bet";
        tiers.insert(win >= 10000 ? 3 : win >= 5000 ? 2 : 1);
    }
    EXPECT_EQ(tiers, (std::set<int>{1, 2, 3})) << "every tier of the big win comes up";
    Dealer009 bonus(standardBonusDeals());
    bonus.practise({{Practice::Bonus, 2}});
    for (int i = 0; i < 50; ++i) {
        const Deal deal = bonus.spin(100, random);
        ASSERT_FALSE(deal.bonusPacket.empty());
        EXPECT_EQ(deal.bonusPacket[1], 2);
    }
}
