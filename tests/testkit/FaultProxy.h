#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace testkit {

/// A loopback TCP proxy in front of a server that can delay, split, stall and cut the line, steered from a test.
/// Every setting applies to all connections through it, open and future. It runs on a thread of its own; its calls
/// may come from any thread and take effect in call order. An end that closes is passed on after what it sent.
class FaultProxy {
public:
    enum class Direction { Up, Down };  // Up: client to server. Down: server to client.

    explicit FaultProxy(int targetPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    int port() const;

    /// Each piece waits `delay` before it goes on.
    void setDelay(Direction direction, std::chrono::milliseconds delay);
    /// Pieces of at most `bytes`, `gap` apart (1 byte and a few ms: byte by byte across the client's steps).
    void setSplit(Direction direction, size_t bytes, std::chrono::milliseconds gap);
    /// Holds everything back until `resume`; nothing is lost.
    void stall(Direction direction);
    void resume(Direction direction);
    /// Closes every open connection, both ends, at once; bytes held back are lost.
    void cut();
    /// Forwards `bytes` more bytes in this direction, then cuts (mid-frame, if that is where it falls).
    void cutAfter(Direction direction, size_t bytes);
    /// Flips a bit of every `every`-th byte that goes on in this direction (0: off), as a bad line or disk would.
    void corrupt(Direction direction, size_t every);
    /// New connections are closed as soon as they arrive.
    void refuse(bool on);

    /// Ends every fault in both directions: no delay, split, stall, corruption, refusal or cut still to come.
    void clear();

    /// Whether a cut set by `cutAfter` still waits for its bytes.
    bool cutPending() const;

    size_t connectionsAccepted() const;
    /// Accepts that failed (the proxy takes the next connections all the same).
    size_t failedAccepts() const;
    size_t openConnections() const;
    size_t bytesForwarded(Direction direction) const;
    /// Connections closed on arrival while refusing.
    size_t connectionsRefused() const;
    /// Connections closed because the server behind would not take them, and the last reason it gave.
    size_t upstreamFailures() const;
    std::string lastUpstreamError() const;

private:
    struct Impl;
    std::shared_ptr<Impl> m;
};

}  // namespace testkit
