#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "net/CConnectManager.h"
#include "net/MainControler.h"
#include "net/Service.h"
#include "net/ServiceUser.h"

namespace net {

/// The service registry of one login: binds users to services, owns the connection, and turns what happens on the
/// connection into calls on the users, always on the engine thread.
///
/// The two threads: the network thread calls `doUpdate` every 20 ms (see `StepThread`); the engine thread calls
/// `graphicThreadTick` every 0.1 s and everything else. Connection events, the pending end and services closed by
/// the server cross from the network thread through locked hand-over slots.
class ServiceConqueror {
public:
    /// `socket` none: a TCP socket. The owner must outlive the registry.
    ServiceConqueror(MainControler& mother, const base::Clock& clock, TransportOptions options,
                     std::unique_ptr<ISocket> socket = nullptr);
    ~ServiceConqueror();
    ServiceConqueror(const ServiceConqueror&) = delete;
    ServiceConqueror& operator=(const ServiceConqueror&) = delete;

    static constexpr const char* kConnectionError = "ConnectionError";
    /// The end of a login whose line never reached a gateway (no "lost" connection then).
    static constexpr const char* kUnreachable = "Unreachable";

    /// Network thread: one step of the connection. False without a connection.
    bool doUpdate();
    /// Engine thread, every 0.1 s: connection events, a pending end, closed services, received frames, then every
    /// user's `graphicThreadTick`. An error ends this tick; what is still queued waits for the next.
    void graphicThreadTick();

    /// Forgets every service and starts a new connect phase.
    void activate();
    /// Registers `user` under `serviceCode`, replacing (silently) an earlier registration, and joins the service
    /// unless it is the main service, which the connection joins itself.
    bool addService(std::shared_ptr<ServiceUser> user, int serviceCode);
    /// Leaves the service and tells its user; for the main service also sends the logout command.
    void removeService(int serviceCode, const std::string& reason = {});
    Service* getService(int serviceCode);
    /// Ends the login: the owner hears first, then every user, and the registry is left empty.
    void terminatedAck(const std::string& reason);
    /// Runs a pending end of the connection, as the tick does.
    void checkExitGame();
    void Dispose();

    CConnectManager* connection() { return m_connection.get(); }

private:
    void incommingData(int serviceCode, const base::ByteArray& data);
    void incommingCloseService(int serviceCode);
    void connectionAck();
    void lineUnstatable();
    void onFinishReconnect();
    void setPendingEnd(std::string reason);
    std::vector<std::shared_ptr<ServiceUser>> boundUsers();
    std::vector<std::shared_ptr<Service>> takeAll();

    std::unique_ptr<CConnectManager> m_connection;
    MainControler* mother;
    // Guards the table only: users and the connection are always called with it released, so that the only order
    // between it and the connection's service-table lock is the connection's first (delivery runs under that one).
    std::recursive_mutex m_registryLock;
    base::OrderedMap<int, std::shared_ptr<Service>> serviceList;
    bool m_disposed = false;

    std::mutex m_systemLock;
    std::deque<std::string> SystemMsgs;
    std::mutex m_closedLock;
    std::vector<int> disConnectServiceIDs;
    std::mutex m_endLock;  // The flag and the reason are one hand-over slot.
    bool needExitGame = false;
    std::string reasonExitGame;
};

}  // namespace net
