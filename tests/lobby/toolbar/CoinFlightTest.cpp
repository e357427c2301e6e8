// The toolbar's counters and the coin flights that land on them.
#include <gtest/gtest.h>

#include <cmath>

#include "ToolbarFixture.h"
#include "lobby/coins/CEmissionSetting.h"
#include "lobby/coins/CGameCoinMgr.h"

namespace toolbartest {
namespace {

using Lobby::CCoinAniMgr;
using Lobby::CLobbyGameToolbar;

// The amounts sit on both sides of each threshold, such as 4,999 with 20 game coins and 5,000 with
// 30. The drop-off is worked out from the number of coins, not from the amount: 40 gives 8 and 50
// gives 10, while 30 and fewer give none.
TEST(CoinCounts, LobbyAndGameTablesByAmount) {
    struct Case {
        uint32_t amount;
        int lobbyCoins, gameCoins, dropOff;
    };
    for (const Case& c :
         {Case{0, 5, 0, 0}, Case{999, 5, 10, 0}, Case{1'000, 5, 20, 0}, Case{4'999, 5, 20, 0}, Case{5'000, 5, 30, 0},
          Case{9'999, 5, 30, 0}, Case{10'000, 15, 40, 8}, Case{99'999, 15, 40, 8}, Case{100'000, 30, 50, 10}}) {
        EXPECT_EQ(Lobby::CCoinMoveMgr::getCoinNum(c.amount), c.lobbyCoins) << c.amount;
        const int game = Lobby::CGameCoinMgr::getCoinNum(c.amount);
        EXPECT_EQ(game, c.gameCoins) << c.amount;
        EXPECT_EQ(Lobby::CGameCoinMgr::getFallCoinNum(game), c.dropOff) << c.amount;
    }
}

// The positions are random, so 500 are drawn and checked against their bounds: a distance of 100
// to 200, at least 30 degrees above the horizontal on either side. At distance 200, x may reach
// about 173. The small margins allow for float rounding.
TEST(CoinCounts, TheDefaultBurstNeverGoesDown) {
    const Lobby::CEmissionSetting fan;
    for (int i = 0; i < 500; ++i) {
        const glm::vec2 offset = fan.getRadomEmissionPosition(i);
        const float radius = std::hypot(offset.x, offset.y);
        EXPECT_GT(offset.y, 0);
        EXPECT_GE(radius, 99.9f);
        EXPECT_LE(radius, 200.1f);
        EXPECT_LE(std::abs(offset.x), radius * std::cos(30 * 3.14159265f / 180) + 0.01f);
    }
}

TEST_F(ToolbarFixture, TheCounterKeepsTheAnimatedValueUntilTheLockIsReleased) {
    setWallet(1'000, 20);
    EXPECT_EQ(money->sWork(), "1,000");
    CLobbyGameToolbar::changeLockViewStatus(true);
    setWallet(5'000, 25);
    // Two updates arrive under the lock, so the release must show the newest one and skip 5,000.
    setWallet(7'000, 30);
    EXPECT_EQ(money->sWork(), "1,000") << "ordinary updates wait while an animation owns the counter";
    CLobbyGameToolbar::updateGameViewMoney(1'200);
    CLobbyGameToolbar::updateGameViewDiamond(21);
    EXPECT_EQ(money->sWork(), "1,200");
    EXPECT_EQ(diamonds->sWork(), "21");
    EXPECT_EQ(CLobbyGameToolbar::_iMoneyInView(), 1'200u);
    CLobbyGameToolbar::changeLockViewStatus(false);
    EXPECT_EQ(money->sWork(), "7,000");
    EXPECT_EQ(diamonds->sWork(), "30");
    EXPECT_EQ(CLobbyGameToolbar::_iMoneyInView(), 7'000u);
    // The lock is open again here, so this write has to be ignored.
    CLobbyGameToolbar::updateGameViewMoney(9);
    EXPECT_EQ(money->sWork(), "7,000") << "the animation cannot write outside the lock";
}

TEST_F(ToolbarFixture, ARewardFliesItsCoinsInAndReleasesOnTheServersValue) {
    setWallet(1'000, 0);
    int shown = 0, finished = 0;
    // The first callback counts the coins' arrival and the second the end of the whole flight.
    // They must come in that order and in different frames, which the two waits below tell apart.
    CCoinAniMgr::Instance().showWashInfoAni(
        999, 0, nullptr, [&] { ++shown; }, glm::vec4(0), std::nullopt, [&] { ++finished; });
    EXPECT_TRUE(toolbar->lockViewWashing());
    EXPECT_EQ(coins->pool()->usedCount(), 5) << "a reward below 10,000 flies five coins";
    EXPECT_EQ(coins->pool()->freeCount(), Lobby::CCoinMoveMgr::PRE_COIN - 5);
    // Arrives while the coins are in the air and the counter is locked. Five coins of 199 bring
    // the animation to 1,995, so 1,999 can only come from this record.
    core::CPlayerMgr::instance().set_iMoney(1'999);  // the server's answer to the wash's request
    Lobby::CLobbyGameToolbar::updateToolBarInfo();
    ASSERT_TRUE(frameUntil([&] { return shown == 1; }));
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(frameUntil([&] { return finished == 1; }));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(toolbar->lockViewWashing());
    EXPECT_EQ(money->sWork(), "1,999") << "the release shows the server's value, not 1,000 + 5 x 199";
    EXPECT_EQ(coins->pool()->usedCount(), 0);
    EXPECT_EQ(coins->runningTasks(), 0u);
}

TEST_F(ToolbarFixture, TheLastCoinOfAFlightShowsTheAnimatedTotalBeforeTheRelease) {
    setWallet(1'000, 0);
    uint32_t lastSeen = 0;
    // The view is read inside the callback because it is too late afterwards: the release puts the
    // counter back to the player's 1,000.
    CCoinAniMgr::Instance().showWashInfoAni(999, 0, nullptr, nullptr, glm::vec4(0), std::nullopt, [&] {
        lastSeen = CLobbyGameToolbar::_iMoneyInView();  // the complete end runs before the counters unlock
    });
    ASSERT_TRUE(frameUntil([&] { return !toolbar->lockViewWashing(); }));
    EXPECT_EQ(lastSeen, 1'995u) << "five coins of 999 / 5 = 199 each";
    EXPECT_EQ(money->sWork(), "1,000") << "the player's record never changed";
}

// No frame is stepped here, so both callbacks must run, and the lock must open, within the call
// itself. A lock left behind would keep the counter from following the wallet.
TEST_F(ToolbarFixture, NothingToFlyEndsAtOnceAndUnlocks) {
    setWallet(500, 5);
    int shown = 0, finished = 0;
    CCoinAniMgr::Instance().showWashInfoAni(
        0, 0, nullptr, [&] { ++shown; }, glm::vec4(0), std::nullopt, [&] { ++finished; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(toolbar->lockViewWashing());
    EXPECT_EQ(coins->pool()->usedCount(), 0);
}

}  // namespace
}  // namespace toolbartest
