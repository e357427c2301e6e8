#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/ByteArray.h"

namespace net {

/// A small web-socket client for byte messages, over TCP (ws) or TLS with the system's certificates (wss). Nothing
/// runs by itself: `poll` completes whatever has finished (connect, handshake, reads, writes), so all of it happens
/// on the caller's thread. One thread at a time; the owner locks.
class WebSocketClient {
public:
    enum class Status { Connecting, Open, Failed, Closed };
    static constexpr size_t kMaxMessageBytes = 1 << 25;

    /// Starts connecting to `host`:`port`, path "/".
    WebSocketClient(std::string host, int port, bool secure);
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void poll();
    Status status() const;
    /// Why the connection failed or closed; empty while it is fine.
    const std::string& error() const;
    /// Queues one binary message; false unless open.
    bool send(std::span<const uint8_t> message);
    /// The oldest complete message received, or none.
    std::optional<base::Bytes> receive();
    /// Closes the connection at once.
    void close();

    /// The answer a server gives to a handshake key.
    static std::string acceptFor(const std::string& key);

private:
    struct Impl;
    std::shared_ptr<Impl> m;
};

}  // namespace net
