// The player data [10, x] into the local player, and what each changed field sets off.
#include "DispatchFixture.h"
#include "base/ServiceHardSocket.h"
#include "core/Hooks.h"
#include "core/player/CPlayerMgr.h"
#include "flow/Hooks.h"
#include "flow/dispatch/MainService.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "net/CConnectManager.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DlgInfo.h"

using namespace dispatchtest;
using base::ServiceHardSocket;

namespace {

// Sends [10, x] messages through a real MainService and checks the local player, the hooks and the
// links afterwards. Sub-number 0 carries the full record in a fixed order. Sub-number 1 carries a
// count and then that many field numbers, each followed by its value if the field is a listed one.
// Sub-numbers 8 and 16 carry the results of a nickname and a head change. The player is a
// singleton, so tests that depend on an old value set it first.
class PlayerData : public DispatchTest {
protected:
    PlayerData() {
        flow::hooks().refreshPlayerInfo.add([this] { ++profileRefreshes; });
        flow::hooks().refreshToolbar.add([this] { ++toolbarRefreshes; });
    }
    core::CPlayerMgr& player() { return core::CPlayerMgr::instance(); }
    void receive(const base::ByteArray& message) { service.receive(message); }
    // Counts only the waiting records that are DlgInfo; for any other kind, such as a message box,
    // the cast gives null and adds nothing.
    int dialogsWaiting() {
        int count = 0;
        for (const auto& record : ui::DialogMgr::waiting())
            count += std::dynamic_pointer_cast<ui::DlgInfo>(record) != nullptr;
        return count;
    }

    /// A full record: id 4660, game id "G7", nickname "Ann", 12 diamonds, 10,000 coins, level 9, wheel in 30 s with
    /// 2 plays, 5 tickets, 7 map stars, 3 trophies, guide 500, marks 0b101, 40 stars, head 6 frame 2, 11 likes, 900
    /// VIP experience, VIP 4.
    static base::ByteArray record() {
        // The order and widths of these writes are the wire layout. No field is labelled, so
        // leaving one out or changing its width shifts every value after it.
        base::ByteArray m(base::Bytes{10, 0});
        m.writeBytes(ServiceHardSocket::longtoBytes(4660));
        m.writeS("G7", true);
        m.writeS("Ann", true);
        // Four bytes that the summary above does not list. They must stay, or the diamonds and all
        // that follows would be read from the wrong place.
        m.writeI(0, 4);
        m.writeI(12, 4);
        m.writeI(10'000, 4);
        m.writeI(9, 2);
        m.writeI(30, 2);
        m.writeI(2, 1);
        m.writeI(5, 2);
        m.writeI(7, 3);
        m.writeI(3, 2);
        m.writeI(500, 2);
        m.writeI(0b101, 1);
        m.writeI(40, 2);
        m.writeI(6, 1);
        m.writeI(2, 1);
        m.writeI(11, 3);
        m.writeI(900, 4);
        m.writeI(4, 1);
        return base::ByteArray(m.bytes());
    }

    flow::MainService service;
    int profileRefreshes = 0;
    int toolbarRefreshes = 0;
};

TEST_F(PlayerData, TheFullRecordFillsThePlayerAndJoinsTheRestOfTheFamily) {
    int joins = 0;
    // Replaces the link, so that joining is counted here instead of being carried out.
    flow::ProtocolLinks::instance().sendAddMultiServer = [&] { ++joins; };
    flow::hooks().loginType.connect([] { return Login::LoginType::PLAY_NOW; });
    receive(record());

    core::CPlayerMgr& p = player();
    EXPECT_EQ(p._sID(), "4660");
    EXPECT_EQ(p._sGameID, "G7");
    // The account is a login type number, "@" and an id. For PLAY_NOW that is 3 and the record's
    // own id.
    EXPECT_EQ(p._sAccount(), "3@4660");
    EXPECT_EQ(p._sNickName(), "Ann");
    EXPECT_EQ(p._iGamePoint(), 12u);
    EXPECT_EQ(p._iMoney(), 10'000u);
    EXPECT_EQ(p._ushortGameStage(), 9);
    EXPECT_EQ(p._iWheelPlayCount(), 2u);
    EXPECT_EQ(p._iLotteryTicket(), 5);
    EXPECT_EQ(p._iCurrentMapStar, 7u);
    EXPECT_EQ(p._iCurrentTrophy(), 3);
    EXPECT_EQ(p.m_iNoviceGuideLevel, 500u);
    EXPECT_EQ(p.m_bytePinyingMark, 0b101);
    EXPECT_EQ(p._ushortTotalStars(), 40);
    EXPECT_EQ(p._byteHeadNo(), 6);
    EXPECT_EQ(p._byteHeadFrame(), 2);
    EXPECT_EQ(p._iLickCount(), 11u);
    EXPECT_EQ(p._VipExp, 900u);
    EXPECT_EQ(p._VipLv(), 4);
    EXPECT_EQ(p.m_friendInfo->_eType(), Public::E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF);
    // The end of the main service looks at this flag to choose between a lost connection and a
    // refused login.
    EXPECT_TRUE(net::CConnectManager::m_bRcvBasicInfo);
    EXPECT_EQ(joins, 1);
}

TEST_F(PlayerData, TheRecordReachesTheMapOnlyThroughAnExistingBridge) {
    std::vector<std::pair<int, uint32_t>> given;
    flow::hooks().setCurrentMaxGameStage.add([&](uint16_t level, uint32_t stars) { given.emplace_back(level, stars); });
    flow::hooks().loginType.connect([] { return Login::LoginType::FB; });
    flow::hooks().socialUserId.connect([] { return std::string("fb77"); });
    receive(record());  // pushed at login, before any lobby
    EXPECT_TRUE(given.empty());
    EXPECT_EQ(player()._sAccount(), "2@fb77") << "a social login names the network's user";

    flow::hooks().mapBridgeExists.connect([] { return true; });
    receive(record());
    // The map gets the level, 9, and the current map stars, 7, not the total of 40 stars that the
    // record also holds.
    EXPECT_EQ(given, (std::vector<std::pair<int, uint32_t>>{{9, 7}}));
}

TEST_F(PlayerData, ChangedFieldsAreAppliedInOrderThenTheScreensRefreshOnce) {
    // Two fields follow: field 3 is the coins in four bytes, 0x2710 = 10,000, and field 10 the
    // wheel plays in one byte, 5.
    receive(bytes({10, 1, 2, 3, 0x00, 0x00, 0x27, 0x10, 10, 0x05}));
    EXPECT_EQ(player()._iMoney(), 10'000u);
    EXPECT_EQ(player()._iWheelPlayCount(), 5u);
    // One refresh for the whole message, although two fields changed.
    EXPECT_EQ(profileRefreshes, 1);
    EXPECT_EQ(toolbarRefreshes, 1);

    // An unlisted field reads no value: the next byte is the next field number.
    receive(bytes({10, 1, 3, 5, 2, 0, 0, 0, 9, 16, 4, 1}));
    // Of the three fields, 5 is the unlisted one, 2 takes the four bytes 0, 0, 0, 9 and 16 takes
    // two, head 4 and frame 1. Had field 5 taken a byte, all of these would come out wrong.
    EXPECT_EQ(player()._iGamePoint(), 9u);
    EXPECT_EQ(player()._byteHeadNo(), 4);
    EXPECT_EQ(player()._byteHeadFrame(), 1);
}

TEST_F(PlayerData, ALevelRiseReachesTheMissionContextButTheSameLevelDoesNot) {
    std::vector<int> checks, passes;
    flow::hooks().checkPlayerStageUp.add([&](int level) { checks.push_back(level); });
    flow::hooks().setGamePassLevel.add([&](int level) { passes.push_back(level); });
    // Field 6 below brings level 0x000C = 12. Starting at 12 there is no rise; starting at 11
    // there is one.
    player().set_ushortGameStage(12);
    receive(bytes({10, 1, 1, 6, 0x00, 0x0C}));
    EXPECT_TRUE(passes.empty());
    player().set_ushortGameStage(11);
    receive(bytes({10, 1, 1, 6, 0x00, 0x0C}));
    EXPECT_EQ(player()._ushortGameStage(), 12);
    EXPECT_EQ(passes, std::vector<int>{12});
    // The stage check runs for every level field, rise or not; only setGamePassLevel depends on
    // the rise.
    EXPECT_EQ(checks, (std::vector<int>{12, 12}));
}

TEST_F(PlayerData, TheRouteFieldRunsThePatchStepOrGoesOnToTheLobby) {
    std::vector<std::string> route;
    flow::ProtocolLinks::instance().runHotFixUpdate = [&] { route.push_back("patch"); };
    flow::ProtocolLinks::instance().runNoviceGuide = [&] { route.push_back("lobby"); };
    // Field 14 is two bytes wide: 0x01F4 = 500 runs the patch step, while the 1 in the next
    // message goes on to the lobby.
    receive(bytes({10, 1, 1, 14, 0x01, 0xF4}));
    receive(bytes({10, 1, 1, 14, 0x00, 0x01}));
    EXPECT_EQ(route, (std::vector<std::string>{"patch", "lobby"}));
}

TEST_F(PlayerData, EveryVipLevelFieldOpensTheLevelUpWithTheOldLevel) {
    std::vector<int> oldLevels;
    flow::hooks().setVipOldLevel.add([&](uint8_t level) { oldLevels.push_back(level); });
    player().set_VipLv(3);
    receive(bytes({10, 1, 1, 24, 3}));
    ASSERT_EQ(dialogsWaiting(), 1) << "even without a rise";
    // Removes the first dialog, so that the count of 1 after the next message can only mean a
    // newly opened one.
    ui::DialogMgr::Discard(ui::DialogMgr::waiting().front());
    receive(bytes({10, 1, 1, 24, 4}));
    EXPECT_EQ(dialogsWaiting(), 1);
    // The hook gets the level held before the field is applied. The second entry is 3 for the step
    // from 3 to 4; storing the new level first would make it 4.
    EXPECT_EQ(oldLevels, (std::vector<int>{3, 3}));
    EXPECT_EQ(player()._VipLv(), 4);
}

TEST_F(PlayerData, WaitingRewardsAreAskedForInAGameAndKeptInTheLobbyBeforeTheCourseEnds) {
    bool inGame = false;
    // Captured by reference, so changing inGame later changes the answer without connecting the
    // hook again.
    core::hooks().inSlotGame.connect([&] { return inGame; });
    receive(bytes({10, 1, 1, 12, 2}));
    EXPECT_EQ(player()._iWaitReward, 2);
    EXPECT_TRUE(sent.empty());
    inGame = true;
    receive(bytes({10, 1, 1, 12, 1}));
    // Only the message that came during a game sent a request; the one before it just stored its 2
    // on the player.
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{251, 12}}));
}

TEST_F(PlayerData, NicknameAndHeadResultsTakeTheOverlayDownAndReportTheirOutcome) {
    int renamed = 0;
    std::vector<int> heads;
    flow::hooks().setNewNickName.add([&] { ++renamed; });
    flow::hooks().setChangHeadNo.add([&](uint8_t head) { heads.push_back(head); });

    showOverlay();
    // After the sub-number comes the outcome: 1 is success, followed here by the new head, 9. 0 is
    // failure, followed by a three-byte error number.
    receive(bytes({10, 16, 1, 9}));
    EXPECT_FALSE(overlayShown());
    receive(bytes({10, 16, 0, 0x00, 0x00, 0x03}));
    // The failed change did not report a head.
    EXPECT_EQ(heads, std::vector<int>{9});

    showOverlay();
    receive(bytes({10, 8, 1}));
    EXPECT_TRUE(overlayShown()) << "the nickname's overlay stays half a second";
    frames(16);
    EXPECT_FALSE(overlayShown());
    receive(bytes({10, 8, 0, 0x00, 0x00, 0x07}));
    EXPECT_EQ(renamed, 1);
    // One box for each failure, in order: error 3 from the head change, then error 7 from the
    // nickname.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"The login was refused.", "No such mail."}));
}

}  // namespace
