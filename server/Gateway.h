#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "base/Clock.h"
#include "server/ServiceRegistry.h"

namespace server {

struct GatewayOptions {
    int port = 13200;  // 0 picks a free one.
    uint64_t seed = 1;
    const base::Clock* clock = nullptr;  // None: the system clock.
    /// Sees every application message before it goes out, and may change it (a fault mode of tests).
    std::function<void(int service, base::Bytes& payload)> beforePush;
};

/// What a scripted reply may do in place of the gateway's own handling of one client frame.
class ScriptContext {
public:
    virtual ~ScriptContext() = default;
    /// The client's frame body, from its command byte on.
    virtual const base::ByteArray& frame() const = 0;
    /// Sends a raw frame body to this connection.
    virtual void reply(const base::Bytes& body) = 0;
    /// Handles the frame as the gateway would have.
    virtual void proceed() = 0;
    /// Closes this connection at once; its state is kept for a resume.
    virtual void cut() = 0;
};

/// The practice server's gateway on loopback: the transport commands of the game's connection (connect, reconnect
/// with resume, joins, sequenced service data with resend, keep-alive, logout), and the services of a registry.
/// A lost connection's state is kept for 60 s and resumed only for its serial number and random value. A connection
/// that sends nonsense is dropped with its state; the others go on undisturbed.
///
/// It runs on a thread of its own; handlers are called there. The public calls may come from any thread.
class Gateway {
public:
    Gateway(GatewayOptions options, ServiceRegistry& registry);
    ~Gateway();
    Gateway(const Gateway&) = delete;
    Gateway& operator=(const Gateway&) = delete;

    static constexpr int kKeepMs = 60'000;  // A lost connection's state, and the resend history.
    static constexpr int kMaxFrameBytes = 1 << 20;

    int port() const;
    void stop();

    using Script = std::function<void(ScriptContext&)>;
    /// Runs `script` instead of the gateway's handling of the next client frame with this command.
    void scriptNext(uint8_t command, Script script);
    /// Pushes a message to a client on a service, as a handler would.
    bool push(uint32_t session, int service, const base::ByteArray& payload);
    /// Runs `call` on the gateway's thread, where handlers run, and waits for it: for code that pushes from outside
    /// a handler call.
    void run(const std::function<void()>& call);
    /// Serial numbers of the clients whose state is kept, connected or not.
    std::vector<uint32_t> sessions();
    size_t connectionCount();
    /// Drops connections silent for longer than their keep time and states lost for longer than 60 s. Runs by
    /// itself every second.
    void sweep();

private:
    friend class Client;
    struct Impl;
    std::shared_ptr<Impl> m;
};

}  // namespace server
