// The social page in the real client against the practice server: a made-up player's friend request answered from
// the request tab, the new friend in the friend list, and a suggested player invited from the players' tab; and the
// world ranking opened from the jackpot panel; and a day of the pairing: the profile picked on the wheels, the switch
// on, today's partner, the five questions and the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FreshRun.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "social/friends/CFriendsMgr.h"
#include "social/pairing/PatchData.h"
#include "social/pairing/RevPatchData.h"
#include "social/ranking/CWorldRankMgr.h"
#include "social/ranking/JPMgr.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using app::Journey;
using Social::CFriendsMgr;

constexpr double kBundleSeconds = 120;
constexpr const char* kRequests = "Window/Pages/Requests/Scroll/Viewport/Content/";
constexpr const char* kFriends = "Window/Pages/Friends/Scroll/Viewport/Content/";
constexpr const char* kPlayers = "Window/Pages/Players/Scroll/Viewport/Content/";
constexpr const char* kOk = "UIMsgBox(Clone)/Body/Ok/BtnOk";
constexpr const char* kYes = "UIMsgBox(Clone)/Body/OkCancel/BtnOk";

bool signedIn() {
    const Login::CLoginMainProcess* scene = Login::CLoginMainProcess::m_logMainProcess();
    return scene && const_cast<Login::CLoginMainProcess*>(scene)->protocol().lobbyNumber() == 1;
}

class SocialJourney : public FreshRun {};

TEST_F(SocialJourney, ARequestIsAcceptedAndASuggestedPlayerInvitedFromTheSocialPage) {
    std::ofstream(home / "config" / "settings.ini") << "practice-friend-request = 2\n";
    Journey game(options());
    ASSERT_TRUE(guestSignsIn(game, signedIn));
    game.readyFor("downBarDynamic/BtnFriends", kBundleSeconds);
    ASSERT_TRUE(game.until([] { return !CFriendsMgr::getBeInviteList().empty(); }, 60)) << "the made-up request";
    ASSERT_TRUE(game.until(
        [] { return Lobby::CLobbyToolbarPingingTipMgr::getToolBarUpTip(Lobby::E_LOBBY_PINYING::FRIEND_REUEST); }, 10));

    game.press("downBarDynamic/BtnFriends").readyFor("Window/Tabs/TabRequests", 30);
    EXPECT_TRUE(game.driver().run("wait Window/Tabs/TabRequests/Dot 1").ok);
    game.waitFor("Window/Pages/Friends/Scroll/Viewport/NoData", 10);  // no friends yet
    game.press("Window/Tabs/TabRequests").readyFor(std::string(kRequests) + "0/BtnOk", 10);
    const std::string asked = CFriendsMgr::getBeInviteList().begin()->first;
    game.press(std::string(kRequests) + "0/BtnOk");
    ASSERT_TRUE(game.until([&] { return CFriendsMgr::getFriendList().contains(asked); }, 20));
    game.readyFor(kOk, 20).press(kOk).frames(20);  // "You are now friends!"
    game.press("Window/Tabs/TabFriends").readyFor(std::string(kFriends) + "0/friendItem_0/BtnHead", 10);

    game.press("Window/Tabs/TabPlayers").readyFor(std::string(kPlayers) + "0/Item_0/BtnAdd", 30);
    const size_t invited = CFriendsMgr::getInviteList().size();
    game.press(std::string(kPlayers) + "0/Item_0/BtnAdd");
    ASSERT_TRUE(game.until([&] { return CFriendsMgr::getInviteList().size() == invited + 1; }, 20));
    game.press("Window/Tabs/TabRequests").readyFor(std::string(kRequests) + "0/BtnCancel", 10);
    game.press("Window/BtnClose").frames(30);
    EXPECT_FALSE(game.driver().run("wait Window/Tabs/TabRequests 1").ok) << "closed";
}

TEST_F(SocialJourney, TheJackpotPanelCountsThePoolsAndItsTrophyOpensTheRanking) {
    Journey game(options());
    ASSERT_TRUE(guestSignsIn(game, signedIn));
    game.readyFor("upBar/Banner/Title/BtnWorldRank", kBundleSeconds);
    ASSERT_TRUE(game.until(
        [] {
            const Social::JPMgr& jackpots = Social::JPMgr::_instance();
            return jackpots.data() && jackpots.data()->m_JPMoneyData;
        },
        30))
        << "the pools pushed soon after the sign-in";

    game.press("upBar/Banner/Title/BtnWorldRank").readyFor("Window/Top/Card1/BtnHead", 30);
    EXPECT_TRUE(Social::CWorldRankMgr::_instance().bIsShowRank());
    EXPECT_TRUE(game.driver().run("wait Window/List/Scroll/Viewport/Content/0/Name 5").ok) << "the fourth player";
    game.press("Window/Tabs/TabThisWeek/Toggle");
    EXPECT_EQ(Social::CWorldRankMgr::_instance().m_iType, 2);
    ASSERT_TRUE(game.until([] { return bool(Social::CWorldRankMgr::_instance().data().m_ThisWeekData); }, 10))
        << "this week's page came";
    game.press("Window/BtnClose").frames(30);
    EXPECT_FALSE(Social::CWorldRankMgr::_instance().bIsShowRank());
    game.readyFor("upBar/Banner/Title/BtnWorldRank", 10);  // the lobby's bar again
}

TEST_F(SocialJourney, APlayerSetsAPairingProfileAnswersTodaysQuestionsAndSeesTheMatch) {
    std::ofstream(home / "config" / "settings.ini") << "practice-pairing-seconds = 20\n";
    Journey game(options());
    ASSERT_TRUE(guestSignsIn(game, signedIn));
    game.readyFor("downBarDynamic/BtnFriends", kBundleSeconds);

    const std::string page = "Window/Pages/Pairing/";
    const std::string me = page + "Body/Me/";
    game.press("downBarDynamic/BtnFriends").readyFor("Window/Tabs/TabPairing", 30);
    game.press("Window/Tabs/TabPairing").readyFor(me + "Row0/Choose/BtnSex", 20);
    EXPECT_TRUE(game.driver().run("wait " + page + "Body/Right/States/S4 1").ok) << "no profile yet";
    game.press(me + "Row0/Choose/BtnSex").readyFor(page + "SexMenu/Panel/BtnOK", 5).frames(10);
    game.press(page + "SexMenu/Panel/BtnOK").readyFor(kYes, 10).press(kYes).frames(20);
    game.press(me + "Row2/BtnStar").readyFor(page + "StarMenu/Panel/BtnOK", 5).frames(10);
    game.press(page + "StarMenu/Panel/BtnOK").frames(20);
    game.press(me + "Row1/Choose/BtnBirth").readyFor(page + "BirthMenu/Panel/BtnOK", 5).frames(20);
    game.press(page + "BirthMenu/Panel/BtnOK").readyFor(kYes, 10).press(kYes);
    ASSERT_TRUE(game.until([] { return PatchSystem::PatchData::Instance().m_PlayerIntro != nullptr; }, 10));
    EXPECT_EQ(PatchSystem::PatchData::Instance().m_PlayerIntro->Birthday / 10000, 2000u);
    game.frames(30).readyFor(page + "Body/Right/BtnSwitch", 10).press(page + "Body/Right/BtnSwitch").frames(10);

    // The next pairing day pairs the player, who hears of it; the page opened again shows the partner.
    ASSERT_TRUE(game.until([] { return PatchSystem::RevPatchData::Instance().PatchTip(); }, 60)) << "paired";
    game.press("Window/BtnClose").frames(30);
    game.press("downBarDynamic/BtnFriends").readyFor("Window/Tabs/TabPairing", 30);
    game.press("Window/Tabs/TabPairing").readyFor(page + "Body/Right/Partner/BtnAnswer", 20);
    // The questions stand side by side: the first three on the screen, the last two once the list is dragged.
    const std::string list = page + "Answer/List/Viewport/Content/";
    game.press(page + "Body/Right/Partner/BtnAnswer").readyFor(list + "0/A0", 10);
    for (const char* choice : {"0/A0", "1/A2", "2/A1"}) game.press(list + choice);
    game.drag(page + "Answer/List", -900, 0).frames(40);
    for (const char* choice : {"3/A0", "4/A2"}) game.press(list + choice);
    game.press(page + "Answer/BtnSend").frames(30);
    // The answers reach the server before anything the page asks when it opens again; the partner's card, filled
    // anew with both answers in, opens the result.
    game.press("Window/BtnClose").frames(30);
    game.press("downBarDynamic/BtnFriends").readyFor("Window/Tabs/TabPairing", 30);
    game.press("Window/Tabs/TabPairing").readyFor(page + "Result/BtnClose", 20).frames(120);
    // The partner's answers came with the result: the match is 20 for each answer both gave.
    const auto& held = PatchSystem::PatchData::Instance().m_QuestionResultInfo;
    ASSERT_TRUE(held);
    const auto mine = PatchSystem::PatchData::GetAnswer(held->sMyAnswer);
    const auto theirs = PatchSystem::PatchData::GetAnswer(held->sPairAnswer);
    EXPECT_EQ(held->sMyAnswer, "1,3,2,1,3");
    int agreeing = 0;
    for (int i = 0; i < 5; ++i) agreeing += mine[i] == theirs[i];
    EXPECT_EQ(game.text(page + "Result/Value"), std::to_string(20 * agreeing) + "%");
    game.press(page + "Result/BtnClose").frames(10).press("Window/BtnClose").frames(30);
}

}  // namespace
