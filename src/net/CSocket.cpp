#include "net/CSocket.h"

#include <deque>
#include <mutex>

#include <asio.hpp>

#include "base/Log.h"

namespace net {

using asio::ip::tcp;

struct CSocket::Impl {
    // One connect attempt: it lives until it completes, fails, or is overtaken by a newer one.
    struct Attempt {
        Attempt(asio::io_context& io, CDispatcherAddr to) : socket(io), resolver(io), address(std::move(to)) {}
        tcp::socket socket;
        tcp::resolver resolver;
        CDispatcherAddr address;
        bool v6 = false;
    };

    explicit Impl(const base::Clock& c) : clock(c), lastRecvTime(c.now().time_since_epoch().count()) {}

    const base::Clock& clock;
    asio::io_context io;  // Declared first: destroyed after every socket that uses it.

    std::recursive_mutex L_Socket;
    std::optional<tcp::socket> m_socket;
    bool m_bConnected = false;
    bool released = false;
    std::shared_ptr<Attempt> current;  // The attempt in flight; the only one whose completion counts.
    std::optional<CDispatcherAddr> cur_address;
    int m_revCurrentSize = 0;
    base::Bytes m_收集包;
    int m_i已收長度 = 0;
    base::Bytes outgoing;  // Framed bytes the kernel has not taken yet, in send order.
    size_t outgoingSent = 0;

    std::mutex L_Queue;
    std::deque<base::ByteArray> m_queue;

    std::atomic<int64_t> lastRecvTime;
    std::atomic<int> m_RcvConnectResult{-1};

    void stamp() { lastRecvTime = clock.now().time_since_epoch().count(); }

    void abandonAttempt() {
        if (!current) return;
        asio::error_code ignored;
        current->resolver.cancel();
        current->socket.close(ignored);
        current.reset();
    }

    void closeConnection() {
        m_bConnected = false;
        if (m_socket) {
            asio::error_code ignored;
            m_socket->close(ignored);
            m_socket.reset();
        }
        abandonAttempt();
        outgoing.clear();
        outgoingSent = 0;
    }

    void startResolve(const std::shared_ptr<Attempt>& a) {
        const tcp protocol = a->v6 ? tcp::v6() : tcp::v4();
        a->resolver.async_resolve(protocol, a->address._sIP(), std::to_string(a->address._iPort()),
                                  [this, a](const asio::error_code& ec, tcp::resolver::results_type results) {
                                      onResolved(a, ec, std::move(results));
                                  });
    }

    void onResolved(const std::shared_ptr<Attempt>& a, const asio::error_code& ec,
                    tcp::resolver::results_type results) {
        std::lock_guard lock(L_Socket);
        if (a != current) return;
        if (ec || results.empty()) return fail(a);
        asio::async_connect(a->socket, results,
                            [this, a](const asio::error_code& e, const tcp::endpoint&) { onConnect(a, e); });
    }

    void onConnect(const std::shared_ptr<Attempt>& a, const asio::error_code& ec) {
        std::lock_guard lock(L_Socket);
        if (a != current) {  // Overtaken: whatever it achieved is closed and forgotten.
            asio::error_code ignored;
            a->socket.close(ignored);
            return;
        }
        if (ec) return fail(a);
        adopt(a);
    }

    void fail(const std::shared_ptr<Attempt>& a) {
        asio::error_code ignored;
        a->socket.close(ignored);
        if (!a->v6) {
            a->v6 = true;
            startResolve(a);
            m_RcvConnectResult = -1;
            return;
        }
        current.reset();
        m_bConnected = false;
        m_RcvConnectResult = 0;
    }

    void adopt(const std::shared_ptr<Attempt>& a) {
        current.reset();  // Done: closing the old connection must not close this one.
        closeConnection();
        asio::error_code ignored;
        m_socket.emplace(std::move(a->socket));
        m_socket->non_blocking(true, ignored);
        m_socket->set_option(tcp::no_delay(true), ignored);
        m_socket->set_option(asio::socket_base::receive_buffer_size(kReceiveBufferBytes), ignored);
        m_revCurrentSize = 0;
        m_收集包.clear();
        m_i已收長度 = 0;
        stamp();
        cur_address.reset();
        outgoing.clear();
        outgoingSent = 0;
        m_bConnected = true;
        m_RcvConnectResult = 1;
    }

    // Hands as much of the outgoing bytes to the kernel as it takes without blocking.
    void flush() {
        while (m_bConnected && outgoingSent < outgoing.size()) {
            asio::error_code ec;
            const size_t n =
                m_socket->write_some(asio::buffer(outgoing.data() + outgoingSent, outgoing.size() - outgoingSent), ec);
            if (ec == asio::error::would_block || ec == asio::error::try_again) break;
            if (ec) {
                base::log::warn("Socket send failed: {}", ec.message());
                m_bConnected = false;
                break;
            }
            outgoingSent += n;
        }
        if (!m_bConnected || outgoingSent == outgoing.size()) {
            outgoing.clear();
            outgoingSent = 0;
        } else if (outgoingSent > kReceiveBufferBytes) {
            outgoing.erase(outgoing.begin(), outgoing.begin() + static_cast<std::ptrdiff_t>(outgoingSent));
            outgoingSent = 0;
        }
    }

    size_t readSome(uint8_t* into, size_t n, asio::error_code& ec) {
        const size_t got = m_socket->read_some(asio::buffer(into, n), ec);
        if (ec == asio::error::would_block || ec == asio::error::try_again) ec.clear();
        return got;
    }

    // An orderly close by the peer makes no bytes available and raises no error, which would pass for a silent
    // line until the idle rule gave up on it; a peek that reads the end of the stream tells it at once.
    bool peerHasClosed() {
        uint8_t byte = 0;
        asio::error_code ec;
        m_socket->receive(asio::buffer(&byte, 1), tcp::socket::message_peek, ec);
        return ec == asio::error::eof;
    }

    // At most one length header and one piece of one body.
    void receiveStep() {
        asio::error_code ec;
        size_t available = m_socket->available(ec);
        if (!ec && available == 0 && peerHasClosed()) ec = asio::error::eof;
        if (!ec && m_revCurrentSize == 0) {
            if (available < 3) return;
            uint8_t header[3];
            if (readSome(header, 3, ec) != 3 && !ec) ec = asio::error::fault;
            if (!ec) {
                m_revCurrentSize = header[0] << 16 | header[1] << 8 | header[2];
                m_i已收長度 = 0;
                m_收集包.assign(m_revCurrentSize, 0);
                available -= 3;
            }
        }
        if (!ec && (m_revCurrentSize == 0 || available == 0)) return;
        if (!ec) {
            const int missing = m_revCurrentSize;
            const size_t want = std::min<size_t>(available, static_cast<size_t>(missing));
            const size_t got = readSome(m_收集包.data() + m_i已收長度, want, ec);
            if (!ec) {
                m_revCurrentSize -= static_cast<int>(got);
                m_i已收長度 += static_cast<int>(got);
                if (static_cast<int>(got) == missing) {
                    {
                        std::lock_guard queueLock(L_Queue);
                        m_queue.emplace_back(std::move(m_收集包));
                    }
                    m_收集包.clear();
                    stamp();
                }
                return;
            }
        }
        base::log::warn("Error:Socket接收出錯!! {}", ec.message());
        m_bConnected = false;
    }
};

CSocket::CSocket(const base::Clock& clock) : m(std::make_shared<Impl>(clock)) {}

CSocket::~CSocket() {
    std::lock_guard lock(m->L_Socket);
    m->closeConnection();
    m->io.restart();
    m->io.poll();  // Lets the aborted handlers finish before the sockets go.
}

base::TimePoint CSocket::getLastRecvTime() const {
    return base::TimePoint(base::Millis(m->lastRecvTime.load()));
}

int CSocket::getRcvConnectResult() const {
    return m->m_RcvConnectResult;
}

void CSocket::release() {
    std::lock_guard lock(m->L_Socket);
    m->closeConnection();
    m->released = true;
}

void CSocket::closeSocket() {
    std::lock_guard lock(m->L_Socket);
    m->closeConnection();
}

bool CSocket::isConnected() {
    std::lock_guard lock(m->L_Socket);
    m->io.restart();
    m->io.poll();  // A connect that has finished counts at once, also on a socket that nobody reads.
    if (m->m_bConnected) m->flush();
    return m->m_bConnected;
}

Endpoint CSocket::getIPEndPoint() {
    std::lock_guard lock(m->L_Socket);
    if (!m->m_socket) return {};
    asio::error_code ec;
    const tcp::endpoint remote = m->m_socket->remote_endpoint(ec);
    if (ec) return {};
    return {remote.address().to_string(), remote.port()};
}

void CSocket::connect(const CDispatcherAddr& address, std::string_view sMsg) {
    std::lock_guard lock(m->L_Socket);
    if (m->released) return;
    m->abandonAttempt();
    m->current = std::make_shared<Impl::Attempt>(m->io, address);
    m->cur_address = address;
    m->startResolve(m->current);
    m->m_RcvConnectResult = -1;
}

void CSocket::send(const base::ByteArray& data) {
    std::lock_guard lock(m->L_Socket);
    if (!m->m_bConnected) return;
    if (data.length() > kMaxBodyBytes) {
        base::log::error("Frame of {} bytes is too long to send", data.length());
        return;
    }
    const int n = data.length();
    m->outgoing.push_back(static_cast<uint8_t>(n >> 16));
    m->outgoing.push_back(static_cast<uint8_t>(n >> 8));
    m->outgoing.push_back(static_cast<uint8_t>(n));
    m->outgoing.insert(m->outgoing.end(), data.bytes().begin(), data.bytes().end());
    m->flush();
}

void CSocket::onSocketRev() {
    std::lock_guard lock(m->L_Socket);
    m->io.restart();
    m->io.poll();
    if (!m->m_bConnected) return;
    m->flush();
    if (m->m_bConnected) m->receiveStep();
}

std::optional<base::ByteArray> CSocket::getQueue() {
    std::lock_guard lock(m->L_Queue);
    if (m->m_queue.empty()) return std::nullopt;
    base::ByteArray frame = std::move(m->m_queue.front());
    m->m_queue.pop_front();
    frame.setPosition(0);
    return frame;
}

void CSocket::clearQueue() {
    std::lock_guard lock(m->L_Queue);
    m->m_queue.clear();
}

}  // namespace net
