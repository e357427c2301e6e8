#pragma once
#include <memory>
#include <optional>
#include <string>

#include "base/ByteArray.h"
#include "net/ISocket.h"

namespace net {

/// One received datagram's data, with its sender.
struct UdpDatagram {
    base::ByteArray data;
    Endpoint from;
};

/// A datagram socket on any local address and port. Each datagram is a 4-byte big-endian length, then that many
/// bytes; one that is shorter than it says, or carries nothing, is dropped. Sends and receives never block, and their
/// errors are swallowed. Any thread; `L_Queue` guards the received datagrams.
class CSocket_udp {
public:
    static constexpr int kBufferBytes = 65'536;

    CSocket_udp();
    ~CSocket_udp();
    CSocket_udp(const CSocket_udp&) = delete;
    CSocket_udp& operator=(const CSocket_udp&) = delete;

    void send(const base::ByteArray& data, const std::string& ip, int port);
    void send(const base::ByteArray& data, const Endpoint& to) { send(data, to.address, to.port); }
    /// Takes one waiting datagram into the queue, if it is well formed.
    void onSocketRev();
    void receive() { onSocketRev(); }
    std::optional<UdpDatagram> getQueue();
    void clearQueue();
    void closeSocket();
    void release() { closeSocket(); }
    /// The bound port; 0 when binding failed or the socket is closed.
    int localPort();

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace net
