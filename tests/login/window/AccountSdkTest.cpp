/*
 * Runs the account window's sign-in path without drawing it. CDravikSDKMgr opens a page, the test
 * calls AccountSdk as the buttons would, the request goes over local HTTP to an account host in
 * this process, and the answer returns through the login callback into results. Transfers are
 * polled in settle(), so a test calls it between an action that asks the server and the check of
 * its outcome. The managers are reached statically and outlive a test, so the fixture resets them
 * before and after. The last test follows the social login instead, through a small window built
 * from JSON.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "assets/files/CWWWIO.h"
#include "assets/files/DiskWriter.h"
#include "engine/platform/Paths.h"
#include "engine/platform/WebLoader.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTypes.h"
#include "login/LoginTypes.h"
#include "login/sdk/CDravikSDKMgr.h"
#include "login/sdk/DravikBridge.h"
#include "login/social/FBLoginMgr.h"
#include "login/social/FacebookSdk.h"
#include "login/window/AccountSdk.h"
#include "login/window/AccountService.h"
#include "server/accounts/AccountHost.h"
#include "testkit/LogCapture.h"
#include "ui/dialog/TemplateLoad.h"

using Login::AccountSdk;
using Login::CDravikSDKMgr;
using Login::DravikLoginResult;
using Login::LoginType;

namespace {

// The window's SDK behind the real bridge, against a real account service; the window itself is not drawn.
class AccountWindowSdk : public ::testing::Test {
protected:
    // Runs once, before the suite's first fixture is built. The last test's template names its
    // components by strings such as engine::Button, so the types have to be registered by then.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        login::registerTypes();
    }
    // The home path is the same for the tests of one process, so leftovers are removed before
    // anything reads it. AccountSdk is reset before it is installed again. The service address
    // needs the host's port, which is available because members are constructed before this body
    // runs.
    AccountWindowSdk() {
        std::filesystem::remove_all(home);
        engine::platform::Paths::setHome(home);
        // Answers a template request at once with no window, so the tests look at AccountSdk's
        // page() and not at objects in the world.
        ui::TemplateLoad::setSource([](const std::string&, ui::TemplateLoad::Done done) { done(nullptr); });
        AccountSdk::instance().reset();
        AccountSdk::install();
        Login::AccountService::setAddress("http://127.0.0.1:" + std::to_string(host.port()));
        CDravikSDKMgr::reset();
        Login::DravikBridge::reset();
        CDravikSDKMgr::setQuit([this] { ++quits; });
        CDravikSDKMgr::_instance().Init();
        world.step(false);
        CDravikSDKMgr::_instance().SetLoginCallback(
            [this](std::optional<DravikLoginResult> r) { results.push_back(std::move(r)); });
    }
    // The quit and login callbacks capture this fixture, so the manager is reset while the members
    // they write to still exist.
    ~AccountWindowSdk() override {
        CDravikSDKMgr::reset();
        Login::DravikBridge::reset();
        AccountSdk::instance().reset();
        ui::TemplateLoad::setSource(nullptr);
        engine::platform::Paths::clearHome();
        assets::DiskWriter::flush();  // the window's files are written on the writer's thread
        std::filesystem::remove_all(home);
    }
    // Lets the account service answer.
    void settle() {
        // Stops as soon as no transfer is pending. The limit of 50 rounds, each asking for a wait
        // of 200 ms, keeps a request that never ends from hanging the test; such a request is
        // still pending on return.
        auto& web = KestIO::CWWWIO::Loader();
        for (int i = 0; i < 50 && web.pending() > 0; ++i) {
            web.waitForTransfers(std::chrono::milliseconds(200));
            web.poll();
        }
    }
    // Needs at least one answer, and one that holds a value, so call it after settle(). The
    // reference points into results, where a later push_back may move the elements; tests
    // therefore copy a result they compare with afterwards.
    const DravikLoginResult& last() {
        EXPECT_FALSE(results.empty());
        EXPECT_TRUE(results.back());
        return *results.back();
    }

    testkit::LogCapture logs;
    std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("marlowen-window-" + std::to_string(::getpid()));
    // The accounts take the store and the host takes the accounts, so this order builds each
    // before its user and destroys it after.
    server::store::Store store{":memory:"};
    server::accounts::Accounts accounts{store, {}, 10};
    server::accounts::AccountHost host{accounts};
    engine::World world;
    int quits = 0;
    std::vector<std::optional<DravikLoginResult>> results;
};

}  // namespace

TEST_F(AccountWindowSdk, AGuestIsKeptRememberedAndForgottenAtLogout) {
    AccountSdk& sdk = AccountSdk::instance();
    CDravikSDKMgr::_instance().ShowLogin();
    EXPECT_EQ(sdk.page(), AccountSdk::Page::Choose);
    sdk.playNow();
    settle();
    const DravikLoginResult guest = last();
    EXPECT_EQ(guest.login_type, LoginType::PLAY_NOW);
    // Asks the server's own object, so the token is one the server accepts and not just a string
    // the client passed on.
    EXPECT_TRUE(accounts.checkToken(guest.uid, guest.token));

    // The next window, at the next launch (the files are read again), signs in by itself as the same account,
    // unless the player switches.
    sdk.reset();
    CDravikSDKMgr::_instance().ShowLogin();
    EXPECT_EQ(sdk.page(), AccountSdk::Page::Remembered);
    // Ends the remembered page's wait by hand; the sign-in then goes out without a choice by the
    // player.
    sdk.rememberedTimeUp();
    settle();
    // One answer is from playNow and one from the remembered sign-in. The uid stays and the token
    // differs, so signing in again brings a new token.
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(last().uid, guest.uid);
    EXPECT_NE(last().token, guest.token);

    // Logged out, the window asks again, also at the next launch; the guest is still the device's.
    CDravikSDKMgr::_instance().Logout();
    settle();
    sdk.reset();
    CDravikSDKMgr::_instance().ShowLogin();
    EXPECT_EQ(sdk.page(), AccountSdk::Page::Choose);
    sdk.playNow();
    settle();
    EXPECT_EQ(last().uid, guest.uid);
    EXPECT_EQ(quits, 0);
}

TEST_F(AccountWindowSdk, AWrongPasswordStaysOnThePageAndQuitAnswersWithoutAType) {
    AccountSdk& sdk = AccountSdk::instance();
    CDravikSDKMgr::_instance().ShowLogin();
    sdk.chooseSignIn();
    sdk.registerAccount("ann", "secret-one");
    settle();
    // Registering signs in as well: this answer arrives without a call to signIn.
    const DravikLoginResult ann = last();
    EXPECT_EQ(ann.login_type, LoginType::DRAVIK);

    CDravikSDKMgr::_instance().Logout();
    CDravikSDKMgr::_instance().ShowLogin();
    sdk.chooseSignIn();
    sdk.signIn("ann", "secret-two");
    settle();
    EXPECT_EQ(results.size(), 1u);  // Nothing answered yet.
    EXPECT_EQ(sdk.page(), AccountSdk::Page::SignIn);
    // The page holds the refusal as an int, so the server's enum value is cast to compare. The one
    // entry in results is still the registration's.
    EXPECT_EQ(sdk.refusal(), static_cast<int>(server::accounts::Refusal::WrongPassword));
    sdk.signIn("ann", "secret-one");
    settle();
    EXPECT_EQ(last().uid, ann.uid);

    CDravikSDKMgr::_instance().Logout();
    CDravikSDKMgr::_instance().ShowLogin();
    sdk.quit();
    EXPECT_EQ(quits, 1);
    // By now the password has been sent both at registration and at sign-in. Neither it nor the
    // token from the registration may appear in a captured warning.
    for (const std::string& entry : logs.warnings()) {
        EXPECT_EQ(entry.find("secret-one"), std::string::npos);
        EXPECT_EQ(entry.find(ann.token), std::string::npos);
    }
}

TEST_F(AccountWindowSdk, AccountSettingsBindTheGuestAndCloseUnchanged) {
    AccountSdk& sdk = AccountSdk::instance();
    CDravikSDKMgr::_instance().ShowLogin();
    sdk.playNow();
    settle();
    const DravikLoginResult guest = last();

    CDravikSDKMgr::_instance().BindingOrChangeAccount();
    EXPECT_EQ(sdk.page(), AccountSdk::Page::Settings);
    EXPECT_TRUE(sdk.currentIsGuest());
    // Closing without a change still gives an answer, and gives it within the call: no settle() is
    // needed before reading it.
    sdk.closeSettings();
    EXPECT_EQ(last().errorcode, DravikLoginResult::kErrorUnchanged);

    CDravikSDKMgr::_instance().BindingOrChangeAccount();
    // After bindMaker, signIn attaches the name and password to the guest's account. That is why
    // the uid stays while the login type becomes DRAVIK.
    sdk.bindMaker();
    sdk.signIn("bound", "password1");
    settle();
    EXPECT_TRUE(last().isBinding);
    EXPECT_EQ(last().uid, guest.uid);
    EXPECT_EQ(last().login_type, LoginType::DRAVIK);

    // No server: the page says so and stays usable.
    Login::AccountService::setAddress("http://127.0.0.1:1");
    CDravikSDKMgr::_instance().Logout();
    CDravikSDKMgr::_instance().ShowLogin();
    sdk.playNow();
    settle();
    EXPECT_EQ(sdk.page(), AccountSdk::Page::Choose);
    EXPECT_EQ(sdk.refusal(), Login::AccountService::kUnreachable);
}

TEST_F(AccountWindowSdk, LinkingAProfileKeepsTheUidAndARefusalStaysInTheSettings) {
    AccountSdk& sdk = AccountSdk::instance();
    CDravikSDKMgr::_instance().ShowLogin();
    sdk.playNow();
    settle();
    const DravikLoginResult guest = last();
    const size_t answered = results.size();

    // The social step cannot show its window: the account window has gone and says nothing, and opens again.
    CDravikSDKMgr::_instance().BindingOrChangeAccount();
    sdk.bindFacebook();
    EXPECT_EQ(sdk.page(), AccountSdk::Page::Hidden);
    EXPECT_EQ(results.size(), answered);
    CDravikSDKMgr::_instance().BindingOrChangeAccount();
    EXPECT_EQ(sdk.page(), AccountSdk::Page::Settings);

    // The program hands over a test profile: the guest's account is bound to it.
    sdk.bindFacebook();
    const auto profile = accounts.makeSocialProfile("Lin");
    // The profile comes in through the bridge while the binding begun by bindFacebook is still
    // waiting, so it is tied to the signed-in account and does not start another login.
    Login::DravikBridge::FacebookUserInfo(profile.id, profile.token);
    settle();
    EXPECT_TRUE(last().isBinding);
    EXPECT_EQ(last().uid, guest.uid);
    EXPECT_EQ(last().login_type, LoginType::FB);
    EXPECT_EQ(accounts.find(guest.uid)->socialId, profile.id);

    // A second guest cannot take the same profile: the refusal shows on the settings page, not the login choice.
    CDravikSDKMgr::_instance().Logout();
    sdk.reset();
    CDravikSDKMgr::_instance().ShowLogin();
    sdk.playNow();
    settle();
    // The first guest is now a bound account, so playing again makes a new one. ASSERT stops the
    // test otherwise, since offering the profile to the account that already has it would not show
    // this refusal.
    ASSERT_NE(last().uid, guest.uid);
    CDravikSDKMgr::_instance().BindingOrChangeAccount();
    sdk.bindFacebook();
    Login::DravikBridge::FacebookUserInfo(profile.id, profile.token);
    settle();
    EXPECT_EQ(sdk.page(), AccountSdk::Page::Settings);
    EXPECT_EQ(sdk.refusal(), static_cast<int>(server::accounts::Refusal::AlreadyBound));
}

TEST_F(AccountWindowSdk, TheSocialLoginOutlivesTheClientUntilLogout) {
    // A social window of the bare parts: a name field and the sign-in page's buttons.
    const std::string json = R"({"kind": "template", "name": "SocialWindow", "root": {"name": "SocialWindow",
        "components": [{"type": "Login::SocialWindow", "fields": {"m_goSignIn": "SignIn", "m_goShare": "Share",
            "m_goWorking": "Working", "m_btnContinue": "SignIn/Go", "m_btnCancel": "SignIn/No",
            "m_btnShare": "Share/Go", "m_btnShareCancel": "Share/No", "m_inputName": "SignIn/Name",
            "m_textShare": "Share/Text"}}],
        "children": [
            {"name": "SignIn", "children": [{"name": "Go", "components": [{"type": "engine::Button"}]},
                {"name": "No", "components": [{"type": "engine::Button"}]},
                {"name": "Name", "components": [{"type": "engine::InputField"}]}]},
            {"name": "Share", "children": [{"name": "Go", "components": [{"type": "engine::Button"}]},
                {"name": "No", "components": [{"type": "engine::Button"}]},
                {"name": "Text", "components": [{"type": "engine::Text"}]}]},
            {"name": "Working"}]}})";
    engine::Object* window = nullptr;
    // Replaces the fixture's source and ignores the requested name. Both json and window are
    // captured by reference, so they must live as long as this source is used; window gives the
    // test the object to click in.
    ui::TemplateLoad::setSource([&](const std::string&, ui::TemplateLoad::Done done) {
        window = &world.instantiate(engine::Template(engine::Document::parse(json, "social"), nullptr));
        done(window);
    });
    Login::FacebookSdk::reset();
    Login::FBLoginMgr::reset();
    std::optional<Login::FacebookLoginResult> answer;
    Login::FacebookSdk::LogInWithReadPermissions({}, [&](Login::FacebookLoginResult r) { answer = r; });
    ASSERT_NE(window, nullptr);
    // The template ties this button to m_btnContinue by the path SignIn/Go. The name field is left
    // as it was built.
    window->findChild("SignIn")->findChild("Go")->getComponent<engine::Button>()->click();
    settle();
    ASSERT_TRUE(answer && answer->AccessToken);
    const Login::FacebookAccessToken held = *answer->AccessToken;
    EXPECT_TRUE(accounts.checkSocial(held.UserId, held.TokenString));

    // The next launch: the network still holds the login, and the manager knows it before any new login.
    Login::FacebookSdk::reset();
    Login::FBLoginMgr::reset();
    // The resets came first, so the id and token found after Init() have to come from what the
    // login stored.
    Login::FBLoginMgr::_instance().Init();
    EXPECT_EQ(Login::FBLoginMgr::m_sUserID(), held.UserId);
    EXPECT_EQ(Login::FBLoginMgr::m_sAccessToken(), held.TokenString);

    Login::FacebookSdk::LogOut();
    // Resetting after LogOut makes the next check read the stored state again, so a login that was
    // only dropped from memory would show up.
    Login::FacebookSdk::reset();
    EXPECT_FALSE(Login::FacebookSdk::IsLoggedIn());
}
