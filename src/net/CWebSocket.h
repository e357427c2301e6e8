#pragma once
#include <memory>
#include <string>

#include "net/ISocket.h"

namespace net {

/// The gateway connection over a web socket: the same 3-byte length framing as `CSocket`, each frame sent as one
/// binary message, and frames taken out of the received messages one per step. Secure ("wss://") when the address
/// that the application was served from begins with "https", plain ("ws://") otherwise.
///
/// Threads as for `CSocket`: the network thread connects, closes and steps; both threads send; the engine thread
/// takes frames from the queue.
class CWebSocket final : public ISocket {
public:
    CWebSocket(const base::Clock& clock, std::string applicationAddress);
    ~CWebSocket() override;
    CWebSocket(const CWebSocket&) = delete;
    CWebSocket& operator=(const CWebSocket&) = delete;

    base::TimePoint getLastRecvTime() const override;
    int getRcvConnectResult() const override;
    void release() override;
    void closeSocket() override;
    bool isConnected() override;
    /// Always the all-zero address: the web socket does not tell.
    Endpoint getIPEndPoint() override { return {}; }
    void connect(const CDispatcherAddr& address, std::string_view sMsg) override;
    void send(const base::ByteArray& data) override;
    void onSocketRev() override;
    std::optional<base::ByteArray> getQueue() override;
    void clearQueue() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace net
