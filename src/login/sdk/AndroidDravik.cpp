/*
 * Turns each SDK request into one static Java call with a single text argument, JSON where there
 * are values to pass. The requests return nothing: answers come through OnSdkMessage of the base
 * class, to the callbacks registered before the call. The loader finds or creates the component,
 * gives it to the bridge, starts the SDK and then removes itself.
 */
#include "login/sdk/AndroidDravik.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "login/sdk/DravikBridge.h"
#include "login/sdk/DravikNative.h"
#include "login/sdk/DravikSettings.h"

namespace Login {

void AndroidDravik::describe(engine::Type<AndroidDravik>& type) {
    type.base<AbstractDravik>();
}

void AndroidDravikLoader::describe(engine::Type<AndroidDravikLoader>&) {}

// A failed call becomes an exception for whoever made the request; of the callers here only the
// loader catches it.
void AndroidDravik::dravikJava(const std::string& method, const std::string& argument) {
    if (!DravikNative::callStatic(method, argument))
        throw std::runtime_error(std::string("AndroidDravik failed to load ") + DravikNative::kEntryClass + " class");
}

void AndroidDravik::InitSDK() {
    const DravikSettings& settings = DravikSettings::Instance();
    nlohmann::ordered_json init;
    init["appId"] = settings.appId();
    init["appSecret"] = settings.appSecret();
    // The number travels as text: 3 is sent as "3".
    init["enableLoginType"] = std::to_string(settings.enableLoginType());
    dravikJava("Init", init.dump());
}

void AndroidDravik::Login(DravikDelegate onLogin, DravikDelegate onFacebookLogin, DravikDelegate onGoogleLogin) {
    // Registered first, so that an answer finds its callback; callbacks still waiting from an
    // earlier window are dropped uncalled.
    replaceDelegates(std::move(onLogin), std::move(onFacebookLogin), std::move(onGoogleLogin));
    dravikJava("Login", "");
}

void AndroidDravik::Logout() {
    dravikJava("Logout", "");
}

void AndroidDravik::AccountSettings(DravikDelegate onLogin, DravikDelegate onFacebookLogin,
                                    DravikDelegate onGoogleLogin) {
    replaceDelegates(std::move(onLogin), std::move(onFacebookLogin), std::move(onGoogleLogin));
    dravikJava("AccountSettings", "");
}

void AndroidDravik::CustomerService(const std::string& serverName) {
    nlohmann::ordered_json request;
    request["gameNo"] = DravikSettings::Instance().gameNo();
    request["serverName"] = serverName;
    dravikJava("CustomerService", request.dump());
}

void AndroidDravik::FacebookUserInfo(const std::string& fbUserId, const std::string& fbAccessToken) {
    nlohmann::ordered_json info;
    info["fbUserId"] = fbUserId;
    info["fbAccessToken"] = fbAccessToken;
    dravikJava("FacebookUserInfo", info.dump());
}

void AndroidDravik::GoogleUserInfo(const std::string& googleUserId) {
    nlohmann::ordered_json info;
    info["googleUserId"] = googleUserId;
    dravikJava("GoogleUserInfo", info.dump());
}

void AndroidDravik::GetUserInfo(DravikDelegate onLogin) {
    // Only the login list is replaced, so the answer is expected as OnLoginComplete. Waiting
    // Facebook and Google callbacks stay, but a waiting login callback gives way to this one.
    authDelegates = {std::move(onLogin)};
    dravikJava("GetUserInfo", "{}");
}

void AndroidDravik::OpenWebView(const std::string& url) {
    nlohmann::ordered_json request;
    request["URL"] = url;
    dravikJava("OpenWebView", request.dump());
}

void AndroidDravik::CloseSdkPage() {
    dravikJava("CloseSdkPage", "");
}

void AndroidDravikLoader::Start() {
    auto* sdk = object().getComponent<AndroidDravik>();
    if (!sdk) sdk = &object().addComponent<AndroidDravik>();
    // Set before InitSDK, so the bridge has this component even when the start fails and is only
    // logged.
    DravikBridge::setImplementation(sdk);
    try {
        sdk->InitSDK();
    } catch (const std::exception& e) {
        base::log::error("Dravik: {}", e.what());
    }
    // Reached after a failure too, so each loader tries the start once.
    world().destroy(*this);
}

}  // namespace Login
