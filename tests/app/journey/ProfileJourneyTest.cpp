// The own profile and the diamond gift in the real client against a practice server whose new players hold
// diamonds: a new nickname is refused by the field's own rules, then paid for and shown on the open profile; a VIP
// player befriends the welcome mail's sender and gives them diamonds with the fee on top.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Journey.h"
#include "app/PracticeServer.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "social/friends/CFriendsMgr.h"
#include "social/profile/COtherPlayerData.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace {

namespace fs = std::filesystem;
using app::Journey;

constexpr double kBundleSeconds = 120;
constexpr const char* kCard = "Window/Pages/Info/Card/";
constexpr uint32_t kStartDiamonds = 50;
constexpr uint32_t kNicknamePrice = 20;  // the game settings' price of a new nickname

using app::signedIn;

class ProfileJourney : public ::testing::Test {
protected:
    ProfileJourney() {
        ui::DialogMgr::DoDestroy();
        core::CBlackBoardMode::doDestroy();
        LobbyMap::MapMgr::doDestroy();
        LobbyMap::MapInfoMgr::resetClassValues();
        LobbyMap::GameUnitManager::doDestroy();
    }
    /// The practice server, with more of its options.
    void startServer(std::vector<std::string> more = {}) {
        const char* bin = std::getenv("MARLOWEN_BIN");
        std::string error;
        std::vector<std::string> arguments = {"--no-banners", "--no-sign-in", "--start-diamonds",
                                              std::to_string(kStartDiamonds)};
        arguments.insert(arguments.end(), more.begin(), more.end());
        m_server = Journey::startServer({.program = fs::path(bin ? bin : ".") / "marlowen-server",
                                         .data = m_folder.path() / "server",
                                         .host = app::defaultPackedDir() / "host",
                                         .extraArguments = arguments},
                                        &error);
        ASSERT_NE(m_server, nullptr) << error;
    }
    Journey::Options options() const {
        Journey::Options o;
        o.client.home = m_home.path();
        o.client.gateways = {m_server->gateway()};
        o.client.assets = m_server->assets();
        o.client.accounts = m_server->accounts();
        return o;
    }
    static void signIn(Journey& game) {
        ASSERT_TRUE(game.until([] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }, 100));
        game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
        game.waitFor("BtnAccept").frames(12).press("BtnAccept");
        ASSERT_TRUE(game.until(signedIn, 100));
    }
    static void toProfile(Journey& game) {
        signIn(game);
        game.readyFor("upBar/BtnPlayerInfo", kBundleSeconds).press("upBar/BtnPlayerInfo");
        game.readyFor(std::string(kCard) + "BtnNickName", kBundleSeconds);
    }

    const testkit::TempDir m_folder;
    const testkit::TempDir m_home;
    std::shared_ptr<app::PracticeServer> m_server;
};

}  // namespace

TEST_F(ProfileJourney, ANewNicknameIsCheckedThenPaidForAndShownOnTheOpenProfile) {
    startServer();
    Journey game(options());
    toProfile(game);
    const std::string before = core::CPlayerMgr::instance()._sNickName();
    ASSERT_EQ(game.text(std::string(kCard) + "NickName"), before);

    game.press(std::string(kCard) + "BtnNickName").readyFor("Window/BtnCancel", kBundleSeconds);
    // The field opens with the focus. A name the field's rules refuse gives way to the old one with the reason,
    // and nothing is sent.
    game.key("end");
    for (size_t i = 0; i < before.size(); ++i) game.key("backspace");
    game.type("lucky_fox").key("return").readyFor("Ok/BtnOk", 10);
    EXPECT_EQ(game.text("Window/Field/Input"), before);
    game.press("Ok/BtnOk").frames(8);

    game.press("Window/Field/Input").key("end");
    for (size_t i = 0; i < before.size(); ++i) game.key("backspace");
    // The press on OK ends the edit before it clicks, so the new name is checked, trimmed and sent in one go.
    game.type("  Lucky Fox  ").frames(2).press("Window/BtnOk");
    ASSERT_TRUE(game.until([] { return core::CPlayerMgr::instance()._sNickName() == "Lucky Fox"; }, 30));
    // The new name and the balance come with the player data that follows the answer.
    ASSERT_TRUE(
        game.until([] { return core::CPlayerMgr::instance()._iGamePoint() == kStartDiamonds - kNicknamePrice; }, 30));
    game.frames(10);
    EXPECT_FALSE(ui::UILoading::IsShow());
    EXPECT_EQ(game.text(std::string(kCard) + "NickName"), "Lucky Fox");
    EXPECT_TRUE(game.loggedErrors().empty());
}

TEST_F(ProfileJourney, AVipPlayerBefriendsTheMailsSenderAndGivesThemDiamondsWithTheFeeOnTop) {
    startServer({"--vip-level", "3"});
    Journey game(options());
    signIn(game);
    game.waitFor("previplevelup/Body/Show/New", kBundleSeconds).frames(80).press("previplevelup/Back");
    // The welcome mail from a made-up VIP player: its head opens their page.
    game.readyFor("downBarDynamic/BtnMail", kBundleSeconds).press("downBarDynamic/BtnMail");
    constexpr const char* kSenderHead = "GuiderFrame/RewardscrollPanel/contectItem/1/BtnHead";
    game.readyFor(kSenderHead, kBundleSeconds).press(kSenderHead);
    game.readyFor("Profile/Buttons/BtnAddFriend", kBundleSeconds);
    const std::string friendId = Social::COtherPlayerData::clickedId();
    game.press("Profile/Buttons/BtnAddFriend");
    ASSERT_TRUE(game.until(
        [&] { return Social::CFriendsMgr::getFriendStatus(friendId) == Public::E_FRIEND_INFO_TYPE::TYPE_FRIEND; }, 120))
        << "the made-up player accepts a few seconds later";

    game.readyFor("Window/Tabs/TabGift", 30).press("Window/Tabs/TabGift").frames(20);
    game.press("Window/Pages/Gift/Amount").type("25").key("return").frames(5);
    const auto shown = [&](const char* path) {
        return game.client().world().find(path)->getComponent<UITools::UIModifiedCharGenerator>()->_sWords();
    };
    EXPECT_EQ(shown("Window/Pages/Gift/Fee/Value"), "2") << "8 % of 25 rounded up";
    EXPECT_EQ(shown("Window/Pages/Gift/Total/Value"), "27");
    game.press("Window/Pages/Gift/BtnGive").readyFor("OkCancel/BtnOk", 20).press("OkCancel/BtnOk");
    game.readyFor("Ok/BtnOk", 30);
    ASSERT_TRUE(game.until([] { return core::CPlayerMgr::instance()._iGamePoint() == kStartDiamonds - 27; }, 30))
        << "the new balance comes with the player data asked for after the answer";
    game.press("Ok/BtnOk").frames(10);
    EXPECT_EQ(game.text("Window/Pages/Gift/Amount"), "0") << "the accepted gift clears the field";
    EXPECT_TRUE(game.loggedErrors().empty());
}

TEST_F(ProfileJourney, AnotherFreeHeadIsChosenConfirmedByTheServerAndShownOnTheProfile) {
    startServer();
    Journey game(options());
    toProfile(game);
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    const uint8_t before = player._byteHeadNo();
    game.press(std::string(kCard) + "BtnHead").readyFor("preplayerheadreplacement/Window/BtnCancel", kBundleSeconds);
    // The first row's heads are free; the one after the own head is another.
    const std::string other = "Window/List/Content/0/" + std::to_string(before == 0 ? 1 : 0);
    game.frames(20).press(other).frames(5).press("preplayerheadreplacement/Window/BtnConfirm");
    ASSERT_TRUE(game.until([&] { return player._byteHeadNo() != before; }, 30)) << "the server's answer changes it";
    ASSERT_TRUE(game.until([&] { return !game.client().world().find("preplayerheadreplacement"); }, 10))
        << "its yes closes the dialog";
    game.frames(10);
    EXPECT_FALSE(ui::UILoading::IsShow());
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}
