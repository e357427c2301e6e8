// The local player: counters that refresh their screens, wheel countdowns on the real-time clock, marks, waiting
// rewards and a fresh player at every login.
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/timers/RealTime.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using core::CPlayerMgr;

// Gives each test a new player, a clock it can move by hand and a record of the hooks that were
// called. The order in calls is the order of the refreshes, so the tests can check sequence as
// well as number.
class LocalPlayer : public ::testing::Test {
protected:
    LocalPlayer() {
        // Clearing the game manager discards the player of an earlier test, and the next call to
        // CPlayerMgr::instance() yields a new one.
        core::CGameMgr::_instacne().clear();
        // The clock reads the member on each call, so a test moves time forward just by adding to
        // now.
        core::RealTime::setSource([this] { return now; });
        auto& h = core::hooks();
        h.updateToolBarInfo.add([this] { calls.push_back("toolbar"); });
        h.refreshWheelEntrance.add([this] { calls.push_back("wheel"); });
        h.refreshWheelPlayCount.add([this] { calls.push_back("marks"); });
        h.refreshLottoEntrance.add([this] { calls.push_back("lotto"); });
        h.updateSpeedUpEndTime.add([this] { calls.push_back("speed-up"); });
        // connect supplies the answer to a question, while add above only registers a listener.
        // Changing entranceShown during a test changes the answer at once.
        h.bonusEntranceShown.connect([this] { return entranceShown; });
        h.queueMessage.add([this](base::Bytes message) { sent.push_back(message); });
    }
    ~LocalPlayer() override {
        // The clock source and the hooks hold this fixture's address, so they have to be dropped
        // before it goes away.
        core::RealTime::setSource({});
        core::hooks() = {};
        core::CGameMgr::_instacne().clear();
    }
    // Only the presence of a toolbar matters to the setters, so a component without behaviour will
    // do.
    void showToolbar() { core::CGameMgr::_instacne().UIMgr().m_gameToolbar = &toolbar.addComponent<Marker>(); }

    struct Marker : engine::Component {};
    engine::World world;
    // Created from world, which must therefore stay declared above it: members are initialised in
    // the order of their declaration.
    engine::Object& toolbar = world.createObject("Toolbar");
    float now = 100;
    bool entranceShown = false;
    std::vector<std::string> calls;
    std::vector<base::Bytes> sent;
};

TEST_F(LocalPlayer, SettersRefreshWhatIsOnScreen) {
    auto& player = CPlayerMgr::instance();
    player.set_iLotteryTicket(3);
    player.set_iWheelPlayCount(2);
    EXPECT_TRUE(calls.empty()) << "no toolbar, no entrance";

    entranceShown = true;
    // With the entrance shown but no toolbar, the speed-up setter fires two hooks, the wheel
    // first, while the ticket setter on the next line fires none.
    player.set_iEndSpeedUpSec(60);  // the entrance is enough
    player.set_iLotteryTicket(4);   // needs the toolbar too
    EXPECT_EQ(calls, (std::vector<std::string>{"wheel", "speed-up"}));

    calls.clear();
    showToolbar();
    player.set_iLotteryTicket(5);
    player.set_iWheelPlayCount(3);
    player.set_iNextWheelSec(10);
    player.set_iMoney(1000);
    player.set_iGamePoint(7);
    player.set_iCurrentTrophy(2);
    // Six setters, six entries in the same order: tickets, play count and next wheel each refresh
    // their own part, while money, points and trophies share the toolbar.
    EXPECT_EQ(calls, (std::vector<std::string>{"lotto", "marks", "wheel", "toolbar", "toolbar", "toolbar"}));
    EXPECT_EQ(player._iMoney(), 1000u);
    EXPECT_EQ(player._iLotteryTicket(), 5);
}

TEST_F(LocalPlayer, WheelCountdowns) {
    auto& player = CPlayerMgr::instance();
    EXPECT_FALSE(player._bEnableWheelGame()) << "no free wheel before the server says so";
    // Until a value is set the countdown reads close to the largest 32-bit number, so the wheel
    // counts as far off rather than ready.
    EXPECT_GT(player._iNextWheelSec(), 4'000'000'000u);
    player.set_iNextWheelSec(5);
    EXPECT_EQ(player._iNextWheelSec(), 5u);
    // Only whole elapsed seconds are taken off. After 0.9 s the countdown is still 5, after 1.1 s
    // it is 4, and after 5.1 s it is 0, which is when the free wheel opens.
    now += 0.9f;
    EXPECT_EQ(player._iNextWheelSec(), 5u);
    now += 0.2f;
    EXPECT_EQ(player._iNextWheelSec(), 4u);
    now += 4.0f;
    EXPECT_EQ(player._iNextWheelSec(), 0u);
    EXPECT_TRUE(player._bEnableWheelGame());
    EXPECT_FALSE(player._bWheelSpeedUpMode());
    player.set_iEndSpeedUpSec(2);
    EXPECT_TRUE(player._bWheelSpeedUpMode());
    // The limit is exclusive: once the full two seconds have passed, the speed-up is over.
    now += 2;
    EXPECT_FALSE(player._bWheelSpeedUpMode());
}

TEST_F(LocalPlayer, RecordFieldsKeepTheirWidths) {
    auto& player = CPlayerMgr::instance();
    // Values are cut to the width of their field instead of being refused. A byte turns 300 into
    // 300 - 256 = 44 and 258 into 2, and sixteen bits turn 65537 into 1.
    player.set_byteHeadNo(300);
    EXPECT_EQ(player._byteHeadNo(), 44);
    player.set_VipLv(258);
    EXPECT_EQ(player._VipLv(), 2);
    player.set_iFriendsCount(65537);
    EXPECT_EQ(player._iFriendsCount(), 1);
    // The account text is put together from the login type's number, an @ and the id. The Facebook
    // flag and the picture id asserted below agree with that text.
    player.setAccountInfo(Login::LoginType::FB, "1234");
    EXPECT_EQ(player._sAccount(), "2@1234");
    EXPECT_TRUE(player._bFacebookLogin());
    EXPECT_EQ(player._sThirdPartyPictureID(), "1234");

    // The marks are bits in one byte. The value 4 sets a single bit, so exactly one of the two
    // named marks reads as set, and a mark number outside the byte reads as not set.
    player.m_bytePinyingMark = 4;
    EXPECT_TRUE(player.getPingingMark(core::PingingMark::DAILY_SIGN));
    EXPECT_FALSE(player.getPingingMark(core::PingingMark::ACHIEVEMENT));
    EXPECT_FALSE(player.getPingingMark(static_cast<core::PingingMark>(9)));
}

TEST_F(LocalPlayer, WaitingRewardsOneAtATime) {
    auto& player = CPlayerMgr::instance();
    bool finished = false, inGame = false;
    core::hooks().courseFinished.connect([&] { return finished; });
    core::hooks().inSlotGame.connect([&] { return inGame; });
    player._iWaitReward = 3;
    // In the lobby an unfinished tutorial holds the reward back: nothing is sent and the count
    // stays, so the reward is not lost. Being in a slot game lifts that condition.
    player.GetWaitReward();
    EXPECT_TRUE(sent.empty()) << "in the lobby before the tutorial is done";
    EXPECT_EQ(player._iWaitReward, 3);
    inGame = true;
    player.GetWaitReward();
    // One call sends one request and lowers the count by one, even with three rewards waiting.
    // Collecting them all takes repeated calls.
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{251, 12}}));
    EXPECT_EQ(player._iWaitReward, 2);
    player._iWaitReward = 0;
    finished = true;
    player.GetWaitReward();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(LocalPlayer, EveryLoginStartsAfresh) {
    auto& player = CPlayerMgr::instance();
    player.set_sNickName("Nina");
    player.MailData().m_iDownloadCount = 2;
    player.m_timeLapseForHistory.emplace();
    core::CGameMgr::_instacne().clear();
    // Fetched again after the clear, because the earlier reference belongs to the login that has
    // ended and must not be used from here on.
    auto& fresh = CPlayerMgr::instance();
    EXPECT_EQ(fresh._sNickName(), "");
    EXPECT_FALSE(fresh.m_friendInfo->playerInfo()._playerData().hasID());
    EXPECT_EQ(fresh.m_friendInfo->_eType(), Public::E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF);
    EXPECT_EQ(fresh._sAccount(), "");
    EXPECT_FALSE(fresh._bFacebookLogin());
    EXPECT_FALSE(fresh.m_timeLapseForHistory);
    EXPECT_EQ(fresh.MailData().m_iDownloadCount, 0);
    EXPECT_TRUE(fresh.MailData().m_listRewardPacket.empty());
}

}  // namespace
