// Game 009's dealer, beyond the contract every dealer keeps: in a run of rounds the cells that did not blow away
// keep their symbols, a run has no more rounds than the dealer allows and one bonus game at most, and the big-win
// setting deals every tier of the big win.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "games/009/rules/Messages.h"
#include "games/009/rules/Rules.h"
#include "server/games/Dealer009.h"
#include "server/games/bonus/BonusDeals.h"

using namespace server::games;
using namespace GameService009;

TEST(Dealer009, EveryRunCascadesOnlyTheCellsThatBlewAwayWithOneBonusAtMost) {
    Dealer009 dealer(standardBonusDeals());
    std::mt19937_64 random(3);
    for (int i = 0; i < 3000; ++i) {
        const ResultData result = decodeRounds(dealer.spin(100, random).board);
        ASSERT_LE(result.DataCount, Dealer009::kMaxRounds);
        int bonusRounds = 0;
        for (int r = 0; r + 1 < result.DataCount; ++r) {
            const Board& board = result.m_listAryiIconData[size_t(r)];
            const WinData round = LineCheck::evaluateRound(100, board, result.m_listAryiRateData[size_t(r)]);
            bonusRounds += round.m_bBonus;
            const auto gone = explodingCells(round);
            const Board& next = result.m_listAryiIconData[size_t(r + 1)];
            for (int cell = 0; cell < kCells; ++cell)
                if (!gone[size_t(cell)]) ASSERT_EQ(next[size_t(cell)], board[size_t(cell)]) << "spin " << i;
        }
        ASSERT_LE(bonusRounds, 1) << "spin " << i;
    }
}

TEST(Dealer009, TheBigWinSettingDealsEveryTier) {
    Dealer009 dealer(standardBonusDeals());
    std::mt19937_64 random(8);
    dealer.practise({{Practice::BigWins, 1}});
    std::set<int> tiers;
    for (int i = 0; i < 50; ++i) {
        const uint32_t win = dealer.spin(100, random).win;
        tiers.insert(win >= 10000 ? 3 : win >= 5000 ? 2 : 1);
    }
    EXPECT_EQ(tiers, (std::set<int>{1, 2, 3})) << "30, 50 and 100 times the bet";
}
