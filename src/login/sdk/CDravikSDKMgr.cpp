/*
 * Drives login and account changes through `DravikBridge`: answer texts are parsed, compared with
 * the stored results and passed to the one login callback. When the SDK asks for the Facebook
 * step, `FBLoginMgr` runs it and its outcome comes back here, so that the user id and token can go
 * out through the bridge. An implementation must be loaded before a window is opened, because the
 * bridge throws without one.
 */
#include "login/sdk/CDravikSDKMgr.h"

#include "base/Log.h"
#include "engine/platform/System.h"
#include "login/protocol/CBindingProtocol.h"
#include "login/sdk/DravikBridge.h"
#include "login/social/FBLoginMgr.h"

namespace Login {
namespace {

// Kept apart from the manager, so `setQuit` works without creating one.
std::function<void()>& quitAction() {
    static std::function<void()> quit = [] { engine::platform::requestQuit(); };
    return quit;
}

std::unique_ptr<CDravikSDKMgr>& slot() {
    static std::unique_ptr<CDravikSDKMgr> manager;
    return manager;
}

}  // namespace

// Creates the manager on first use and again after `reset`, which destroys it: do not keep the
// reference across a `reset`.
CDravikSDKMgr& CDravikSDKMgr::_instance() {
    if (!slot()) slot().reset(new CDravikSDKMgr);
    return *slot();
}

void CDravikSDKMgr::reset() {
    slot().reset();
    quitAction() = [] { engine::platform::requestQuit(); };
}

void CDravikSDKMgr::setQuit(std::function<void()> quit) {
    quitAction() = std::move(quit);
}

CDravikSDKMgr::CDravikSDKMgr()
    : m_fbLogin(std::make_shared<CNormalFBlogin>([](bool ok) { _instance().OnFaceBookLoginEnd(ok); })),
      m_fbBindingOrChang(std::make_shared<CNormalFBlogin>([](bool ok) { _instance().OnFaceBookBindOrChangeEnd(ok); })) {
}

void CDravikSDKMgr::Init() {
    if (!DravikBridge::IsInitialized()) DravikBridge::Init();
}

// A missing initialisation only logs a warning; the callback is stored all the same and replaces
// the former one.
void CDravikSDKMgr::SetLoginCallback(LoginCallback callback) {
    if (!DravikBridge::IsInitialized()) base::log::warn("Dravik SDK is not Initialized!");
    m_uaOnLogin = std::move(callback);
}

void CDravikSDKMgr::deliver(std::optional<DravikLoginResult> result) {
    if (m_uaOnLogin) {
        const LoginCallback callback = m_uaOnLogin;  // It may set another while it runs.
        callback(std::move(result));
    }
}

void CDravikSDKMgr::ShowLogin() {
    // Clearing both results first makes `GetLoginType` give `NONE` until a login succeeds, so a
    // failed attempt leaves no older account behind.
    m_loginResult.reset();
    m_loginResult_before.reset();
    DravikBridge::Login(DravikDelegate(m_lifetime, [](std::string response) { _instance().onLogin(response); }),
                        DravikDelegate(m_lifetime, [](std::string response) { _instance().onFbLogin(response); }),
                        DravikDelegate());
}

void CDravikSDKMgr::onLogin(const std::string& response) {
    DravikLoginResult result = UnpackLoginResponse(response);
    // The answer holds the access token: only its type and error code are logged.
    base::log::info("Dravik Response = login type {}, error {}", static_cast<int>(result.login_type), result.errorcode);
    if (result.errorcode != 0) {
        base::log::warn("Dravik登入失敗");
        quitAction()();
    } else {
        m_loginResult = result;
    }
    // Reached on failure too: the callback gets the error code after the quit action has been
    // called.
    deliver(result);
}

void CDravikSDKMgr::onFbLogin(const std::string&) {
    FBLoginMgr::_instance().facebookLogin(m_fbLogin);
}

// Success delivers nothing here, as only the id and token go to the SDK. Failure delivers an empty
// optional, which keeps it apart from an SDK answer with an error code.
void CDravikSDKMgr::OnFaceBookLoginEnd(bool success) {
    if (success) return DravikBridge::FacebookUserInfo(FBLoginMgr::m_sUserID(), FBLoginMgr::m_sAccessToken());
    deliver(std::nullopt);
}

void CDravikSDKMgr::Logout() {
    DravikBridge::Logout();
}

void CDravikSDKMgr::BindingOrChangeAccount() {
    // Taken before the window opens, as the reference for `OnBindingOrChange`, which overwrites
    // `m_loginResult`.
    m_loginResult_before = m_loginResult;
    DravikBridge::AccountSettings(
        DravikDelegate(m_lifetime, [](std::string response) { _instance().OnBindingOrChange(response); }),
        DravikDelegate(m_lifetime, [](std::string response) { _instance().OnBindOrChangeFB(response); }),
        DravikDelegate());
}

void CDravikSDKMgr::OnBindingOrChange(const std::string& response) {
    DravikLoginResult result = UnpackLoginResponse(response);
    base::log::info("Dravik Bind Or Change Response = login type {}, error {}", static_cast<int>(result.login_type),
                    result.errorcode);
    if (result.errorcode != 0) return deliver(result);
    // The same uid with another type is a binding: uid "7" stored with type 1 and answered with
    // type 2 is stored with `isBinding` set. Answered with type 1 again, it counts as unchanged.
    if (m_loginResult_before && m_loginResult_before->uid == result.uid) {
        if (m_loginResult_before->login_type != result.login_type) {
            result.isBinding = true;
            m_loginResult = result;
            return deliver(result);
        }
        // Only the delivered copy is altered; `m_loginResult` keeps the real type for
        // `GetLoginType`.
        result.login_type = LoginType::NONE;
        result.errorcode = DravikLoginResult::kErrorUnchanged;
        return deliver(result);
    }
    // Another uid, or no earlier login, is a change of account, so `isBinding` stays false.
    m_loginResult = result;
    deliver(result);
}

void CDravikSDKMgr::OnBindOrChangeFB(const std::string&) {
    // Without this logout `facebookLogin` would answer at once with the login still held, and the
    // player could not pick another account.
    FBLoginMgr::_instance().Logout();
    FBLoginMgr::_instance().facebookLogin(m_fbBindingOrChang);
}

void CDravikSDKMgr::OnFaceBookBindOrChangeEnd(bool success) {
    if (success) DravikBridge::FacebookUserInfo(FBLoginMgr::m_sUserID(), FBLoginMgr::m_sAccessToken());
}

void CDravikSDKMgr::SendBindingToServer(std::shared_ptr<CBindingProtocol> protocol, const DravikLoginResult& result) {
    if (!protocol) return;
    // Shared ownership keeps the protocol alive after the send, so `OnAccountBinding` can hand it
    // the reply.
    m_bindingProtocol = std::move(protocol);
    m_bindingProtocol->sendBindInfo(result);
}

bool CDravikSDKMgr::OnAccountBinding(const base::ByteArray& reply) {
    if (!m_bindingProtocol) return false;
    return m_bindingProtocol->OnAccountBinding(reply);
}

void CDravikSDKMgr::OpenHelpPage() {
    DravikBridge::CustomerService("");
}

}  // namespace Login
