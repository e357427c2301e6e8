#pragma once
#include <string>

namespace net {

/// The owner of a service registry: the protocol controller of one login.
class MainControler {
public:
    virtual ~MainControler() = default;
    /// The connection has ended for good with a reason.
    virtual void terminatedAck(const std::string& s) = 0;
    /// The connection has joined the main service (after the connect reply, not after a reconnect).
    virtual void connectionAck() = 0;

    int testCode = 0;  // Nothing reads it.
};

}  // namespace net
