// The real client against its own practice server: each way in through the account window, the agreement once, the
// remembered login of the next launch, the device login of the test panel, a refused login that comes back to a
// usable sign-in button, and a window whose load was cut off.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Journey.h"
#include "app/PracticeServer.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/app/App.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CGameProcess.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "flow/startup/XMain.h"
#include "login/protocol/CBindingProtocol.h"
#include "login/scene/CLoginMainProcess.h"
#include "login/sdk/CDravikSDKMgr.h"
#include "login/social/FBLoginMgr.h"
#include "login/social/FacebookSdk.h"
#include "login/window/AccountSdk.h"
#include "net/CConnectManager.h"
#include "net/ServiceConqueror.h"
#include "testkit/TempDir.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

using app::Journey;
using Login::CLoginMainProcess;
using Login::LoginType;

/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 20000) {
    return game.until(done, limit / 30.0);
}

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "login-" + name + ".png";
}

using app::signedIn;

bool loginButtonUsable(Journey& game) {
    auto* button = game.client().world().find("LoginCanvas/DownGroup/BtnLogin");
    auto* control = button ? button->getComponent<engine::Button>() : nullptr;
    return control && control->interactable();
}

// From the login scene's button to the account window's first page.
void openWindow(Journey& game) {
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20).frames(5).shot(shotPath("button")).press("BtnLogin").waitFor("BtnPlayNow");
}

// The agreement, then the login's reply.
void accept(Journey& game) {
    game.waitFor("BtnAccept").frames(4).shot(shotPath("agreement-opening")).frames(8).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, signedIn));
}

}  // namespace

TEST(LoginJourney, PlayNowSignsInAndTheNextLaunchSignsInByItself) {
    const testkit::TempDir home;  // The two launches' one home, and no other run's.
    Journey::Options options;
    options.client.home = home.path();
    {
        Journey game(options);
        openWindow(game);
        game.shot(shotPath("window")).press("BtnPlayNow");
        accept(game);
        EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::PLAY_NOW);
        EXPECT_TRUE(core::CSysSettingsMgr::LoadSettings().bAgreementReaded());
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
        core::CSysSettingsMgr::LoadSettings().eAutoLogin(core::EAutoLogin::AUTO);  // What the lobby's load stores.
    }
    Journey again(options);
    ASSERT_TRUE(frameUntil(again, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    // The remembered login shows, may be switched, and then completes without a press and without the agreement.
    ASSERT_TRUE(
        frameUntil(again, [] { return Login::AccountSdk::instance().page() == Login::AccountSdk::Page::Remembered; }));
    again.frames(10).shot(shotPath("remembered"));
    ASSERT_TRUE(frameUntil(again, signedIn));
    EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::PLAY_NOW);
    EXPECT_TRUE(again.loggedErrors().empty()) << again.loggedErrors().front();
}

// Under the first loading overlay the screen copies' picture is made and a page's storage too, each costing the
// driver a long frame: no covered frame does both, and the login screen's page is up before it shows.
TEST(LoginJourney, TheFirstOverlaysFramesMakeOneCostlyThingEach) {
    const testkit::TempDir home;
    Journey::Options options;
    options.client.home = home.path();
    Journey game(options);
    engine::App& client = game.client();
    int both = 0, pictures = 0, storages = 0;
    game.driver().setSteppedFrame([&] {
        client.frame(true);
        if (!ui::UILoading::IsShow()) return;
        const engine::gfx::FrameStats& stats = client.window().renderer().stats();
        pictures += stats.targetsMade;
        storages += stats.bytesStored > 0;
        both += stats.targetsMade > 0 && stats.bytesStored > 0;
    });
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20);
    game.driver().setSteppedFrame({});
    EXPECT_GT(pictures, 0) << "the copies' picture made under the overlay";
    EXPECT_GT(storages, 0) << "the login screen's page sent up under the overlay";
    EXPECT_EQ(both, 0);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

namespace {

/// A home whose first launch signed in with Play now and was left to sign in by itself next time.
Journey::Options rememberedPlayNow(const testkit::TempDir& home) {
    Journey::Options options;
    options.client.home = home.path();
    Journey game(options);
    openWindow(game);
    game.press("BtnPlayNow");
    accept(game);
    core::CSysSettingsMgr::LoadSettings().eAutoLogin(core::EAutoLogin::AUTO);
    return options;
}

// The account window asked for again and its remembered login answered at once, while the login goes on to the lobby
// (a message box on the way answered OK): whether the lobby came, and whether a line connected again meanwhile.
struct SecondAnswer {
    bool lobby = false;
    bool connectedAgain = false;
    std::string where;  // the scene and the overlay when the lobby did not come
};

SecondAnswer answerAgainOnTheWayToTheLobby(Journey& again) {
    Login::CDravikSDKMgr::_instance().ShowLogin();
    Login::AccountSdk::instance().rememberedTimeUp();
    SecondAnswer answer;
    answer.lobby = frameUntil(again, [&] {
        auto* controller = flow::MyMainController::_myMainController();
        auto* services = controller ? controller->serviceManager() : nullptr;
        auto* line = services ? services->connection() : nullptr;
        using State = net::CConnectManager::State;
        answer.connectedAgain = answer.connectedAgain || (line && line->getState() <= State::CONNECT_WAIT_SUCCESS);
        if (again.client().world().find("UIMsgBox(Clone)/Body/Ok/BtnOk"))
            again.driver().click("UIMsgBox(Clone)/Body/Ok/BtnOk");
        return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow();
    });
    if (!answer.lobby)
        answer.where =
            "scene " + flow::CLoadSceneProcess::_sCurrentSence() + (ui::UILoading::IsShow() ? ", overlay up" : "");
    return answer;
}

}  // namespace

TEST(LoginJourney, AWayInPressedDuringTheIntroIsTheOnlyLogin) {
    // With a remembered login the intro's end opens the account window by itself. A way in pressed before that (here
    // the test panel's device login) is the login: a second window answered again and connected under the first
    // login, and the lobby then waited behind its overlay for a player record that never came.
    const testkit::TempDir home;  // The two launches' one home, and no other run's.
    const Journey::Options options = rememberedPlayNow(home);
    Journey again(options);
    ASSERT_TRUE(frameUntil(again, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    int taps = 0;
    ASSERT_TRUE(frameUntil(again, [&] {
        if (taps < CLoginMainProcess::kTapsToTestPanel) {
            taps += again.driver().click("BtnVersion").ok ? 1 : 0;
            return false;
        }
        return again.driver().click("BtnTestLogin").ok;
    }));
    engine::World& world = again.client().world();
    const double pressed = world.clock().time();
    bool windowShown = false;
    // Past the intro and the remembered login's wait, the pre-download question held unanswered so that the login
    // scene is still there; then on to the lobby.
    constexpr double kHeld = CLoginMainProcess::kIntroSeconds + Login::AccountSdk::kRememberedSeconds + 1;
    ASSERT_TRUE(frameUntil(
        again,
        [&] {
            windowShown = windowShown || Login::AccountSdk::instance().page() != Login::AccountSdk::Page::Hidden;
            if (world.clock().time() - pressed < kHeld) return false;
            if (world.find("UIMsgBox(Clone)/Body/Ok/BtnOk")) again.driver().click("UIMsgBox(Clone)/Body/Ok/BtnOk");
            return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow();
        }))
        << "scene " << flow::CLoadSceneProcess::_sCurrentSence() << (ui::UILoading::IsShow() ? ", overlay up" : "");
    EXPECT_FALSE(windowShown) << "the remembered login answered too";
    EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::PLAY_NOW);
}

TEST(LoginJourney, ASecondAnswerOfTheAccountWindowIsNoSecondLogin) {
    // The remembered login answers by itself; the window asked for again meanwhile (the login button, usable since
    // the server ended the last login) answers a second time. That answer connected again under the first login, and
    // the lobby then waited behind its overlay for a player record that never came.
    const testkit::TempDir home;  // The two launches' one home, and no other run's.
    const Journey::Options options = rememberedPlayNow(home);
    Journey again(options);
    ASSERT_TRUE(frameUntil(again, signedIn));
    // The window again, its remembered login completed at once, while the login scene still goes on to the lobby.
    const SecondAnswer second = answerAgainOnTheWayToTheLobby(again);
    ASSERT_TRUE(second.lobby) << second.where;
    EXPECT_FALSE(second.connectedAgain) << "the second answer connected again";
}

TEST(LoginJourney, TheLastLinesEndAnsweredDuringTheNextLoginLeavesThatLoginAlone) {
    // Back on the login screen the message of the line that ended waits for its OK while the remembered login goes
    // on. Its OK gave the buttons back as if this login had failed: the account window then answered again,
    // connected a second time under the login, and the lobby waited behind its overlay for a player record that
    // was asked for on a line never logged in.
    const testkit::TempDir home;  // The two launches' one home, and no other run's.
    const Journey::Options options = rememberedPlayNow(home);
    Journey again(options);
    ASSERT_TRUE(frameUntil(again, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    flow::XMain::_sTerminatedAckMsg(flow::XMain::kConnectionError);
    constexpr const char* kOk = "UIMsgBox(Clone)/Body/Ok/BtnOk";
    again.waitFor(kOk);
    ASSERT_TRUE(frameUntil(again, signedIn));
    again.driver().click(kOk);
    ASSERT_TRUE(frameUntil(again, [] { return !ui::UIMsgBox::IsShow(); }));
    EXPECT_FALSE(loginButtonUsable(again)) << "the login under way was taken for failed";
    // The window answering again meanwhile.
    const SecondAnswer second = answerAgainOnTheWayToTheLobby(again);
    ASSERT_TRUE(second.lobby) << second.where;
    EXPECT_FALSE(second.connectedAgain) << "the window's second answer connected again";
}

TEST(LoginJourney, AMakerAccountAndASocialProfileSignIn) {
    {
        Journey game;
        openWindow(game);
        game.press("BtnSignIn").waitFor("InputName").press("InputName").type("journey-ann");
        game.press("InputPassword").type("secret-pass").shot(shotPath("sign-in")).press("BtnRegister");
        accept(game);
        EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::DRAVIK);
    }
    const testkit::TempDir home;  // The two launches' one home, and no other run's.
    Journey::Options options;
    options.client.home = home.path();
    std::string profile;
    {
        Journey game(options);
        openWindow(game);
        game.press("BtnFacebook").waitFor("BtnContinue").frames(3).shot(shotPath("social-opening"));
        game.press("InputName").type("Journey Tester").press("BtnContinue");
        accept(game);
        EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::FB);
        profile = Login::FBLoginMgr::m_sUserID();
        EXPECT_FALSE(profile.empty());
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
        core::CSysSettingsMgr::LoadSettings().eAutoLogin(core::EAutoLogin::AUTO);  // What the lobby's load stores.
    }
    // The next launch, in a new process: what the run kept is gone; the social network still holds its login, so the
    // remembered social account signs in again.
    Login::FBLoginMgr::reset();
    Journey again(options);
    ASSERT_TRUE(frameUntil(again, signedIn));
    EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::FB);
    EXPECT_EQ(Login::FBLoginMgr::m_sUserID(), profile);
    EXPECT_TRUE(again.loggedErrors().empty()) << again.loggedErrors().front();
}

TEST(LoginJourney, AFailedSocialStepAndADeadServerComeBackToUsableButtons) {
    Login::FacebookSdk::reset();  // The social network holds no login from an earlier journey.
    Journey game;
    openWindow(game);
    // The social step given up: back to the button, nothing said to the account window.
    game.press("BtnFacebook").waitFor("BtnCancel").frames(8).press("BtnCancel");
    ASSERT_TRUE(frameUntil(game, [&] { return loginButtonUsable(game); }));

    // The server dies and stays down: the account window says so and still offers every way in.
    game.server()->kill(true);
    game.press("BtnLogin").waitFor("BtnPlayNow").frames(8).press("BtnPlayNow");
    ASSERT_TRUE(frameUntil(game, [] { return Login::AccountSdk::instance().refusal() != 0; }));
    game.frames(8).shot(shotPath("no-server"));
    EXPECT_EQ(Login::AccountSdk::instance().page(), Login::AccountSdk::Page::Choose);
    ASSERT_TRUE(game.server()->ensureRunning());
    game.press("BtnPlayNow");
    accept(game);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST(LoginJourney, TheAccountWindowComesAfterItsLoadWasCutOff) {
    // The window's load dropped unheard left the login button unusable with no window for good: its one-load guard
    // stayed set, so every later press asked for a window that was never loaded again.
    const auto pressWhileLoading = [](Journey& game) {
        ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
        game.waitFor("BtnLogin", 20).frames(5).press("BtnLogin");
        ASSERT_EQ(game.client().world().find("BtnPlayNow"), nullptr) << "the window came at once";
    };
    {
        // The client quits as the window loads (the player left the game behind its overlay).
        Journey game;
        pressWhileLoading(game);
    }
    {
        // The next client of the process: the way back from a lost connection asks for the login scene while on it,
        // as the window loads. That changes no scene, so it stops no load either.
        Journey game;
        pressWhileLoading(game);
        flow::CGameProcess::_instance().BackToLogin("lost");
        game.waitFor("BtnPlayNow").press("BtnPlayNow");
        accept(game);
    }
    // In the lobby of a device login, which showed no window, the account settings load it as the connection is lost:
    // the change to the login scene stops the load, and the login scene's own window comes all the same.
    Journey game;
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20);
    for (int i = 0; i < CLoginMainProcess::kTapsToTestPanel; ++i) game.press("BtnVersion");
    game.waitFor("BtnTestLogin").press("BtnTestLogin");
    accept(game);
    ASSERT_TRUE(frameUntil(
        game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow(); }));
    Login::CDravikSDKMgr::_instance().BindingOrChangeAccount();
    ASSERT_EQ(game.client().world().find("accountwindow"), nullptr) << "the window came at once";
    flow::CGameProcess::_instance().BackToLogin("lost");
    game.waitFor("BtnPlayNow", 30).press("BtnPlayNow");
    EXPECT_TRUE(frameUntil(game, signedIn)) << "the agreement was read already";
}

TEST(LoginJourney, TheTestPanelsDeviceLoginAsksForAGuestIdAndLogsInWithIt) {
    Journey device;
    ASSERT_TRUE(frameUntil(device, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    device.waitFor("BtnLogin", 20);
    for (int i = 0; i < CLoginMainProcess::kTapsToTestPanel; ++i) device.press("BtnVersion");
    device.waitFor("BtnTestLogin").shot(shotPath("test-panel")).press("BtnTestLogin");
    accept(device);
    EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::PLAY_NOW);
    EXPECT_FALSE(core::CSysSettingsMgr::LoadSettings()._UserID().empty());
}

TEST(LoginJourney, ARefusedFirstLoginShowsItsMessageAndLeavesTheButtonUncovered) {
    Journey game;
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20);
    // A guest id the server never gave: its login is refused.
    core::CSysSettingsMgr settings = core::CSysSettingsMgr::LoadSettings();
    settings._UserID("12345");
    settings._UserToken("0");
    for (int i = 0; i < CLoginMainProcess::kTapsToTestPanel; ++i) game.press("BtnVersion");
    game.waitFor("BtnTestLogin").press("BtnTestLogin");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, [] { return ui::UIMsgBox::IsShow(); }));
    game.waitFor("BtnOk").frames(12).shot(shotPath("refused"));
    EXPECT_EQ(game.text("Message/Content/Text"), "You have been signed out. Please sign in again.");
    game.press("BtnOk");
    ASSERT_TRUE(frameUntil(game, [&] { return loginButtonUsable(game); }));
    // The agreement's mask went with its prompt: the button takes the press.
    game.frames(10).press("BtnLogin").waitFor("BtnPlayNow");
    EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::NONE);
}

TEST(LoginJourney, AGuestBindsToAMakerAccountThroughTheAccountSettings) {
    Journey game;
    openWindow(game);
    game.press("BtnPlayNow");
    accept(game);

    // In the lobby, what its settings do: the account settings, a binding, then the binding told to the server.
    ASSERT_TRUE(frameUntil(
        game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow(); }));
    std::optional<Login::DravikLoginResult> answer;
    Login::CDravikSDKMgr::_instance().SetLoginCallback(
        [&answer](std::optional<Login::DravikLoginResult> result) { answer = std::move(result); });
    Login::CDravikSDKMgr::_instance().BindingOrChangeAccount();
    game.waitFor("BtnBindAccount").frames(12).shot(shotPath("settings")).press("BtnBindAccount");
    game.waitFor("InputName").press("InputName").type("journey-bound").press("InputPassword").type("secret-pass");
    game.press("BtnSubmit");
    ASSERT_TRUE(frameUntil(game, [&answer] { return answer.has_value(); }));
    ASSERT_TRUE(answer->isBinding);
    EXPECT_EQ(answer->login_type, LoginType::DRAVIK);

    std::optional<bool> bound;
    Login::CDravikSDKMgr::_instance().SendBindingToServer(
        std::make_shared<Login::CBindingProtocol>([&bound](bool ok) { bound = ok; }), *answer);
    ASSERT_TRUE(frameUntil(game, [&bound] { return bound.has_value(); }));
    EXPECT_TRUE(*bound);
    EXPECT_EQ(CLoginMainProcess::getLoginType(), LoginType::DRAVIK);
    EXPECT_EQ(core::CSysSettingsMgr::LoadSettings().eAutoLogin(), core::EAutoLogin::AUTO);
    EXPECT_TRUE(core::CSysSettingsMgr::LoadSettings()._UserID().empty());

    // Closing the settings unchanged says so with message 9.
    answer.reset();
    Login::CDravikSDKMgr::_instance().BindingOrChangeAccount();
    game.waitFor("BtnClose").frames(12).press("BtnClose");
    ASSERT_TRUE(frameUntil(game, [&answer] { return answer.has_value(); }));
    EXPECT_EQ(answer->errorcode, Login::DravikLoginResult::kErrorUnchanged);

    // The customer-service page opens over the lobby and closes again.
    Login::CDravikSDKMgr::_instance().OpenHelpPage();
    game.waitFor("BtnServiceClose").frames(12).shot(shotPath("service")).press("BtnServiceClose");
    ASSERT_TRUE(
        frameUntil(game, [] { return Login::AccountSdk::instance().page() == Login::AccountSdk::Page::Hidden; }));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST(LoginJourney, APendingBindingIsAnsweredAfterTheLoginAndLeadsOnToTheLobby) {
    Journey game;
    openWindow(game);
    // A binding that an earlier run could not tell the server goes out again after this login. The line leaves the
    // main service for the lobby's right after the login's reply: the binding's answer must still come, take the
    // overlay down and lead on.
    core::CSysSettingsMgr::LoadSettings().bBindingAgain(true);
    game.press("BtnPlayNow");
    accept(game);
    ASSERT_TRUE(frameUntil(
        game, [] { return flow::CLoadSceneProcess::_sCurrentSence() == "preLobby" && !ui::UILoading::IsShow(); }, 3000))
        << "scene " << flow::CLoadSceneProcess::_sCurrentSence() << (ui::UILoading::IsShow() ? ", overlay up" : "");
    EXPECT_FALSE(core::CSysSettingsMgr::LoadSettings().bBindingAgain()) << "the server took the binding";
}
