#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "login/sdk/IDravik.h"

namespace Login {

class AbstractDravik;

/// The static facade of the account SDK: every operation goes to the loaded platform implementation. An operation
/// before the implementation is loaded throws "Dravik object is not yet loaded. Did you call Dravik.Init()?".
class DravikBridge {
public:
    /// The first call puts the loader on the bridge's object (the implementation loads and initialises when it
    /// starts); a later call, with the implementation loaded, initialises it again.
    static void Init();
    static bool isInitCalled() { return s_isInitCalled; }
    static bool IsLoaded();
    static void setImplementation(AbstractDravik* implementation);

    static bool IsInitialized();
    static void InitSDK();
    static void Login(DravikDelegate onLogin, DravikDelegate onFacebookLogin, DravikDelegate onGoogleLogin);
    static void Logout();
    static void AccountSettings(DravikDelegate onLogin, DravikDelegate onFacebookLogin, DravikDelegate onGoogleLogin);
    static void CustomerService(const std::string& serverName);
    static void FacebookUserInfo(const std::string& fbUserId, const std::string& fbAccessToken);
    static void GoogleUserInfo(const std::string& googleUserId);
    static void GetUserInfo(DravikDelegate onLogin);
    static void OpenWebView(const std::string& url);
    static void CloseSdkPage();

    /// Forgets the loaded implementation (tests).
    static void reset();

private:
    static IDravik& dravik();
    static inline bool s_isInitCalled = false;
};

}  // namespace Login
