#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Clock.h"
#include "net/CDispatcherAddr.h"
#include "net/CService.h"
#include "net/ISocket.h"
#include "net/SyncEvent.h"

namespace net {

/// The group relay of a connection. The server describes groups of other players on a service with relay commands
/// (inside service data marked 0xFF); data for a group goes to each of its players through the player's gateway.
///
/// Threads: `handle` and `send` run on the engine thread, `step` on the network thread. Locks are taken in one order:
/// a service's group maps, then a group's players, then a player's history, then a socket.
class GroupRelay {
public:
    using SocketFactory = std::function<std::shared_ptr<ISocket>()>;

    // Relay commands from the server.
    static constexpr uint8_t kGroupList = 0x33;
    static constexpr uint8_t kPlayerAdded = 0x34;
    static constexpr uint8_t kPlayerRemoved = 0x35;
    static constexpr uint8_t kGroupRemoved = 0x36;
    // Transport commands towards far players.
    static constexpr uint8_t kRelayData = 40;
    static constexpr uint8_t kGreeting = 49;

    /// `makeSocket` makes the connection to a far player's gateway; `log` takes the relay's log lines.
    GroupRelay(const base::Clock& clock, SocketFactory makeSocket, const SyncEvent<std::string>& log);

    /// One relay command on `service` (the payload after the marker). `ownSerial` is the connection's serial number:
    /// the client is never a far player of its own. A group list for a group the service does not know creates it.
    void handle(CService& service, const base::ByteArray& command, int32_t ownSerial);
    /// Sends `data` on `service` to every far player of the group named `groupName`. Reliable data is numbered
    /// (1 .. 60000) and kept per player for `lifeCycle` ms; unreliable data carries the number 0. A player without a
    /// connection yet is skipped.
    void send(CService& service, const std::string& groupName, const base::ByteArray& data, bool reliable,
              int lifeCycle);
    /// The far-player step: greets each player whose connection is up, once; lets a player on the client's own
    /// gateway use the client's connection; starts a connection to every other player's gateway (`testServer` in
    /// its place when given).
    void step(const std::vector<std::shared_ptr<CService>>& services, const std::shared_ptr<ISocket>& own,
              const std::optional<CDispatcherAddr>& testServer);

private:
    void groupList(CService& service, const base::ByteArray& command, int32_t ownSerial);
    void playerAdded(CService& service, const base::ByteArray& command, int32_t ownSerial);
    void playerRemoved(CService& service, const base::ByteArray& command);
    void groupRemoved(CService& service, const base::ByteArray& command);
    void reach(CFarPlayer& player, const std::shared_ptr<ISocket>& own, const std::optional<CDispatcherAddr>& test);

    const base::Clock& m_clock;
    SocketFactory m_makeSocket;
    const SyncEvent<std::string>& m_funLog;
};

}  // namespace net
