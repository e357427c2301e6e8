// The practice server's board walks: every dealt walk keeps to what the game can show and pays its score.
#include <gtest/gtest.h>

#include <set>

#include "bonus/05/rules/CRichData.h"
#include "bonus/05/rules/CRichMapData.h"
#include "server/games/BoardWalkDealer.h"

using namespace BonusGame05;
using server::games::dealBoardWalk;

TEST(BoardWalkDealer, DealsWalksThatEndOnTheirFirstExit) {
    std::mt19937_64 random(5);
    std::set<int> maps;
    for (int i = 0; i < 500; ++i) {
        const int64_t bet = 100 + i;
        const auto deal = dealBoardWalk(bet, random);
        ASSERT_GE(deal.data.size(), 2u);
        const int map = deal.data[0];
        maps.insert(map);
        ASSERT_LT(map, CRichMapData::MAP_COUNT);
        CRichMapData board;
        board.createMap(map);
        const auto cells = board.getGridData();
        int position = 0;
        for (size_t s = 1; s < deal.data.size(); ++s) {
            ASSERT_GE(deal.data[s], 1);
            ASSERT_LE(deal.data[s], kMaxStep);
            position += deal.data[s];
            ASSERT_LE(position, 29);
            // Only the last step lands on an exit.
            EXPECT_EQ(cells[position].bIsExit, s + 1 == deal.data.size()) << "deal " << i << " step " << s;
        }
        std::vector<uint8_t> packet{19, 5, 0, 0, 0, 0, 0, 0, 0, 0};
        packet.insert(packet.end(), deal.data.begin(), deal.data.end());
        CRichData data;
        data.unpackData(packet);
        EXPECT_EQ(data.testData(), std::nullopt);
        const int score = playedScore(packet, kWheelSegments);
        EXPECT_LE(score, server::games::kMaxWalkScore);
        EXPECT_EQ(deal.win, score * bet);
    }
    EXPECT_EQ(maps.size(), 6u);
}
