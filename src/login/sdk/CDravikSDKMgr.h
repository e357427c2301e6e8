#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "base/ByteArray.h"
#include "base/Lifetime.h"
#include "login/sdk/DravikLoginResult.h"

namespace Login {

class CBindingProtocol;
class CNormalFBlogin;

/// The application's side of the account SDK: opens its login window and account settings, turns its answers into
/// `DravikLoginResult`s, runs the social-network step the SDK asks for, remembers the last login result and relays a
/// binding to the server. Lives for the whole run. Engine thread.
class CDravikSDKMgr {
public:
    static CDravikSDKMgr& _instance();

    /// Initialises the bridge unless it is already initialised.
    void Init();
    /// The one callback that receives login results: none means the social-network step failed.
    using LoginCallback = std::function<void(std::optional<DravikLoginResult>)>;
    void SetLoginCallback(LoginCallback callback);
    void ShowLogin();
    const std::optional<DravikLoginResult>& GetTempLoginResult() const { return m_loginResult; }
    LoginType GetLoginType() const { return m_loginResult ? m_loginResult->login_type : LoginType::NONE; }
    void Logout();
    void BindingOrChangeAccount();
    void SendBindingToServer(std::shared_ptr<CBindingProtocol> protocol, const DravikLoginResult& result);
    /// The server's [1, 3] reply for the binding in flight; false when none is in flight.
    bool OnAccountBinding(const base::ByteArray& reply);
    void OpenHelpPage();

    /// How a failed login answer ends the run; the application's quit by default (tests replace it).
    static void setQuit(std::function<void()> quit);
    /// Forgets everything (tests).
    static void reset();

private:
    CDravikSDKMgr();
    void onLogin(const std::string& response);
    void onFbLogin(const std::string& response);
    void OnFaceBookLoginEnd(bool success);
    void OnBindingOrChange(const std::string& response);
    void OnBindOrChangeFB(const std::string& response);
    void OnFaceBookBindOrChangeEnd(bool success);
    void deliver(std::optional<DravikLoginResult> result);

    std::optional<DravikLoginResult> m_loginResult;
    std::optional<DravikLoginResult> m_loginResult_before;
    LoginCallback m_uaOnLogin;
    std::shared_ptr<CBindingProtocol> m_bindingProtocol;
    std::shared_ptr<CNormalFBlogin> m_fbLogin;
    std::shared_ptr<CNormalFBlogin> m_fbBindingOrChang;
    base::Lifetime m_lifetime;
};

}  // namespace Login
