// Game 033's dealer keeps each player's bull meter with the player: the login shows it, every bull fills a cell, the
// tenth deals the free spins and empties it, and two players' meters do not mix. Its practice settings force what
// they say: a respin of the middle reel, a bull, a full meter.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "games/033/rules/Messages.h"
#include "games/033/rules/Rules.h"
#include "server/games/Dealer033.h"

using namespace server::games;
using namespace GameService033;

namespace {

struct Values : PlayerValues {
    std::string value(const std::string& key) override { return kept[key]; }
    void setValue(const std::string& key, const std::string& value) override { kept[key] = value; }
    std::map<std::string, std::string> kept;
};

ResultData dealt(const Deal& deal) {
    ResultData read;
    EXPECT_TRUE(readBoards(deal.board, 0, read));
    return read;
}

}  // namespace

TEST(Dealer033, EachPlayersMeterGoesOnFromVisitToVisitAndEmptiesWithItsFreeSpins) {
    Dealer033 dealer;
    dealer.practise({{Practice::Bulls, 1}});
    std::mt19937_64 random(7);
    Values first, second;
    first.kept[Dealer033::kMeterKey] = "7";

    dealer.dealFor(&first);
    EXPECT_EQ(decodeLogin(dealer.login(random)).count, 7);
    for (const int expected : {8, 9}) {
        const ResultData read = dealt(dealer.spin(100, random));
        EXPECT_EQ(read.m_byCount, expected);
        EXPECT_EQ(read.m_iListAryIconData.size(), 1u);
    }
    const ResultData full = dealt(dealer.spin(100, random));
    EXPECT_EQ(full.m_byCount, kMeterCells);
    EXPECT_GE(full.m_iListAryIconData.size(), size_t(1 + Dealer033::kFreeSpinsLeast));
    EXPECT_LE(full.m_iListAryIconData.size(), size_t(1 + Dealer033::kFreeSpinsMost));
    for (size_t i = 1; i < full.m_iListAryIconData.size(); ++i) EXPECT_EQ(full.m_iListAryIconData[i][1], kBull);
    EXPECT_EQ(first.kept[Dealer033::kMeterKey], "0");
    EXPECT_EQ(decodeLogin(dealer.login(random)).count, 0) << "the next visit starts empty";

    dealer.dealFor(&second);
    EXPECT_EQ(decodeLogin(dealer.login(random)).count, 0);
    EXPECT_EQ(dealt(dealer.spin(100, random)).m_byCount, 1);
    dealer.dealFor(&first);
    EXPECT_EQ(dealt(dealer.spin(100, random)).m_byCount, 1);
    EXPECT_EQ(second.kept[Dealer033::kMeterKey], "1");

    // A stored value out of the meter's range reads as a meter below full.
    first.kept[Dealer033::kMeterKey] = "42";
    EXPECT_EQ(decodeLogin(dealer.login(random)).count, kMeterCells - 1);
    dealer.dealFor(nullptr);
}

TEST(Dealer033, ForcedRespinsPayTheWildOfTheirRate) {
    Dealer033 dealer;
    dealer.practise({{Practice::Respins, 1}});
    std::mt19937_64 random(11);
    for (int i = 0; i < 50; ++i) {
        const Deal deal = dealer.spin(100, random);
        const ResultData read = dealt(deal);
        const Board& b = read.m_iListAryIconData[0];
        ASSERT_EQ(b[1], kBull);
        ASSERT_EQ(b[2], kWild);
        const int rate = read.m_iListRate[0];
        ASSERT_TRUE(rate == 5 || rate == 7 || rate == 10) << rate;
        if (read.m_iListAryIconData.size() == 1) EXPECT_EQ(int64_t(deal.win), GameRule::getScore(b[0], 100) * rate);
    }
}
