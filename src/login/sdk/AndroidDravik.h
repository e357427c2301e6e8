#pragma once
#include "engine/scene/TypeFwd.h"
#include "login/sdk/AbstractDravik.h"

namespace Login {

/// The SDK component that talks to the native account SDK through its static entry point (`DravikNative`).
class AndroidDravik : public AbstractDravik {
public:
    static void describe(engine::Type<AndroidDravik>& type);

    void InitSDK() override;
    void Login(DravikDelegate onLogin, DravikDelegate onFacebookLogin, DravikDelegate onGoogleLogin) override;
    void Logout() override;
    void AccountSettings(DravikDelegate onLogin, DravikDelegate onFacebookLogin, DravikDelegate onGoogleLogin) override;
    void CustomerService(const std::string& serverName) override;
    void FacebookUserInfo(const std::string& fbUserId, const std::string& fbAccessToken) override;
    void GoogleUserInfo(const std::string& googleUserId) override;
    void GetUserInfo(DravikDelegate onLogin) override;
    void OpenWebView(const std::string& url) override;
    void CloseSdkPage() override;

private:
    /// Calls the entry class; raises "AndroidDravik failed to load ..." when it cannot be had.
    void dravikJava(const std::string& method, const std::string& argument);
};

/// Hands the facade its implementation when it starts, initialises it and removes itself.
class AndroidDravikLoader : public engine::Component {
public:
    static void describe(engine::Type<AndroidDravikLoader>&);
    void Start() override;
};

}  // namespace Login
