// Connects the hooks that the login folder serves: the account SDK and the social network at start-up, the login
// replies of the main service, the login type and social id for the player record, and the head pictures.
#include "app/LoginWiring.h"

#include "core/Hooks.h"
#include "core/registry/LoginResets.h"
#include "engine/scene/Type.h"
#include "flow/Hooks.h"
#include "flow/startup/XMain.h"
#include "login/Hooks.h"
#include "login/heads/CGetPlayerHeadSprite.h"
#include "login/heads/FbHeadMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "login/sdk/CDravikSDKMgr.h"
#include "login/sdk/DravikSettings.h"
#include "login/social/FBLoginMgr.h"
#include "login/window/AccountSdk.h"
#include "login/window/AccountService.h"

namespace app {

// Both addresses are set on each call, so a later call can point the login folder elsewhere; the
// hooks are connected in the first call alone. The handlers look up the login scene and the
// managers when a hook fires, not while connecting, so a scene that comes or goes later is found
// as it then is.
void connectLogin(const std::string& accountService, const std::string& socialPictures) {
    using Login::CLoginMainProcess;
    Login::AccountService::setAddress(accountService);
    Login::FBHeadDownload::setEndpoint(socialPictures);
    // A function-local static is initialised once, even when two threads arrive together, so a
    // second call does not add the handlers again. The lambda's result serves only to give the
    // static a value.
    static const bool once = [] {
        flow::Hooks& f = flow::hooks();
        f.loadAccountSettings.add([](const engine::DataAsset& asset) {
            // An asset of another type gives a null pointer here and is passed over.
            if (const auto* shipped = dynamic_cast<const Login::DravikSettingsResource*>(&asset)) {
                Login::DravikSettings::load(*shipped);
            }
        });
        f.initAccountSdk.add([] {
            Login::AccountSdk::install();
            Login::CDravikSDKMgr::_instance().Init();
        });
        f.initSocialNetwork.add([] { Login::FBLoginMgr::_instance().Init(); });
        f.logoutSocialNetwork.add([] { Login::FBLoginMgr::_instance().Logout(); });
        f.connectionReady.add([] {
            if (auto* scene = CLoginMainProcess::m_logMainProcess()) scene->MymainControlerConnectionAckLoginAgain();
        });
        // Works in two steps: the handler notes the scene and its login attempt when the hook
        // fires, and the function it returns reports the end later. The attempt handed over is
        // therefore the one under way at the first step, even if another has begun since. Without
        // a scene the returned function does nothing.
        f.mainServerTerminated.connect([]() -> std::function<void()> {
            engine::Ref<CLoginMainProcess> scene = CLoginMainProcess::m_logMainProcess();
            const int attempt = scene ? scene->loginAttempt() : 0;
            return [scene, attempt] {
                if (scene) scene->OnMainServerTerminated(attempt);
            };
        });
        // False when there is no login scene, and the message is then left unread; otherwise the
        // protocol's own result. The login reply below follows the same rule.
        f.onGetInstancePlayerID.connect([](const base::ByteArray& message) {
            auto* scene = CLoginMainProcess::m_logMainProcess();
            return scene && scene->protocol().onGetInstancePlayerID(message);
        });
        f.onLoginSuccess.connect([](const base::ByteArray& message) {
            auto* scene = CLoginMainProcess::m_logMainProcess();
            return scene && scene->protocol().onLoginSuccess(message);
        });
        f.onAccountBinding.connect(
            [](const base::ByteArray& reply) { return Login::CDravikSDKMgr::_instance().OnAccountBinding(reply); });
        f.loginType.connect([] { return CLoginMainProcess::getLoginType(); });
        f.socialUserId.connect([] { return Login::FBLoginMgr::m_sUserID(); });

        core::Hooks& c = core::hooks();
        c.getBuiltInHead.add([](int number) { Login::CGetPlayerHeadSprite::_instance().getHeadNo(number); });
        c.watchBuiltInHeads.add([](base::Callback<core::SpritePtr, uint8_t> listener) {
            Login::CGetPlayerHeadSprite::_instance().AddEventLoadHeadEnd(std::move(listener));
        });
        c.unwatchBuiltInHeads.add([](base::Callback<core::SpritePtr, uint8_t> listener) {
            Login::CGetPlayerHeadSprite::_instance().RemoveEventLoadHeadEnd(listener);
        });
        c.getSocialHead.add([](std::string id) { Login::FbHeadMgr::_instance().GetFbHead(id); });
        c.watchSocialHeads.add([](base::Callback<core::SpritePtr, std::string> listener) {
            Login::FbHeadMgr::_instance().AddGetHeadCallback(std::move(listener));
        });
        c.unwatchSocialHeads.add([](base::Callback<core::SpritePtr, std::string> listener) {
            Login::FbHeadMgr::_instance().RemoveGetHeadCallback(listener);
        });
        // The head handlers above ask for `_instance()` at each call and keep no reference, so
        // none of them holds on to the object that this reset destroys.
        core::LoginResets::instance().set(core::LoginReset::CGetPlayerHeadSprite,
                                          [] { Login::CGetPlayerHeadSprite::DoDestroy(); });

        login::Hooks& l = login::hooks();
        l.testMode.connect([] {
            const flow::XMain* startUp = flow::XMain::m_instance();
            return startUp && startUp->testMode();
        });
        l.setTestMode.add([](bool on) {
            // The field is named by a string, which the compiler does not check: renaming it in
            // XMain needs the same change here. Without a start-up object the switch is dropped,
            // and `testMode` above answers false.
            if (flow::XMain* startUp = flow::XMain::m_instance()) engine::setField(*startUp, "m_bTestMode", on);
        });
        return true;
    }();
    (void)once;
}

}  // namespace app
