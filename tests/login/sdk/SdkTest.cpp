/*
 * Drives the login manager through a fake native SDK: a test opens a window, sends the native
 * answer itself and looks at what reached the login callback, the quit handler and the log.
 * Manager, bridge and social classes keep static state, so they are reset before use. The
 * unpacking of answers is also tested alone, without a world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "login/LoginTypes.h"
#include "login/sdk/CDravikSDKMgr.h"
#include "login/sdk/DravikBridge.h"
#include "login/sdk/DravikNative.h"
#include "login/social/FBLoginMgr.h"
#include "login/social/FacebookSdk.h"
#include "testkit/LogCapture.h"
#include "ui/dialog/TemplateLoad.h"

using Login::CDravikSDKMgr;
using Login::DravikLoginResult;
using Login::DravikNative;
using Login::LoginType;

namespace {

// A native SDK that records the calls and answers only when told.
struct FakeNative {
    std::vector<std::pair<std::string, std::string>> calls;
    // "Init" is answered from within the call itself, so initialising never waits for a test.
    // Every other method is only recorded. The handler keeps a pointer to this object, hence its
    // removal in the destructor.
    FakeNative() {
        DravikNative::install([this](const std::string& method, const std::string& argument) {
            calls.emplace_back(method, argument);
            if (method == "Init") DravikNative::answer("OnInitComplete", "");
        });
    }
    ~FakeNative() { DravikNative::install(nullptr); }
};

class Sdk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        login::registerTypes();
    }
    // The members exist before this body runs, so the fake is already installed when Init is
    // called. The resets come first, because they would otherwise drop the handlers set here. The
    // login callback is set after the step, once the implementation is there.
    Sdk() {
        CDravikSDKMgr::reset();
        Login::DravikBridge::reset();
        CDravikSDKMgr::setQuit([this] { ++quits; });
        CDravikSDKMgr::_instance().Init();
        world.step(false);  // The loader starts, hands over the implementation and initialises it.
        CDravikSDKMgr::_instance().SetLoginCallback(
            [this](std::optional<DravikLoginResult> r) { results.push_back(std::move(r)); });
    }
    // The manager holds lambdas that refer to this fixture. The reset runs before the members are
    // destroyed, so none of them can be called on dead counters or lists.
    ~Sdk() override {
        CDravikSDKMgr::reset();
        Login::DravikBridge::reset();
    }
    // Every answer carries the same token, so a single search of the log for "secret-token" covers
    // all of them.
    static std::string answer(int type, const std::string& uid) {
        return nlohmann::json{{"login_type", type}, {"uid", uid}, {"pid", "p"}, {"access_token", "secret-token"}}
            .dump();
    }

    testkit::LogCapture logs;
    FakeNative native;
    engine::World world;
    int quits = 0;
    std::vector<std::optional<DravikLoginResult>> results;
};

}  // namespace

TEST(DravikAnswer, UnpacksTypeAndTextsOfEveryForm) {
    struct Case {
        const char* json;
        LoginType type;
        uint32_t error;
        const char* uid;
    };
    // The type may be a number or a text that holds one. A JSON object whose type is absent or
    // unknown gives NONE with error 4 but keeps its uid; input that is no JSON object gives NONE
    // with error 0.
    const Case cases[] = {
        {R"({"login_type": 2, "uid": "u", "pid": "p", "access_token": "t"})", LoginType::FB, 0, "u"},
        {R"({"login_type": "3", "uid": "u"})", LoginType::PLAY_NOW, 0, "u"},
        {R"({"login_type": 7, "uid": "u"})", LoginType::NONE, 4, "u"},
        {R"({"uid": "u"})", LoginType::NONE, 4, "u"},
        {R"({"login_type": "one"})", LoginType::NONE, 4, ""},
        {"not json", LoginType::NONE, 0, ""},
        {"[1, 2]", LoginType::NONE, 0, ""},
    };
    testkit::LogCapture logs;
    for (const Case& c : cases) {
        const DravikLoginResult r = Login::UnpackLoginResponse(c.json);
        EXPECT_EQ(r.login_type, c.type) << c.json;
        EXPECT_EQ(r.errorcode, c.error) << c.json;
        EXPECT_EQ(r.uid, c.uid) << c.json;
    }
    const DravikLoginResult full = Login::UnpackLoginResponse(cases[0].json);
    EXPECT_EQ(full.pid, "p");
    EXPECT_EQ(full.token, "t");
    EXPECT_TRUE(Login::UnpackLoginResponse(R"({"login_type": 1})").pid.empty());
}

TEST_F(Sdk, ALoginWindowAnswersOnceAndItsTokenNeverReachesTheLog) {
    ASSERT_TRUE(Login::DravikBridge::IsInitialized());
    EXPECT_EQ(native.calls.front().first, "Init");
    EXPECT_EQ(nlohmann::json::parse(native.calls.front().second)["enableLoginType"], "15");

    CDravikSDKMgr::_instance().ShowLogin();
    EXPECT_EQ(native.calls.back().first, "Login");
    DravikNative::answer("OnLoginComplete", answer(1, "u1"));
    DravikNative::answer("OnLoginComplete", answer(3, "u2"));  // A second answer to the same window.
    // The answer for "u2" must change nothing: there is still one result, and the login type stays
    // that of "u1".
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->uid, "u1");
    EXPECT_EQ(CDravikSDKMgr::_instance().GetLoginType(), LoginType::DRAVIK);
    EXPECT_FALSE(logs.contains("secret-token"));

    // A typeless answer ends the run.
    CDravikSDKMgr::_instance().ShowLogin();
    DravikNative::answer("OnLoginComplete", "{}");
    // Quitting does not replace the callback: it still receives a result, which carries the error.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(results.back()->errorcode, DravikLoginResult::kErrorNoLoginType);
}

TEST_F(Sdk, AccountSettingsTellBindingChangeAndNothingChangedApart) {
    // This first login sets the account that the cases below are compared with.
    CDravikSDKMgr::_instance().ShowLogin();
    DravikNative::answer("OnLoginComplete", answer(3, "guest"));
    struct Case {
        const char* what;
        int type;
        const char* uid;
        bool binding;
        uint32_t error;
        LoginType type_after;
    };
    // The order counts, as each row starts from the account that the previous one left. The second
    // row is a binding because "guest" stays while the type goes from PLAY_NOW to DRAVIK; in the
    // third the uid differs, so it is a change of account.
    const Case cases[] = {
        {"same account, same type", 3, "guest", false, DravikLoginResult::kErrorUnchanged, LoginType::PLAY_NOW},
        {"same account, new type", 1, "guest", true, 0, LoginType::DRAVIK},
        {"another account", 2, "other", false, 0, LoginType::FB},
    };
    for (const Case& c : cases) {
        CDravikSDKMgr::_instance().BindingOrChangeAccount();
        EXPECT_EQ(native.calls.back().first, "AccountSettings");
        DravikNative::answer("OnLoginComplete", answer(c.type, c.uid));
        ASSERT_TRUE(results.back()) << c.what;
        EXPECT_EQ(results.back()->isBinding, c.binding) << c.what;
        EXPECT_EQ(results.back()->errorcode, c.error) << c.what;
        EXPECT_EQ(CDravikSDKMgr::_instance().GetLoginType(), c.type_after) << c.what;
    }
    EXPECT_FALSE(logs.contains("secret-token"));
}

TEST_F(Sdk, AFailedSocialStepTellsTheSdkNothingAndTheSceneNoResult) {
    Login::FacebookSdk::reset();
    Login::FBLoginMgr::reset();
    // The social network's window cannot be had: the step fails.
    ui::TemplateLoad::setSource([](const std::string&, ui::TemplateLoad::Done done) { done(nullptr); });
    CDravikSDKMgr::_instance().ShowLogin();
    // Counted after ShowLogin, whose own call would otherwise make the comparison below fail.
    const size_t before = native.calls.size();
    DravikNative::answer("OnFbLogin", "");
    for (int i = 0; i < 3; ++i) world.step(false);
    ASSERT_EQ(results.size(), 1u);
    // An empty optional, unlike the results with an error code in the tests above: the callback is
    // told that there is no result at all.
    EXPECT_FALSE(results[0]);
    EXPECT_EQ(native.calls.size(), before);  // No "FacebookUserInfo".
    EXPECT_TRUE(Login::FBLoginMgr::m_sUserID().empty());
    // The source is static and would otherwise go on refusing templates in later tests.
    ui::TemplateLoad::setSource(nullptr);
}

TEST(SocialNetwork, InitWithoutAHeldLoginLeavesIdAndTokenEmpty) {
    // Both classes outlast a single test, so an id or token left by an earlier one has to be
    // cleared before Init is tried.
    Login::FacebookSdk::reset();
    Login::FBLoginMgr::reset();
    Login::FBLoginMgr::_instance().Init();
    EXPECT_TRUE(Login::FacebookSdk::IsInitialized());
    EXPECT_TRUE(Login::FBLoginMgr::m_sUserID().empty());
    EXPECT_TRUE(Login::FBLoginMgr::m_sAccessToken().empty());
}
