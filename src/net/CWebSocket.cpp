/*
 * Carries length-prefixed frames over a WebSocketClient that is polled, not waited on. connect
 * only starts an attempt; later calls of isConnected or onSocketRev run pump, which notices how it
 * ended, and onSocketRev then runs receiveStep to move at most one complete frame into m_queue.
 * L_Socket guards the connection state and the reassembly buffer, L_Queue the finished frames, and
 * the two atomics are read without a lock.
 */
#include "net/CWebSocket.h"

#include <atomic>
#include <cctype>
#include <deque>
#include <mutex>

#include "base/Log.h"
#include "net/WebSocketClient.h"

namespace net {

using Status = WebSocketClient::Status;

namespace {

constexpr int kHeaderBytes = 3;
constexpr int kMaxBodyBytes = 0xFFFFFF;

// Ignores case, so HTTPS in capitals counts too.
bool startsWithHttps(const std::string& address) {
    static constexpr std::string_view kHttps = "https";
    if (address.size() < kHttps.size()) return false;
    for (size_t i = 0; i < kHttps.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != kHttps[i]) return false;
    return true;
}

}  // namespace

struct CWebSocket::Impl {
    Impl(const base::Clock& c, std::string address)
        : clock(c), secure(startsWithHttps(address)), lastRecvTime(c.now().time_since_epoch().count()) {}

    const base::Clock& clock;
    const bool secure;

    std::recursive_mutex L_Socket;
    std::unique_ptr<WebSocketClient> m_socket;
    bool m_bConnected = false;
    bool opening = false;  // The connect in progress has not yet been seen to end.
    bool released = false;
    std::optional<CDispatcherAddr> cur_address;
    base::Bytes rcvCollect;
    int packetSize = 0;
    int needLength = 0;

    std::mutex L_Queue;
    std::deque<base::ByteArray> m_queue;

    // Starts at the time of construction rather than zero, so silence measured before the first
    // frame does not look huge.
    std::atomic<int64_t> lastRecvTime;
    std::atomic<int> m_RcvConnectResult{-1};

    void stamp() { lastRecvTime = clock.now().time_since_epoch().count(); }

    void close() {
        m_bConnected = false;
        opening = false;
        // rcvCollect keeps its bytes until the next connect succeeds, and frames already in
        // m_queue stay there for getQueue.
        m_socket.reset();
    }

    // Completes what the web socket has finished, and notices the end of a connect.
    void pump() {
        if (!m_socket) return;
        m_socket->poll();
        // Once the open has been seen, pump changes nothing more: a lost connection shows up in
        // receiveStep or in a failed send.
        if (!opening) return;
        if (m_socket->status() == Status::Open) {
            opening = false;
            // Bytes left from an earlier connection would be read as a length and shift the frames
            // after them.
            rcvCollect.clear();
            packetSize = needLength = 0;
            stamp();
            cur_address.reset();
            m_bConnected = true;
            m_RcvConnectResult = 1;
        } else if (m_socket->status() != Status::Connecting) {
            base::log::warn("Web socket connect failed: {}", m_socket->error());
            opening = false;
            m_RcvConnectResult = 0;
        }
    }

    // At most one message in and one frame out.
    void receiveStep() {
        if (m_socket->status() != Status::Open) {
            base::log::warn("Error:Socket接收出錯!! {}", m_socket->error());
            m_bConnected = false;
            return;
        }
        // A message need not match a frame. If one brings two frames, the second waits in
        // rcvCollect and is taken by the next step, even when no new message arrives then.
        if (auto message = m_socket->receive()) rcvCollect.insert(rcvCollect.end(), message->begin(), message->end());
        if (static_cast<int>(rcvCollect.size()) < kHeaderBytes) return;
        // The bytes 00 01 02 give 1 * 256 + 2 = 258, so 261 bytes must be there before the frame
        // is taken. A length of 0 queues an empty body.
        packetSize = rcvCollect[0] << 16 | rcvCollect[1] << 8 | rcvCollect[2];
        needLength = packetSize + kHeaderBytes;
        if (static_cast<int>(rcvCollect.size()) < needLength) return;
        base::ByteArray body(base::Bytes(rcvCollect.begin() + kHeaderBytes, rcvCollect.begin() + needLength));
        rcvCollect.erase(rcvCollect.begin(), rcvCollect.begin() + needLength);
        {
            std::lock_guard queueLock(L_Queue);
            m_queue.push_back(std::move(body));
        }
        stamp();
    }
};

CWebSocket::CWebSocket(const base::Clock& clock, std::string applicationAddress)
    : m(std::make_unique<Impl>(clock, std::move(applicationAddress))) {}

CWebSocket::~CWebSocket() = default;

base::TimePoint CWebSocket::getLastRecvTime() const {
    return base::TimePoint(base::Millis(m->lastRecvTime.load()));
}

int CWebSocket::getRcvConnectResult() const {
    return m->m_RcvConnectResult;
}

void CWebSocket::release() {
    std::lock_guard lock(m->L_Socket);
    m->close();
    // Makes the release final: connect does nothing from now on, whereas after closeSocket it can
    // start again.
    m->released = true;
}

void CWebSocket::closeSocket() {
    std::lock_guard lock(m->L_Socket);
    m->close();
}

bool CWebSocket::isConnected() {
    std::lock_guard lock(m->L_Socket);
    m->pump();
    return m->m_bConnected;
}

void CWebSocket::connect(const CDispatcherAddr& address, std::string_view) {
    std::lock_guard lock(m->L_Socket);
    if (m->released) return;
    m->close();
    try {
        m->cur_address = address;
        m->m_socket = std::make_unique<WebSocketClient>(address._sIP(), address._iPort(), m->secure);
        m->opening = true;
        // Back to undecided; pump sets 1 on success and 0 on failure.
        m->m_RcvConnectResult = -1;
    } catch (const std::exception& e) {
        base::log::warn("Web socket connect to {} failed to start: {}", address._sKey(), e.what());
    }
}

void CWebSocket::send(const base::ByteArray& data) {
    std::lock_guard lock(m->L_Socket);
    if (!m->m_bConnected) return;
    if (data.length() > kMaxBodyBytes) {
        base::log::error("Frame of {} bytes is too long to send", data.length());
        return;
    }
    const int n = data.length();
    // A length of 258 becomes 00 01 02, which receiveStep reads back. Three bytes hold no more
    // than 0xFFFFFF, hence the check above.
    base::Bytes frame{static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    frame.insert(frame.end(), data.bytes().begin(), data.bytes().end());
    if (!m->m_socket->send(frame)) m->m_bConnected = false;
}

void CWebSocket::onSocketRev() {
    std::lock_guard lock(m->L_Socket);
    m->pump();
    if (m->m_bConnected) m->receiveStep();
}

std::optional<base::ByteArray> CWebSocket::getQueue() {
    std::lock_guard lock(m->L_Queue);
    if (m->m_queue.empty()) return std::nullopt;
    base::ByteArray frame = std::move(m->m_queue.front());
    m->m_queue.pop_front();
    frame.setPosition(0);
    return frame;
}

void CWebSocket::clearQueue() {
    std::lock_guard lock(m->L_Queue);
    m->m_queue.clear();
}

}  // namespace net
