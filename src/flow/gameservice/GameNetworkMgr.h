#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "net/ServiceUser.h"

namespace flow {

/// The one user of the current slot game's service. Every message of that service goes, whole, to the listeners in
/// the order they were added: the game's own handler, the entry base's, then the framework's. A game login [11, ...]
/// reaches them once per joined service, even when the server repeats it after a reconnect. Engine thread.
class GameNetworkMgr : public net::ServiceUser {
public:
    using RcvNetworkData = base::Callback<const base::ByteArray&>;

    /// The single user, made on first use; never replaced.
    static GameNetworkMgr& Current();
    static std::shared_ptr<GameNetworkMgr> CurrentShared();
    /// Games have no offline mode.
    static constexpr bool _bOffline = false;

    /// Empties the listeners and forgets that a game login was delivered.
    static void Destroy();
    /// Registers the user with the protocol controller under the service of the game being entered, which joins it.
    /// Nothing without a controller or for a game without a service.
    static void InitData();
    /// The way back from a machine: removes the game's service, whose end loads the lobby. A service that has
    /// already gone without its user hearing of it (replaced, forgotten with the registry, or never joined) would
    /// never end, so the end runs here at once; the server is told all the same.
    static void Leave();
    static void AddListener(RcvNetworkData listener);
    static bool revLoginData() { return m_bRevLoginData; }
    static size_t listenerCount() { return listeners().size(); }

    void receive(const base::ByteArray& data) override;
    /// The game service was removed: the listeners go; unless the connection ended or the login scene is on its
    /// way, the lobby loads.
    void distroiedACK(const std::string& reason) override;

private:
    static std::vector<RcvNetworkData>& listeners();
    static void ended(const std::string& reason);
    static inline bool m_bRevLoginData = false;
    static inline int32_t m_iServiceCode = -1;  // the service the user was registered under
};

}  // namespace flow
