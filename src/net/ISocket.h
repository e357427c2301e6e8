#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "base/ByteArray.h"
#include "base/Clock.h"
#include "net/CDispatcherAddr.h"

namespace net {

/// Remote address and port of an open connection; the all-zero address with port 0 when there is none.
struct Endpoint {
    std::string address = "0.0.0.0";
    int port = 0;
};

/// The connection to a gateway as the connection manager drives it. Every frame is a 3-byte big-endian body length,
/// then the body; implementations pass bodies through untouched.
class ISocket {
public:
    virtual ~ISocket() = default;

    /// When the last complete frame arrived, or the last connect succeeded.
    virtual base::TimePoint getLastRecvTime() const = 0;
    /// Outcome of the last connect attempt: -1 none yet, 1 connected, 0 failed.
    virtual int getRcvConnectResult() const = 0;
    virtual void release() = 0;
    /// Closes the connection and every connect attempt still running; their late completions are ignored.
    virtual void closeSocket() = 0;
    virtual bool isConnected() = 0;
    virtual Endpoint getIPEndPoint() = 0;
    /// Starts an asynchronous connect. `sMsg` labels the attempt in logs.
    virtual void connect(const CDispatcherAddr& address, std::string_view sMsg) = 0;
    /// Frames and sends one body; dropped without a report when not connected.
    virtual void send(const base::ByteArray& data) = 0;
    /// Completes connect attempts and reads at most one header and one piece of one body into the queue.
    virtual void onSocketRev() = 0;
    /// The oldest complete frame body, read position 0.
    virtual std::optional<base::ByteArray> getQueue() = 0;
    virtual void clearQueue() = 0;
};

}  // namespace net
