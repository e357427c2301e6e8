// The server's notices to a signed-in client, played whole: a count-down to a restart shows its box over the lobby
// and leaves the player signed in; a login the server ends (the same guest signing in on another line) goes back to
// the login scene, shows why, and leaves a sign-in button that works.
#include <gtest/gtest.h>

#include <string>

#include "../../server/RawClient.h"
#include "app/Journey.h"
#include "app/PracticeServer.h"
#include "base/ByteArray.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "login/protocol/CLoginProtocol.h"
#include "login/scene/CLoginMainProcess.h"
#include "login/window/AccountSdk.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

using app::Journey;
using base::Bytes;
using Login::CLoginMainProcess;

/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 20000) {
    return game.until(done, limit / 30.0);
}

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "notice-" + name + ".png";
}

using app::signedIn;

bool inLobby() {
    return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow();
}

bool loginButtonUsable(Journey& game) {
    auto* button = game.client().world().find("LoginCanvas/DownGroup/BtnLogin");
    auto* control = button ? button->getComponent<engine::Button>() : nullptr;
    return control && control->interactable();
}

int portOf(const std::string& gateway) {
    return std::stoi(gateway.substr(gateway.rfind(':') + 1));
}

// Another device signing in as the stored guest: the login on the main service, then the lobby joined, which is
// when the server ends every older login of that player.
void signInElsewhere(RawClient& line, const base::ByteArray& login) {
    constexpr int kMain = 25'000;
    constexpr int kLobby = 25'001;
    auto join = [](int service) { return Bytes{31, uint8_t(service >> 8), uint8_t(service), 0, 0, 0, 60}; };
    Bytes data{30, uint8_t(kMain >> 8), uint8_t(kMain), 0, 1};
    data.insert(data.end(), login.bytes().begin(), login.bytes().end());
    line.hello();
    line.send(join(kMain));
    line.send(data);
    line.receive();  // the join's answer or the login's reply; the lobby may be joined either way
    line.send(join(kLobby));
}

}  // namespace

TEST(ServerNoticeJourney, ACountDownKeepsThePlayerInAndAnEndedLoginComesBackToAWorkingSignIn) {
    Journey game;
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20);
    // The test panel's device login keeps the guest's id and token in the settings, where the other line reads them.
    for (int i = 0; i < CLoginMainProcess::kTapsToTestPanel; ++i) game.press("BtnVersion");
    game.waitFor("BtnTestLogin").press("BtnTestLogin");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, signedIn));
    ASSERT_TRUE(frameUntil(game, inLobby));

    // The practice server never restarts: the count-down reaches the running main service as the line would bring it.
    flow::MyMainController::_myMainController()->mainService()->receive(base::ByteArray(Bytes{13, 0, 0, 0, 0, 90}));
    game.waitFor("BtnOk").frames(12).shot(shotPath("countdown"));
    EXPECT_EQ(game.text("Message/Content/Text"), "The server will restart in 1分. Please finish your spins.");
    game.press("BtnOk");
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UIMsgBox::IsShow(); }));
    EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby") << "a count-down that has not run out keeps the "
                                                                        "player in";

    RawClient elsewhere(portOf(game.server()->gateway()));
    signInElsewhere(elsewhere, Login::CLoginProtocol::deviceLoginMessage());
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() && ui::UIMsgBox::IsShow(); }));
    game.waitFor("BtnOk").frames(12).shot(shotPath("signed-out"));
    EXPECT_EQ(game.text("Message/Content/Text"), "You have been signed out. Please sign in again.");
    EXPECT_EQ(core::CSysSettingsMgr::LoadSettings().eAutoLogin(), core::EAutoLogin::NOT);
    game.press("BtnOk");
    ASSERT_TRUE(frameUntil(game, [&] { return loginButtonUsable(game); }));

    // Signing in again works, through whatever the account window offers.
    game.frames(10).press("BtnLogin");
    using Login::AccountSdk;
    ASSERT_TRUE(
        frameUntil(game, [] { return signedIn() || AccountSdk::instance().page() == AccountSdk::Page::Choose; }));
    if (!signedIn()) game.waitFor("BtnPlayNow").frames(8).press("BtnPlayNow");
    ASSERT_TRUE(frameUntil(game, signedIn));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}
