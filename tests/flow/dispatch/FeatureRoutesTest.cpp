// Where each feature message goes, at which read position, and what the routes do themselves.
#include <map>

#include "DispatchFixture.h"
#include "base/Callback.h"
#include "core/Hooks.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/util/CArrays.h"
#include "flow/Hooks.h"
#include "flow/dispatch/MainService.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/MsgQueueMgr.h"

using namespace dispatchtest;

namespace {

// Puts a recording listener on the feature hooks and feeds raw messages to a MainService, so that
// a test can compare which hooks fired, in what order and with what. An entry in `heard` has one
// of three forms: "name@position" for a hook given a reader, "name length" for one given the whole
// message, and the bare name for one without arguments. Tests that need a hook's real arguments
// add their own listener beside these.
class FeatureRoutes : public DispatchTest {
protected:
    FeatureRoutes() {
        core::CPlayerMgr::instance().m_iNoviceGuideLevel = 500;  // the course is finished
        flow::Hooks& h = flow::hooks();
        at(h.receiveInquiryData, "inquiry");
        at(h.receiveGetRewardData, "claim");
        at(h.setDailyMissionInit, "dailyInit");
        at(h.updateDailyMissionFlag, "dailyFlag");
        at(h.setDailyMissionGetReward, "dailyClaim");
        at(h.revActivitesDataAndOpenBanner, "festival");
        at(h.revGetPrizeData, "prize");
        at(h.revGameExperienceData214_11, "trial");
        at(h.revGameExperienceData214_12, "trialEnter");
        at(h.revFreeSpinData214_30, "freeSpin");
        at(h.revFreeSpinData214_31, "respin");
        at(h.revFreeSpinData214_32, "freeSpinRefresh");
        at(h.revEnterFreeSpin214_33, "freeSpinEnter");
        at(h.initWheelData, "wheel");
        at(h.revSpeedUpInfo, "speedUp");
        at(h.receiveBanner, "banner");
        at(h.revSignReward, "signIn");
        at(h.setDiamondSpinData, "diamondSpin");
        at(h.receiveMailCount, "mailCount");
        at(h.receivemMailListData, "mailList");
        at(h.receivePostData, "posts");
        at(h.receiveJackpotData, "jackpot");
        whole(h.snedToLotto, "lotto");
        whole(h.onRevFriendRank, "friendScores");
        whole(h.revFriendLevelData, "friendLevels");
        whole(h.handleRankData, "machineRanks");
        whole(h.receiveWorldRankData, "worldRank");
        whole(h.handleMachineData, "machineMode");
        whole(h.revSocialSystemData, "social");
        whole(h.revPlayerGiftSuccess, "gift");
        whole(h.revPatchSystemData, "pairing");
        whole(h.revDiamondSendResult, "diamondGift");
        plain(h.openWheel, "openWheel");
        plain(h.showLottoRewardEffect, "lottoEffect");
        plain(h.onMailGetReply, "mailReply");
        plain(h.sendCoinToDimandOK, "transferOk");
    }

    // Records where the reader stands when the hook fires, which shows how many leading bytes the
    // route has used. A receiver reads on from there, so a changed position would make it misread
    // its data. The name is captured by value because the listener outlives this call.
    void at(base::Event<base::ByteArray&>& event, std::string name) {
        event.add(
            [this, name](base::ByteArray& reader) { heard.push_back(name + "@" + std::to_string(reader.position())); });
    }
    // These hooks get the message unread, so the length stands in for a position: "lotto 3" means
    // that all three bytes, numbers included, were passed on.
    void whole(base::Event<const base::ByteArray&>& event, std::string name) {
        event.add([this, name](const base::ByteArray& m) { heard.push_back(name + " " + std::to_string(m.length())); });
    }
    void plain(base::Event<>& event, std::string name) {
        event.add([this, name] { heard.push_back(name); });
    }
    // Returns just what this one message caused, since the record is cleared first. The parked
    // count covers the whole service, so a message left parked by an earlier step would fail here
    // too.
    std::vector<std::string> route(const base::ByteArray& message) {
        heard.clear();
        service.receive(message);
        EXPECT_EQ(service.parkedCount(), 0u) << "feature messages are always handled";
        return heard;
    }

    flow::MainService service;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

// The first byte is the main number and the second the sub. Most readers arrive at 2, just past
// both; "prize@3" and "wheel@3" show that the result byte was read as well, and a position of 0
// that the receiver parses the numbers itself. An empty list means that the message is accepted
// without reaching a recorded hook. {18, 2, 0} reaches two hooks, and their order is part of the
// expectation.
TEST_F(FeatureRoutes, EachSubNumberReachesItsReceiverAtItsPosition) {
    struct Case {
        base::ByteArray message;
        Heard expected;
    } cases[] = {
        {bytes({14, 0, 0, 1, 2, 0, 0, 0, 9}), {"inquiry@2"}},
        {bytes({14, 10, 1}), {"dailyInit@2"}},
        {bytes({14, 11, 0, 4}), {"dailyFlag@2"}},
        {bytes({14, 12, 1, 0, 4}), {"dailyClaim@2"}},
        {bytes({14, 3}), {}},
        {bytes({214, 1, 0, 1}), {"festival@2"}},
        {bytes({214, 2, 1, 0, 0}), {"prize@3"}},
        {bytes({214, 11, 0}), {"trial@2"}},
        {bytes({214, 12, 1}), {"trialEnter@2"}},
        {bytes({214, 30, 1}), {"freeSpin@2"}},
        {bytes({214, 31, 1}), {"respin@2"}},
        {bytes({214, 32, 0}), {"freeSpinRefresh@2"}},
        {bytes({214, 33, 1}), {"freeSpinEnter@2"}},
        {bytes({214, 0}), {}},
        {bytes({251, 1, 1, 9}), {"wheel@3", "openWheel"}},
        {bytes({251, 1, 2}), {}},
        {bytes({251, 2, 1}), {"lotto 3"}},
        {bytes({251, 3, 1}), {"lottoEffect"}},
        {bytes({251, 10, 1}), {"speedUp@0"}},
        {bytes({251, 13, 1}), {"banner@0"}},
        {bytes({251, 15, 1}), {"signIn@2"}},
        {bytes({251, 21, 1}), {"diamondSpin@0"}},
        {bytes({252, 0, 0, 3}), {"mailCount@2"}},
        {bytes({252, 1, 0}), {"mailList@2"}},
        {bytes({252, 5, 1}), {"mailReply"}},
        {bytes({252, 11, 0}), {"posts@2"}},
        {bytes({252, 2}), {}},
        {bytes({253, 11, 0}), {"friendScores 3"}},
        {bytes({253, 12, 0}), {"friendLevels 3"}},
        {bytes({253, 17, 0}), {"machineRanks 3"}},
        {bytes({253, 99, 1}), {"jackpot@0"}},
        {bytes({253, 100, 1}), {"worldRank 3"}},
        {bytes({253, 150, 1}), {"worldRank 3"}},
        {bytes({253, 255, 1}), {"worldRank 3"}},
        {bytes({253, 98, 1}), {}},
        {bytes({17, 1, 0}), {"machineMode 3"}},
        {bytes({18, 2, 0}), {"social 3", "gift 3"}},
        {bytes({19, 4}), {"pairing 2"}},
        {bytes({2, 18, 1}), {"diamondGift 3"}},
        {bytes({2, 19, 1}), {"transferOk"}},
        {bytes({2, 5}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(route(c.message), c.expected) << c.message[0] << "," << c.message[1];
}

// Unlike the feature hooks, these return a bool that says whether a receiver took the message.
// With nothing connected the message is parked for another try; with a receiver that answers true
// it is done at once.
TEST_F(FeatureRoutes, ReceiversThatMayNotExistYetDecideWhetherTheirMessageIsParked) {
    // The two ticks empty the parking list before the next number, which is why the expected count
    // is 1 on each pass and does not grow.
    for (int main : {0, 1, 11, 12, 242}) {
        service.receive(bytes({main, 1}));
        EXPECT_EQ(service.parkedCount(), 1u) << "no receiver yet: " << main;
        service.graphicThreadTick();  // the tick it came on
        service.graphicThreadTick();  // the next one offers it again and drops it
    }
    std::vector<std::string> answered;
    auto answer = [&](std::string name) {
        return [&answered, name](const base::ByteArray&) {
            answered.push_back(name);
            return true;
        };
    };
    // Each answer adds its name, so the order of `answered` shows the routing: for main number 1,
    // subs 1 and 2 go to the login and sub 3 goes to the account binding.
    flow::Hooks& h = flow::hooks();
    h.onGetInstancePlayerID.connect(answer("guest"));
    h.onLoginSuccess.connect(answer("login"));
    h.onAccountBinding.connect(answer("binding"));
    h.onRevLobbyMapData.connect(answer("stages"));
    h.onRevFriendInfo.connect(answer("friends"));
    h.onRevChatRoomData.connect(answer("chat"));
    for (auto m :
         {bytes({0, 0}), bytes({1, 1}), bytes({1, 3}), bytes({1, 2}), bytes({11, 1}), bytes({12, 1}), bytes({242, 1})})
        service.receive(m);
    EXPECT_EQ(answered, (std::vector<std::string>{"guest", "login", "binding", "login", "stages", "friends", "chat"}));
    EXPECT_EQ(service.parkedCount(), 0u);
}

// The number is read with its high byte first, so 0x00, 0x2A is 42. The trophy count starts at 4
// and must end at 5, which also shows that the message cut short before it counted nothing.
TEST_F(FeatureRoutes, ACompletedAchievementIsCountedFromItsTwoByteNumber) {
    std::vector<int> completed;
    std::vector<std::pair<int, bool>> notices;
    flow::hooks().reviceCompleteAchievement.add([&](int n) { completed.push_back(n); });
    flow::hooks().updateMissionNotice.add([&](int page, bool on) { notices.emplace_back(page, on); });
    core::CPlayerMgr::instance().set_iCurrentTrophy(4);

    route(bytes({14, 1, 0x00}));
    EXPECT_TRUE(completed.empty()) << "too short for the number";
    route(bytes({14, 1, 0x00, 0x2A}));
    EXPECT_EQ(completed, std::vector<int>{42});
    EXPECT_EQ(core::CPlayerMgr::instance()._iCurrentTrophy(), 5);
    EXPECT_EQ(notices, (std::vector<std::pair<int, bool>>{{1, true}}));
}

// After a result of 0 come three bytes with a message number, so 0, 0, 0, 7 is a refusal that says
// "No such mail." A route that returned without taking the overlay down would leave the player
// behind the spinner, so ignored and shortened replies are covered too.
TEST_F(FeatureRoutes, RepliesThatEndAWaitTakeTheOverlayDown) {
    struct Case {
        base::ByteArray message;
        Heard expected;
        bool overlayAfter;
    } cases[] = {
        {bytes({14, 0, 0, 1}), {}, false},  // too short to fill the achievement page
        {bytes({14, 2, 0, 0, 0, 7}), {}, false},
        {bytes({14, 2, 1, 0, 9, 1, 0}), {"claim@2"}, true},  // the claim waits behind the spinner again
        {bytes({14, 12, 0, 0, 0, 7}), {}, false},
        {bytes({251, 1, 0, 0, 0, 7}), {}, false},
        {bytes({251, 1, 2}), {}, false},  // a wheel result the client has no use for
        {bytes({251, 3, 0}), {}, false},
        {bytes({252, 5, 0, 0, 0, 7}), {}, false},
        {bytes({2, 19, 0, 0, 0, 7}), {}, false},
        {bytes({214, 2, 0}), {}, false},
        // Cut before its sub: no request can be named and none may hold the screen; the counts are asked again.
        {bytes({252}), {"mailCount@1"}, false},
        {bytes({253}), {}, false},
    };
    for (const Case& c : cases) {
        // The overlay is raised anew for each case, because most of the replies take it down.
        showOverlay();
        const std::string name = core::CArrays::ToString(c.message.bytes());
        EXPECT_EQ(route(c.message), c.expected) << name;
        EXPECT_EQ(overlayShown(), c.overlayAfter) << name;
    }
    // Five of the cases refuse with message 7, yet a single box waits at the end.
    EXPECT_EQ(boxes(), std::vector<std::string>{"No such mail."}) << "one box per text";
}

// The lone main number is passed on whole, hence a length of 1. A bare 252 in the test above goes
// to the mail count instead.
TEST_F(FeatureRoutes, ABonusReplyCutToItsMainNumberGoesToTheLotto) {
    EXPECT_EQ(route(bytes({251})), Heard{"lotto 1"}) << "its draw may be waiting for it";
}

// Without a readable result the client cannot tell a refusal from a payment. It therefore shows no
// box and sends the request {10, 255}, once for each reply.
TEST_F(FeatureRoutes, AClaimWhoseResultCannotBeReadEndsTheWaitAndAsksForTheCounts) {
    // The mailbox's, the trophies' and the daily missions' claims, cut before their result or with one out of range.
    for (const base::ByteArray& reply :
         {bytes({252, 5}), bytes({252, 5, 0xFF, 0xFF}), bytes({252, 5, 0x7F}), bytes({14, 2}),
          bytes({14, 2, 0x80, 0x80, 0x80, 0x80}), bytes({14, 12}), bytes({14, 12, 0xFF, 0xFF, 0xFF})}) {
        // Reading reply[1] relies on each reply in the list having at least two bytes.
        const std::string what = std::to_string(reply[0]) + "," + std::to_string(reply[1]) + " of " +
                                 std::to_string(reply.length()) + " bytes";
        showOverlay();
        // Cleared in each pass so that the comparison below proves exactly one request for this
        // reply.
        sent.clear();
        EXPECT_EQ(route(reply), Heard{}) << what;
        EXPECT_FALSE(overlayShown()) << what;
        EXPECT_EQ(sent, std::vector<base::Bytes>{base::Bytes({10, 255})}) << what << ": it may have been paid";
    }
    EXPECT_TRUE(boxes().empty()) << "no refusal was said";
}

// The reply is the start of {14, 2, 1, 0, 9, 1, 0}, which reaches the claim hook in the test of
// the overlay. Without its last two bytes the hook must stay silent, the wait must end and the
// counts must be asked for.
TEST_F(FeatureRoutes, APaidTrophyClaimCutShortAfterItsResultAsksForTheCounts) {
    // The server paid before it answered; the reply names no trophy to show.
    showOverlay();
    EXPECT_EQ(route(bytes({14, 2, 1, 0, 9})), Heard{});
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(sent, std::vector<base::Bytes>{base::Bytes({10, 255})});
}

// Sub 11 shows a box by its result byte: 0 brings a message number, here 0x65 = 101, and 1 brings
// "Done!". The result 2 adds no box, so two remain for three replies.
TEST_F(FeatureRoutes, ResultRepliesShowTheirMessages) {
    route(bytes({251, 11, 0, 0x00, 0x00, 0x65}));
    route(bytes({251, 11, 1}));
    route(bytes({251, 11, 2}));
    EXPECT_EQ(boxes(), (std::vector<std::string>{"The wheel is not ready.", "Done!"}));
}

// On a result of 1 the next three bytes are the allowance, high byte first: 0x00, 0x01, 0x00 is
// 256. On 0 they are a message number, here 7, and neither the allowance nor the page hook may
// fire again.
TEST_F(FeatureRoutes, TheTransferAllowanceOpensTheTransferPage) {
    std::vector<uint32_t> allowance;
    std::vector<bool> pages;
    flow::hooks().setTransferAllowance.add([&](uint32_t v) { allowance.push_back(v); });
    flow::hooks().openTransferPage.add([&](bool on) { pages.push_back(on); });
    route(bytes({2, 20, 1, 0x00, 0x01, 0x00}));
    route(bytes({2, 20, 0, 0x00, 0x00, 0x07}));
    EXPECT_EQ(allowance, std::vector<uint32_t>{256});
    EXPECT_EQ(pages, std::vector<bool>{true});
    EXPECT_EQ(boxes(), std::vector<std::string>{"No such mail."});
}

TEST_F(FeatureRoutes, FestivalRepliesWaitForTheEndOfTheCourseAndARefusedPrizeUnlocksTheMap) {
    int locks = 0, unlocks = 0;
    base::Lifetime map;
    // The second callback counts unlocks of the map. The scene change below puts the dialog
    // manager on the lobby map before the first refused prize arrives.
    ui::DialogMgr::RegisterScreenCtrl(base::Callback<>(map, [&] { ++locks; }),
                                      base::Callback<>(map, [&] { ++unlocks; }),
                                      [](bool& rolling) { rolling = false; });
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::LOBBYMAP);
    ui::DialogMgr::FinishChangingScene();
    route(bytes({214, 2, 0}));
    EXPECT_EQ(unlocks, 1);

    // Below the end of the course, subs 1 and 2 are dropped whole: the hook stays silent and the
    // unlock count keeps its value of 1.
    core::CPlayerMgr::instance().m_iNoviceGuideLevel = 3;
    EXPECT_EQ(route(bytes({214, 1, 0, 1})), Heard{});
    EXPECT_EQ(route(bytes({214, 2, 0})), Heard{});
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(route(bytes({214, 30, 1})), Heard{"freeSpin@2"}) << "the other events do not wait";
    // The registered callbacks refer to this test's local counters, so they are removed before
    // those go out of scope.
    ui::DialogMgr::UnregisterAllEvent();
}

TEST_F(FeatureRoutes, ABigWinNoticeFollowsThePlayersSwitch) {
    std::vector<std::string> notices;
    flow::hooks().addBigWinNotice.add([&](std::string text, std::string account, std::vector<uint8_t> head) {
        notices.push_back(text + "|" + account + "|" + std::to_string(head[0]) + "," + std::to_string(head[1]));
    });
    // The three bytes after the sub are the message number: 0x0B * 256 + 0xB9 = 2816 + 185 = 3001,
    // whose text is "{0} won {1}!".
    base::ByteArray message(base::Bytes{253, 2, 0x00, 0x0B, 0xB9});  // message 3001
    message.writeS("1@77", true);
    // The comma separates the arguments of the text, so "Bo" fills {0} and 25000 fills {1}. The
    // two single bytes written next are the head that the notice carries as "5,1".
    message.writeS("Bo,25000", true);
    message.writeI(5, 1);
    message.writeI(1, 1);
    core::CSysSettingsMgr& settings = core::CGameMgr::_instacne()._sysSettingMgr();

    settings._BigWinPush(false);
    // Both runs get a new array made from the same bytes, so neither depends on where the writes
    // or the other run left the position.
    route(base::ByteArray(message.bytes()));
    EXPECT_TRUE(notices.empty());
    settings._BigWinPush(true);
    route(base::ByteArray(message.bytes()));
    EXPECT_EQ(notices, std::vector<std::string>{"Bo won 25,000!|1@77|5,1"}) << "amounts grouped as the toolbar's";
}

/// A waiting-reward reply [251, 12, kind, rewards, 3 bytes, text, rewards still waiting].
base::ByteArray rewardReply(int kind, int waiting) {
    // After the reward count of 2 come two entries of five bytes, a type and a four-byte amount
    // with the high byte first. Type 2 with 30 is read as 30 diamonds, and type 0 with 0x2710 as
    // 10,000 of the world money.
    base::ByteArray m(base::Bytes{251, 12, static_cast<uint8_t>(kind), 2, 2, 0, 0, 0, 30, 0, 0, 0, 0x27, 0x10});
    m.writeI(0, 3);
    m.writeS("", true);
    m.writeI(waiting, 1);
    return base::ByteArray(m.bytes());
}

// Adds the real request queue to the recording fixture. Two requests are queued: {251, 12} goes
// out at once and {251, 15} is held until the first is ended. The tests can therefore see the end
// of the waiting-reward request by {251, 15} turning up in `sent`. The number of packages sent
// counts requests that are out and not yet ended, so it stays at 1 when one replaces the other.
class WaitingReward : public FeatureRoutes {
protected:
    WaitingReward() {
        core::hooks().courseFinished.connect([] { return true; });
        core::hooks().queueMessage.add([](base::Bytes m) {
            ui::MsgQueueMgr::SendMessage(std::move(m), nullptr, nullptr, ui::EExcutedScene::All);
        });
        ui::MsgQueueMgr::SendMessage({251, 12}, nullptr, nullptr, ui::EExcutedScene::All);
        ui::MsgQueueMgr::SendMessage({251, 15}, nullptr, nullptr, ui::EExcutedScene::All);
    }
    static size_t packagesSent() { return ui::MsgQueueMgr::_instacne().sent(); }
};

// Kind 1 opens no box here, so no later click could end the request and the reply itself has to.
// The last byte, 3, is kept as the number of rewards still waiting.
TEST_F(WaitingReward, AReplyThatOpensNoBoxEndsItsRequestSoTheNextCanGo) {
    route(rewardReply(1, 3));
    EXPECT_EQ(core::CPlayerMgr::instance()._iWaitReward, 3);
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{251, 12}, {251, 15}}));
    EXPECT_EQ(packagesSent(), 1u) << "the sign-in's request now waits for its own view";

    // By now {251, 15} is the request that is out. Had this late reply ended it, the count would
    // fall to 0.
    route(rewardReply(1, 0));
    EXPECT_EQ(packagesSent(), 1u) << "only a waiting-reward request is ended by a waiting-reward reply";
}

TEST_F(WaitingReward, AMissionPassRewardInTheLobbyOpensTheBoxWhoseEndAsksForTheNext) {
    std::vector<flow::SRewardItem> shown;
    std::function<void()> washEnd;
    // The end callback is kept and not called, which stands for a reward box still on the screen.
    // The request must stay open until it runs.
    flow::hooks().showRewardBox.add([&](std::vector<flow::SRewardItem> items, std::function<void()> end) {
        shown = items;
        washEnd = end;
    });
    route(rewardReply(2, 1));
    EXPECT_EQ(shown, (std::vector<flow::SRewardItem>{{flow::ERewardType::DIAMOND, 30},
                                                     {flow::ERewardType::WORLD_MONEY, 10'000}}));
    EXPECT_EQ(packagesSent(), 1u);
    EXPECT_EQ(sent.size(), 1u) << "the box is still counting";
    // Running the callback ends the request and lets {251, 15} go. The waiting count drops from 1
    // to 0 as the next reward is asked for, though no second {251, 12} is in `sent` yet.
    washEnd();
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{251, 12}, {251, 15}}));
    EXPECT_EQ(core::CPlayerMgr::instance()._iWaitReward, 0) << "the next waiting reward was asked for";
}

// With a slot game open, the same kind of reply goes to the mission's hook instead of the box.
// There is no box to wait for, so the request ends with the reply.
TEST_F(WaitingReward, AMissionPassRewardInAGameGoesToTheMissionAndEndsTheRequest) {
    core::hooks().inSlotGame.connect([] { return true; });
    std::vector<flow::SRewardItem> kept;
    flow::hooks().revMissionPassReward.add([&](std::vector<flow::SRewardItem> items) { kept = items; });
    route(rewardReply(2, 0));
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(sent.back(), (base::Bytes{251, 15}));
}

// The refusal with message 7 shows a box, and the request stays open until its OK event runs.
// Ending it on arrival would send the next request while the box is still up.
TEST_F(WaitingReward, ARefusalEndsTheRequestWithItsOkOrAtOnceWhenItShowsNothing) {
    route(bytes({251, 12, 0, 0x00, 0x00, 0x07}));
    EXPECT_EQ(packagesSent(), 1u);
    EXPECT_EQ(sent.size(), 1u);
    box("No such mail.")->_SMsgBoxInfo().m_OkEvent();
    EXPECT_EQ(sent.back(), (base::Bytes{251, 15}));

    // The queue is rebuilt because {251, 15} is still out. With {251, 12} alone in it, ending that
    // request brings the count to 0.
    ui::MsgQueueMgr::doDestroy();
    ui::MsgQueueMgr::SendMessage({251, 12}, nullptr, nullptr, ui::EExcutedScene::All);
    // One byte after the result is too short for the three-byte message number, so there is no box
    // whose OK could end the request.
    route(bytes({251, 12, 0, 0x07}));
    EXPECT_EQ(packagesSent(), 0u);
}

}  // namespace
