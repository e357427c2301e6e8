#pragma once
#include <functional>
#include <memory>

#include "base/ByteArray.h"
#include "login/sdk/DravikLoginResult.h"

namespace Login {

/// The client side of the login messages on the main service: the login of an account of the account SDK [1, 2],
/// and the device login ([0, 0] for a new guest id, then [1, 0]). Owned by the login scene, which hands it the
/// outcome callback (hold it in a `shared_ptr`: an error box's OK reaches it only while it lives); each send replaces
/// the callback, and a reply calls it at most once.
class CLoginProtocol : public std::enable_shared_from_this<CLoginProtocol> {
public:
    using Outcome = std::function<void(bool)>;

    void sendLoginByDravik(const DravikLoginResult& result, Outcome callback);
    void sendLoginByDeviceID(Outcome callback, const std::string& device = {});

    /// [0, ...]: the guest id's reply; true for every message given.
    bool onGetInstancePlayerID(const base::ByteArray& message);
    /// [1, 1 or 2, ...]: the login's reply; true for every message given.
    bool onLoginSuccess(const base::ByteArray& message);

    /// The lobby service number of the last successful reply.
    int lobbyNumber() const { return m_lobbyNumber; }

    static base::ByteArray dravikLoginMessage(const DravikLoginResult& result);
    static base::ByteArray deviceLoginMessage();

private:
    void tell(bool ok);
    void failed(base::ByteArray& reader);

    Outcome m_OnGetLoginResult;
    int m_lobbyNumber = 0;
};

}  // namespace Login
