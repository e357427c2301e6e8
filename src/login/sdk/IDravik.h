#pragma once
#include <string>

#include "base/Callback.h"

namespace Login {

/// A callback of the account SDK: it takes the SDK's answer text.
using DravikDelegate = base::Callback<std::string>;

/// The account SDK as the program sees it, whatever the platform behind it.
class IDravik {
public:
    virtual ~IDravik() = default;
    virtual bool IsInitialized() const = 0;
    virtual void InitSDK() = 0;
    virtual void Login(DravikDelegate onLogin, DravikDelegate onFacebookLogin, DravikDelegate onGoogleLogin) = 0;
    virtual void Logout() = 0;
    virtual void AccountSettings(DravikDelegate onLogin, DravikDelegate onFacebookLogin,
                                 DravikDelegate onGoogleLogin) = 0;
    virtual void CustomerService(const std::string& serverName) = 0;
    virtual void FacebookUserInfo(const std::string& fbUserId, const std::string& fbAccessToken) = 0;
    virtual void GoogleUserInfo(const std::string& googleUserId) = 0;
    virtual void GetUserInfo(DravikDelegate onLogin) = 0;
    virtual void OpenWebView(const std::string& url) = 0;
    virtual void CloseSdkPage() = 0;
};

}  // namespace Login
