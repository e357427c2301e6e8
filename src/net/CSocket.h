#pragma once
#include <memory>

#include "net/ISocket.h"

namespace net {

/// The TCP connection to a gateway. Connects asynchronously (IPv4, then once IPv6 on the same host and port), frames
/// outgoing bodies and reassembles incoming ones into a locked queue.
///
/// Threads: the network thread connects, closes and steps (`onSocketRev`, which, like `isConnected`, also completes
/// connect attempts and hands the kernel what it could not take at once); both threads send; the engine thread takes
/// frames from the queue. Only the newest connect attempt counts: closing or starting another one closes the one in
/// flight, and a completion that arrives for an older attempt is dropped.
class CSocket final : public ISocket {
public:
    explicit CSocket(const base::Clock& clock);
    ~CSocket() override;
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    static constexpr int kReceiveBufferBytes = 65'536;
    static constexpr int kMaxBodyBytes = 0xFFFFFF;

    base::TimePoint getLastRecvTime() const override;
    int getRcvConnectResult() const override;
    void release() override;
    void closeSocket() override;
    bool isConnected() override;
    Endpoint getIPEndPoint() override;
    void connect(const CDispatcherAddr& address, std::string_view sMsg) override;
    void send(const base::ByteArray& data) override;
    void onSocketRev() override;
    std::optional<base::ByteArray> getQueue() override;
    void clearQueue() override;

private:
    struct Impl;
    std::shared_ptr<Impl> m;
};

}  // namespace net
