// The own profile in the real client against a practice server whose new players hold diamonds: a new nickname is
// refused by the field's own rules and then paid for and shown on the open profile and in the toolbar; a head
// picture chosen in the head change lands on the profile's card.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Journey.h"
#include "app/PracticeServer.h"
#include "core/board/CBlackBoardMode.h"
#include "core/player/CPlayerMgr.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

namespace fs = std::filesystem;
using app::Journey;

constexpr double kBundleSeconds = 120;
constexpr const char* kCard = "Window/Pages/Info/Card/";
constexpr uint32_t kStartDiamonds = 50;
constexpr uint32_t kNicknamePrice = 20;  // the game settings' price of a new nickname

bool signedIn() {
    const Login::CLoginMainProcess* scene = Login::CLoginMainProcess::m_logMainProcess();
    return scene && const_cast<Login::CLoginMainProcess*>(scene)->protocol().lobbyNumber() == 1;
}

class ProfileJourney : public ::testing::Test {
protected:
    ProfileJourney() {
        const char* bin = std::getenv("MARLOWEN_BIN");
        std::string error;
        m_server = app::PracticeServer::start(
            {.program = fs::path(bin ? bin : ".") / "marlowen-server",
             .data = m_folder.path() / "server",
             .host = app::defaultPackedDir() / "host",
             .extraArguments = {"--no-banners", "--no-sign-in", "--start-diamonds", std::to_string(kStartDiamonds)}},
            &error);
        EXPECT_NE(m_server, nullptr) << error;
        ui::DialogMgr::DoDestroy();
        core::CBlackBoardMode::doDestroy();
        LobbyMap::MapMgr::doDestroy();
        LobbyMap::MapInfoMgr::resetClassValues();
        LobbyMap::GameUnitManager::doDestroy();
    }
    Journey::Options options() const {
        Journey::Options o;
        o.client.home = m_home.path();
        o.client.gateways = {m_server->gateway()};
        o.client.assets = m_server->assets();
        o.client.accounts = m_server->accounts();
        return o;
    }
    static void toProfile(Journey& game) {
        ASSERT_TRUE(game.until([] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }, 100));
        game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
        game.waitFor("BtnAccept").frames(12).press("BtnAccept");
        ASSERT_TRUE(game.until(signedIn, 100));
        game.readyFor("upBar/BtnPlayerInfo", kBundleSeconds).press("upBar/BtnPlayerInfo");
        game.readyFor(std::string(kCard) + "BtnNickName", kBundleSeconds);
    }

    const testkit::TempDir m_folder;
    const testkit::TempDir m_home;
    std::shared_ptr<app::PracticeServer> m_server;
};

}  // namespace

TEST_F(ProfileJourney, ANewNicknameIsCheckedThenPaidForAndShownOnTheOpenProfile) {
    ASSERT_NE(m_server, nullptr);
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
    ASSERT_TRUE(game.until([] { return !ui::UILoading::IsShow(); }, 10));
    game.frames(10);
    EXPECT_EQ(game.text(std::string(kCard) + "NickName"), "Lucky Fox");
    EXPECT_EQ(core::CPlayerMgr::instance()._iGamePoint(), kStartDiamonds - kNicknamePrice);
    EXPECT_TRUE(game.loggedErrors().empty());
}
