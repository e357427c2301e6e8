#pragma once
#include <cstdint>

#include "base/ByteArray.h"

namespace server {

class Gateway;

/// One client on one service, as a handler sees it. Cheap to copy and safe to keep: once the client has gone,
/// `push` returns false. Use it on the gateway's thread (inside handler calls).
class Client {
public:
    Client(Gateway& gateway, uint32_t session, int service)
        : m_gateway(&gateway), m_session(session), m_service(service) {}

    uint32_t session() const { return m_session; }
    int service() const { return m_service; }
    /// Sends one application message on the service, numbered and kept for resending. Refused (false) when the
    /// client has left, or the payload is empty or begins with a transport marker (0xFE, 0xFF).
    bool push(const base::ByteArray& payload) const;
    /// Ends the client's whole connection with the end command.
    void end() const;
    /// Takes the client off this service with the logout command naming it, as if it had left; the handler hears
    /// `onLeave`. The connection and its other services stay.
    void removeService() const;

private:
    Gateway* m_gateway;
    uint32_t m_session;
    int m_service;
};

/// What serves one service number. Calls come on the gateway's thread, one at a time.
class ServiceHandler {
public:
    virtual ~ServiceHandler() = default;
    virtual void onJoin(const Client& client) {}
    /// The client left the service, logged out, or its connection's state expired.
    virtual void onLeave(const Client& client) {}
    virtual void receive(const Client& client, const base::ByteArray& payload) = 0;
};

}  // namespace server
