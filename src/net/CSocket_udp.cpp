/*
 * Sends and receives length-prefixed datagrams over one non-blocking asio socket. onSocketRev
 * moves at most one datagram per call from the socket into m_queue, and getQueue hands them out in
 * arrival order. L_Socket covers the socket and the receive fields, L_Queue the queue; where both
 * are needed, L_Socket is taken first.
 */
#include "net/CSocket_udp.h"

#include <deque>
#include <mutex>

#include <asio.hpp>

#include "base/Log.h"

namespace net {

using asio::ip::udp;

namespace {
constexpr size_t kLengthBytes = 4;
}

struct CSocket_udp::Impl {
    Impl() : m_socket(io) {}

    asio::io_context io;
    std::mutex L_Socket;
    udp::socket m_socket;
    std::mutex L_Queue;
    std::deque<UdpDatagram> m_queue;
    size_t udp_已接收位元組 = 0;  // Bytes of the last datagram.
    uint32_t udp_長度 = 0;        // The length that it declared.
    // Larger than any UDP payload over IPv4 (65507 bytes), so a datagram is not cut short here.
    base::Bytes udp_接收bt = base::Bytes(kBufferBytes);
};

CSocket_udp::CSocket_udp() : m(std::make_unique<Impl>()) {
    asio::error_code ec;
    // Each step runs only if the one before succeeded; a failure is logged and the object still
    // gets built. Port 0 in the bind lets the system choose, and localPort tells which.
    m->m_socket.open(udp::v4(), ec);
    if (!ec) m->m_socket.set_option(asio::socket_base::receive_buffer_size(kBufferBytes), ec);
    if (!ec) m->m_socket.bind(udp::endpoint(asio::ip::address_v4::any(), 0), ec);
    if (!ec) m->m_socket.non_blocking(true, ec);
    if (ec) base::log::warn("UDP socket not bound: {}", ec.message());
}

CSocket_udp::~CSocket_udp() {
    closeSocket();
}

void CSocket_udp::send(const base::ByteArray& data, const std::string& ip, int port) {
    asio::error_code ec;
    // Takes numeric addresses only: a host name gives an error, and the datagram is dropped
    // without a lookup.
    const asio::ip::address address = asio::ip::make_address(ip, ec);
    if (ec || port < 0 || port > 65535) return;
    base::ByteArray datagram = base::ByteArray::writeInt(data.length(), kLengthBytes);
    datagram.writeBytes(data);
    std::lock_guard lock(m->L_Socket);
    if (m->m_socket.is_open())
        m->m_socket.send_to(asio::buffer(datagram.bytes()), udp::endpoint(address, static_cast<uint16_t>(port)), 0, ec);
}

void CSocket_udp::onSocketRev() {
    std::lock_guard lock(m->L_Socket);
    if (!m->m_socket.is_open()) return;
    udp::endpoint sender;
    asio::error_code ec;
    const size_t n = m->m_socket.receive_from(asio::buffer(m->udp_接收bt), sender, 0, ec);
    if (ec == asio::error::would_block || ec == asio::error::try_again) return;
    if (ec) {
        base::log::warn("UDPSocket Recv Error");
        return;
    }
    m->udp_已接收位元組 = n;
    if (n <= kLengthBytes) return;
    const auto& b = m->udp_接收bt;
    m->udp_長度 = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    // With n = 9 a declared length of 5 passes, 6 is dropped, and 3 is accepted with the last two
    // bytes ignored. The subtraction cannot wrap, since n is above kLengthBytes here.
    if (m->udp_長度 < 1 || m->udp_長度 > n - kLengthBytes) return;
    UdpDatagram datagram{base::ByteArray(std::span(b.data() + kLengthBytes, m->udp_長度)),
                         {sender.address().to_string(), sender.port()}};
    std::lock_guard queueLock(m->L_Queue);
    m->m_queue.push_back(std::move(datagram));
}

std::optional<UdpDatagram> CSocket_udp::getQueue() {
    std::lock_guard lock(m->L_Queue);
    if (m->m_queue.empty()) return std::nullopt;
    UdpDatagram datagram = std::move(m->m_queue.front());
    m->m_queue.pop_front();
    datagram.data.setPosition(0);
    return datagram;
}

void CSocket_udp::clearQueue() {
    std::lock_guard lock(m->L_Queue);
    m->m_queue.clear();
}

void CSocket_udp::closeSocket() {
    // Datagrams already queued stay available to getQueue.
    std::lock_guard lock(m->L_Socket);
    asio::error_code ignored;
    m->m_socket.close(ignored);
}

int CSocket_udp::localPort() {
    std::lock_guard lock(m->L_Socket);
    asio::error_code ec;
    const auto local = m->m_socket.local_endpoint(ec);
    return ec ? 0 : local.port();
}

}  // namespace net
