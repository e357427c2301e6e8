// The practice server's board walks: every dealt walk keeps to what the game can show and pays its score.
#include <gtest/gtest.h>

#include <set>

#include "bonus/05/rules/CRichData.h"
#include "bonus/05/rules/CRichMapData.h"
#include "server/games/bonus/BonusDeals.h"

using namespace BonusGame05;
using server::games::dealBoardWalk;

TEST(BoardWalkDealer, DealsType5) {
    server::games::BonusDeals deals;
    server::games::addBoardWalkDeal(deals);
    std::mt19937_64 random(1);
    const auto deal = deals.deal(5, 100, random);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->packet[1], 5);
}

TEST(BoardWalkDealer, DealsWalksThatEndOnTheirFirstExit) {
    std::mt19937_64 random(5);
    std::set<int> maps;
    // The bet changes with each deal, from 100 to 599, so a win not scaled by its own bet would
    // show.
    for (int i = 0; i < 500; ++i) {
        const int64_t bet = 100 + i;
        const auto deal = dealBoardWalk(bet, random);
        ASSERT_GE(deal.packet.size(), 12u);
        EXPECT_EQ(deal.packet[1], 5);
        // The first ten bytes are the header. After them comes the map number, then one byte a
        // step; the size check above ensures at least one step.
        const std::vector<uint8_t> data(deal.packet.begin() + 10, deal.packet.end());
        const int map = data[0];
        maps.insert(map);
        ASSERT_LT(map, CRichMapData::MAP_COUNT);
        CRichMapData board;
        board.createMap(map);
        const auto cells = board.getGridData();
        int position = 0;
        for (size_t s = 1; s < data.size(); ++s) {
            ASSERT_GE(data[s], 1);
            ASSERT_LE(data[s], kMaxStep);
            // Steps add up from cell 0: steps of 3 and 4 land on cells 3 and 7. The bound of 29
            // has to be checked before the sum indexes the cells.
            position += data[s];
            ASSERT_LE(position, 29);
            // Only the last step lands on an exit.
            EXPECT_EQ(cells[position].bIsExit, s + 1 == data.size()) << "deal " << i << " step " << s;
        }
        CRichData walk;
        walk.unpackData(deal.packet);
        EXPECT_EQ(walk.testData(), std::nullopt);
        EXPECT_EQ(walk.iBet(), bet);
        EXPECT_EQ(walk.iFinalScore(), int64_t{deal.win});
        // The score is a multiple of the bet, not an amount: a score of 3 at a bet of 102 must be
        // dealt as a win of 306.
        const int score = playedScore(deal.packet, kWheelSegments);
        EXPECT_LE(score, server::games::kMaxWalkScore);
        EXPECT_EQ(deal.win, score * bet);
    }
    EXPECT_EQ(maps.size(), 6u);
}
