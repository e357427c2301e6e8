#pragma once
#include <string>

#include "base/ByteArray.h"
#include "net/ServiceGroup.h"
#include "net/ServiceOuterPlayer.h"

namespace net {

class Service;

/// A speaker on one service: the main service's user, a slot game's user. Every call comes on the engine thread,
/// from the registry's tick; a user may join, leave and send from inside any of them.
class ServiceUser {
public:
    virtual ~ServiceUser();

    /// An application message (its payload, from the main number on).
    virtual void receive(const base::ByteArray& data) = 0;
    /// A message relayed from another player of a group. Relayed data has no way to the users yet.
    virtual void receiveGroup(const base::ByteArray& data, const ServiceGroup& group,
                              const ServiceOuterPlayer& player) {}
    /// Never called by the registry.
    virtual void tick() {}
    /// The service has gone: closed by the server, removed, or the connection ended (reason "ConnectionError" or the
    /// server's own text).
    virtual void distroiedACK(const std::string& reason) {}
    /// The connection has started a reconnect attempt.
    virtual void startReconnect() {}
    /// A service has been resumed after a reconnect.
    virtual void endReconnect() {}
    /// Every registry tick, after the received messages.
    virtual void graphicThreadTick() {}

    /// Sends on the bound service; false when the user is not bound or the connection did not take it.
    bool send(const base::ByteArray& data);
    /// Sends reliably to every other player of `group` through their gateways; false when the user is not bound.
    bool sendGroup(const base::ByteArray& data, const ServiceGroup& group);
    bool bound() const { return myService != nullptr; }

    bool logedIn = false;

private:
    friend class Service;
    Service* myService = nullptr;  // Set and cleared by the service that binds this user.
};

}  // namespace net
