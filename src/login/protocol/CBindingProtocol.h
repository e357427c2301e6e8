#pragma once
#include <functional>
#include <memory>

#include "base/ByteArray.h"
#include "login/protocol/IRevFbUIProcess.h"
#include "login/sdk/DravikLoginResult.h"
#include "login/social/FBLoginMgr.h"

namespace Login {

/// One binding of the logged-in player to the account of a login result ([1, 3]), told to its end callback.
class CBindingProtocol : public std::enable_shared_from_this<CBindingProtocol> {
public:
    static constexpr int kMessageConnectionLost = 2003;

    explicit CBindingProtocol(std::function<void(bool)> endCallback) : m_uaBindingEndCallback(std::move(endCallback)) {}

    void sendBindInfo(const DravikLoginResult& result);
    /// The server's reply; always true (handled).
    bool OnAccountBinding(const base::ByteArray& reply);

    static base::ByteArray bindingMessage(const DravikLoginResult& result);

private:
    void end(bool success);

    DravikLoginResult m_dravikBindingResult;
    std::function<void(bool)> m_uaBindingEndCallback;
};

/// Binds the device's guest identity to the social network ([0, 101]) after a social-network login; the screen that
/// started it hears a failed login.
class CFBBinding : public IFBLogin {
public:
    explicit CFBBinding(IRevFbUIProcess* screen = nullptr) : m_uiProcess(screen) {}
    void LoginSuccess() override;
    void LoginFail(const std::string& message) override;
    void RevSuccess(bool success);

    static base::ByteArray guestBindingMessage();

private:
    IRevFbUIProcess* m_uiProcess;
};

}  // namespace Login
