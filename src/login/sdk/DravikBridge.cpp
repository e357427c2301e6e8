/*
 * Holds the one platform implementation and forwards the account operations to it. `Init` puts a
 * loader component on the bridge's scene object, and `setImplementation` supplies the
 * implementation; until then every forwarded operation throws. `IsLoaded` and `IsInitialized` can
 * be asked at any time without that exception.
 */
#include "login/sdk/DravikBridge.h"

#include <stdexcept>

#include "base/Log.h"
#include "login/sdk/AndroidDravik.h"
#include "login/sdk/DravikComponentFactory.h"

namespace Login {
namespace {

engine::Ref<AbstractDravik>& loaded() {
    static engine::Ref<AbstractDravik> implementation;
    return implementation;
}

}  // namespace

void DravikBridge::Init() {
    // Also taken by a repeated call while no implementation is loaded. `GetComponent` returns a
    // loader that is still on the object, so such a repeat does not add a second one.
    if (!s_isInitCalled || !IsLoaded()) {
        if (!s_isInitCalled) base::log::info("----------- Android");
        DravikComponentFactory::GetComponent<AndroidDravikLoader>(true);
        s_isInitCalled = true;
        return;
    }
    InitSDK();
}

bool DravikBridge::IsLoaded() {
    return loaded() != nullptr;
}

void DravikBridge::setImplementation(AbstractDravik* implementation) {
    loaded() = implementation;
}

// The flag is cleared together with the implementation, so the next `Init` takes the first-call
// path again.
void DravikBridge::reset() {
    loaded() = nullptr;
    s_isInitCalled = false;
}

// The forwarders all pass through this check, so a missing implementation ends in a
// `std::logic_error` instead of a null dereference.
IDravik& DravikBridge::dravik() {
    if (!loaded()) throw std::logic_error("Dravik object is not yet loaded. Did you call Dravik.Init()?");
    return *loaded().get();
}

// `IsLoaded` has to come first: the short circuit keeps the null reference from being followed.
bool DravikBridge::IsInitialized() {
    return IsLoaded() && loaded()->IsInitialized();
}
void DravikBridge::InitSDK() {
    dravik().InitSDK();
}
void DravikBridge::Login(DravikDelegate onLogin, DravikDelegate onFacebookLogin, DravikDelegate onGoogleLogin) {
    dravik().Login(std::move(onLogin), std::move(onFacebookLogin), std::move(onGoogleLogin));
}
void DravikBridge::Logout() {
    dravik().Logout();
}
void DravikBridge::AccountSettings(DravikDelegate onLogin, DravikDelegate onFacebookLogin,
                                   DravikDelegate onGoogleLogin) {
    dravik().AccountSettings(std::move(onLogin), std::move(onFacebookLogin), std::move(onGoogleLogin));
}
void DravikBridge::CustomerService(const std::string& serverName) {
    dravik().CustomerService(serverName);
}
void DravikBridge::FacebookUserInfo(const std::string& fbUserId, const std::string& fbAccessToken) {
    dravik().FacebookUserInfo(fbUserId, fbAccessToken);
}
void DravikBridge::GoogleUserInfo(const std::string& googleUserId) {
    dravik().GoogleUserInfo(googleUserId);
}
void DravikBridge::GetUserInfo(DravikDelegate onLogin) {
    dravik().GetUserInfo(std::move(onLogin));
}
void DravikBridge::OpenWebView(const std::string& url) {
    dravik().OpenWebView(url);
}
void DravikBridge::CloseSdkPage() {
    dravik().CloseSdkPage();
}

}  // namespace Login
