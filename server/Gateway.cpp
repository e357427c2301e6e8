/*
 * Carries numbered messages between TCP clients and service handlers, and lets a client take up
 * its session again on a new line. Frames enter through readHeader, pass handle, where a queued
 * script may take them, and reach dispatch, which changes the session or calls a handler. Messages
 * leave through pushNow, which numbers and keeps each frame before write queues it. A Session
 * outlives its Connection and holds one ServiceState per joined service. Sessions and connections
 * belong to the thread that runs io, so outside calls go through onThread; the scripts have a lock
 * instead.
 */
#include "server/Gateway.h"

#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include <asio.hpp>

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "base/ServiceHardSocket.h"

namespace server {

using asio::ip::tcp;
using base::ByteArray;
using base::Bytes;

namespace {

constexpr uint8_t kGatewayList = 8;
constexpr uint8_t kData = 30;
constexpr uint8_t kJoin = 31;
constexpr uint8_t kLeave = 32;
constexpr uint8_t kLogout = 33;
constexpr uint8_t kResume = 34;
constexpr uint8_t kEnd = 35;
constexpr uint8_t kConnect = 112;
constexpr uint8_t kReconnect = 113;
constexpr uint8_t kKeepAlive = 255;
constexpr uint8_t kRelayData = 40;
constexpr uint8_t kGreeting = 49;
constexpr int kMaxSendNumber = 60'000;
constexpr auto kSweepPeriod = std::chrono::seconds(1);

Bytes two(int value) {
    return base::ServiceHardSocket::intto2Bytes(value);
}
Bytes four(uint32_t value) {
    return base::ServiceHardSocket::intto4BytesR(static_cast<int>(value));
}
// Counts 1 to 60000 and starts over: 0 gives 1, 59999 gives 60000, 60000 gives 1. It never yields
// 0, which stands for a fresh join or an unnumbered frame.
int nextNumber(int number) {
    return number % kMaxSendNumber + 1;
}
// A payload that begins with one of these bytes is refused both ways, by data and by pushNow.
bool isMarker(uint8_t first) {
    return first == 0xFE || first == 0xFF;
}

// Thrown by handling that meets a frame no client of this transport would send.
struct Nonsense : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A complete frame with its number already inside, so that a resume can write the very same bytes
// again.
struct Sent {
    int number;
    Bytes frame;
    base::TimePoint at;
};

// The two counters start differently because sendNum is stepped before use and recvNum is compared
// before it is stepped: the first frame is number 1 in both directions.
struct ServiceState {
    int sendNum = 0;  // Last number used towards the client.
    int recvNum = 1;  // Expected next from the client.
    std::deque<Sent> history;
};

// Each pending read or write holds a shared_ptr to its Connection, which keeps the header, the
// body and the front of the write queue alive until asio is done with them. Session 0 means that
// the client has not connected yet.
struct Connection {
    explicit Connection(asio::io_context& io) : socket(io) {}
    tcp::socket socket;
    uint8_t header[3] = {};
    Bytes body;
    std::deque<Bytes> writes;
    bool writing = false;
    bool closed = false;
    bool closeWhenWritten = false;
    uint32_t session = 0;
    base::TimePoint lastHeard;
};

// The random number is the client's proof when it resumes: reconnect wants it together with the
// serial. lostAt has a meaning only while connection is empty.
struct Session {
    uint32_t serial = 0;
    uint32_t random = 0;
    base::OrderedMap<int, ServiceState> services;
    std::shared_ptr<Connection> connection;  // None while the line is lost.
    base::TimePoint lostAt;
};

}  // namespace

struct Gateway::Impl {
    Impl(Gateway& g, GatewayOptions options, ServiceRegistry& r)
        : owner(g),
          clock(options.clock ? *options.clock : base::SystemClock::instance()),
          registry(r),
          random(options.seed),
          beforePush(std::move(options.beforePush)),
          acceptor(io),
          sweepTimer(io) {
        // Each step runs only if the ones before it succeeded, so ec keeps the first failure for
        // the message.
        asio::error_code ec;
        const tcp::endpoint at(asio::ip::address_v4::loopback(), static_cast<unsigned short>(options.port));
        acceptor.open(at.protocol(), ec);
        if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
        if (!ec) acceptor.bind(at, ec);
        if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
        if (ec)
            throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port) + ": " +
                                     ec.message());
        // Read back from the socket, because port 0 in the options lets the system choose.
        port = acceptor.local_endpoint().port();
    }

    Gateway& owner;
    const base::Clock& clock;
    ServiceRegistry& registry;
    std::mt19937_64 random;
    std::function<void(int, Bytes&)> beforePush;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer sweepTimer;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopped{false};

    std::map<uint32_t, Session> sessions;
    std::set<std::shared_ptr<Connection>> connections;
    std::mutex scriptLock;
    std::map<uint8_t, std::deque<Script>> scripts;

    // Runs `work` on the gateway's thread and waits for its result.
    template <class F>
    auto onThread(F work) -> decltype(work()) {
        using R = decltype(work());
        // Work that is already on the gateway's thread runs at once: posting it and waiting would
        // block the only thread that could run it.
        if (io.get_executor().running_in_this_thread()) return work();
        std::packaged_task<R()> task(std::move(work));
        std::future<R> result = task.get_future();
        // The task can be taken by reference because get() holds this call until the task has run.
        // An exception thrown by the work comes out of get() as well.
        asio::post(io, [&task] { task(); });
        return result.get();
    }

    void accept() {
        auto c = std::make_shared<Connection>(io);
        acceptor.async_accept(c->socket, [this, c](const asio::error_code& ec) {
            if (ec) {
                // Closing the acceptor gives operation_aborted and ends the chain. After any other
                // error the next accept has to be started here, or no further client would be
                // taken.
                if (ec != asio::error::operation_aborted) accept();
                return;
            }
            asio::error_code ignored;
            c->socket.set_option(tcp::no_delay(true), ignored);
            c->lastHeard = clock.now();
            connections.insert(c);
            readHeader(c);
            accept();
        });
    }

    void scheduleSweep() {
        sweepTimer.expires_after(kSweepPeriod);
        sweepTimer.async_wait([this](const asio::error_code& ec) {
            // The cancel in shutdown arrives here as an error and ends the chain of sweeps.
            if (ec) return;
            sweepNow();
            scheduleSweep();
        });
    }

    void readHeader(const std::shared_ptr<Connection>& c) {
        asio::async_read(c->socket, asio::buffer(c->header), [this, c](const asio::error_code& ec, size_t) {
            if (ec) return lose(c);
            // Three bytes, highest first: 0, 1, 2 means 258. Length zero is turned away because
            // handle reads the first byte of the frame unasked.
            const int length = c->header[0] << 16 | c->header[1] << 8 | c->header[2];
            if (length == 0 || length > kMaxFrameBytes) return drop(c, "frame of " + std::to_string(length) + " bytes");
            c->body.assign(length, 0);
            asio::async_read(c->socket, asio::buffer(c->body), [this, c](const asio::error_code& e, size_t) {
                if (e) return lose(c);
                c->lastHeard = clock.now();
                handle(c, ByteArray(std::move(c->body)));
                // Handling may have closed this line, by a drop or by a script's cut; no read is
                // started on it then.
                if (!c->closed) readHeader(c);
            });
        });
    }

    void write(const std::shared_ptr<Connection>& c, const Bytes& body) {
        if (c->closed) return;
        Bytes frame{static_cast<uint8_t>(body.size() >> 16), static_cast<uint8_t>(body.size() >> 8),
                    static_cast<uint8_t>(body.size())};
        frame.insert(frame.end(), body.begin(), body.end());
        // Only one async_write runs at a time, so frames cannot mix on the line. Appending to a
        // deque leaves its front element in place, so the buffer of the write under way stays
        // valid.
        c->writes.push_back(std::move(frame));
        if (!c->writing) writeNext(c);
    }

    void writeNext(const std::shared_ptr<Connection>& c) {
        if (c->closed) return;
        if (c->writes.empty()) {
            c->writing = false;
            // The close waits for an empty queue, so that a last frame such as kEnd is written out
            // before the socket goes.
            if (c->closeWhenWritten) lose(c);
            return;
        }
        c->writing = true;
        asio::async_write(c->socket, asio::buffer(c->writes.front()), [this, c](const asio::error_code& ec, size_t) {
            if (ec) return lose(c);
            c->writes.pop_front();
            writeNext(c);
        });
    }

    // The line is gone; the session, if any, waits for a resume.
    void lose(const std::shared_ptr<Connection>& c) {
        // Closing the socket makes its pending read and write fail, and both come back here, so a
        // repeated call must change nothing.
        if (c->closed) return;
        c->closed = true;
        asio::error_code ignored;
        c->socket.close(ignored);
        connections.erase(c);
        auto it = sessions.find(c->session);
        // Only the line that the session still holds may mark it as lost. A line replaced by a
        // resume was detached before and must not touch the new one.
        if (it != sessions.end() && it->second.connection == c) {
            it->second.connection.reset();
            it->second.lostAt = clock.now();
        }
    }

    // Nonsense: the connection goes, and its state with it.
    void drop(const std::shared_ptr<Connection>& c, const std::string& why) {
        base::log::warn("gateway: dropped a connection that sent nonsense ({})", why);
        const uint32_t serial = c->session;
        lose(c);
        // Serial 0 is a line that never connected: there is no session to forget.
        if (serial) forget(serial);
    }

    void forget(uint32_t serial) {
        auto it = sessions.find(serial);
        if (it == sessions.end()) return;
        // The session is out of the map before its handlers hear of it, so a push made from
        // onLeave finds no session and returns false.
        Session session = std::move(it->second);
        sessions.erase(it);
        if (session.connection) lose(session.connection);
        for (auto& [service, state] : session.services) leaveHandler(serial, service);
    }

    void leaveHandler(uint32_t serial, int service) {
        if (ServiceHandler* handler = registry.find(service))
            guarded([&] { handler->onLeave(Client(owner, serial, service)); });
    }

    template <class F>
    void guarded(F call) {
        // Sorts what a handler throws. A message that cannot be decoded is the client's doing and
        // becomes Nonsense, which costs it the connection. Any other exception is logged and the
        // line stays. Nonsense is itself a std::exception, so it needs its own catch ahead of the
        // general one.
        try {
            call();
        } catch (const base::CodecError& e) {
            throw Nonsense(std::string("message a handler cannot read: ") + e.what());
        } catch (const Nonsense&) {
            throw;
        } catch (const std::exception& e) {
            base::log::error("gateway: a service handler failed: {}", e.what());
        }
    }

    struct Scripted final : ScriptContext {
        Scripted(Impl& impl, std::shared_ptr<Connection> connection, ByteArray body)
            : m(impl), c(std::move(connection)), body(std::move(body)) {}
        const ByteArray& frame() const override { return body; }
        void reply(const Bytes& raw) override { m.write(c, raw); }
        void proceed() override {
            // dispatch moves the read position, so it gets a copy set back to the start: frame()
            // goes on showing the whole frame, and a script may proceed more than once.
            ByteArray copy = body;
            copy.setPosition(0);
            m.dispatch(c, copy);
        }
        void cut() override { m.lose(c); }
        Impl& m;
        std::shared_ptr<Connection> c;
        ByteArray body;
    };

    // Scripts are chosen by the frame's first byte and used up oldest first, whichever connection
    // sent the frame. The script is moved out under the lock but run after its release, so that it
    // can call scriptNext itself without a deadlock. Nonsense thrown below, also by way of a
    // script's proceed, ends in drop.
    void handle(const std::shared_ptr<Connection>& c, ByteArray frame) {
        std::optional<Script> script;
        {
            std::lock_guard lock(scriptLock);
            auto it = scripts.find(frame[0]);
            if (it != scripts.end() && !it->second.empty()) {
                script = std::move(it->second.front());
                it->second.pop_front();
            }
        }
        try {
            if (script) {
                Scripted context(*this, c, std::move(frame));
                (*script)(context);
            } else {
                dispatch(c, frame);
            }
        } catch (const Nonsense& e) {
            drop(c, e.what());
        }
    }

    Session& sessionOf(const std::shared_ptr<Connection>& c) {
        auto it = sessions.find(c->session);
        if (it == sessions.end()) throw Nonsense("service command before connecting");
        return it->second;
    }

    // The length includes the command byte.
    static void need(const ByteArray& frame, int length) {
        if (frame.length() < length) throw Nonsense("short command " + std::to_string(frame[0]));
    }

    void dispatch(const std::shared_ptr<Connection>& c, ByteArray& frame) {
        const int command = frame.readUnsignedByte();
        switch (command) {
            case kConnect:
                return connect(c);
            case kReconnect:
                return reconnect(c, frame);
            case kKeepAlive:
                return write(c, {kKeepAlive});
            case kGatewayList:
                return write(c, base::ServiceHardSocket::mergeArray({Bytes{kGatewayList, 127, 0, 0, 1}, two(port)}));
            case kJoin:
                return join(c, frame);
            case kLeave: {
                need(frame, 3);
                Session& session = sessionOf(c);
                const int service = frame.readInt(2);
                // The handler is told only if the service was joined, so a second leave does
                // nothing.
                if (session.services.erase(service)) leaveHandler(session.serial, service);
                return;
            }
            case kLogout: {
                if (!c->session) return;  // Also sent by a client that gives up before it connected.
                Session& session = sessionOf(c);
                // The ids are gathered and the services cleared before any handler is called, so
                // that a handler which pushes or removes a service cannot disturb the loop. The
                // session itself stays and can join again.
                std::vector<int> left;
                for (auto& [service, state] : session.services) left.push_back(service);
                session.services.clear();
                for (int service : left) leaveHandler(session.serial, service);
                return;
            }
            case kData:
                return data(c, frame);
            case kGreeting:  // A client greets far players that share this gateway; this one relays to nobody.
                return;
            case kRelayData:
                base::log::warn("gateway: relay data for another player dropped; no groups are served");
                return;
            default:
                throw Nonsense("unknown command " + std::to_string(command));
        }
    }

    void connect(const std::shared_ptr<Connection>& c) {
        if (c->session) throw Nonsense("second connect request");
        // 0 means no session in a Connection, so it is drawn again, as is a serial already in use.
        uint32_t serial = 0;
        while (serial == 0 || sessions.count(serial)) serial = static_cast<uint32_t>(random());
        Session& session = sessions[serial];
        session.serial = serial;
        session.random = static_cast<uint32_t>(random());
        session.connection = c;
        c->session = serial;
        write(c, base::ServiceHardSocket::mergeArray({Bytes{kConnect}, four(serial), four(session.random)}));
    }

    void reconnect(const std::shared_ptr<Connection>& c, ByteArray& frame) {
        if (c->session) throw Nonsense("reconnect request on a connected line");
        // One byte of command, two of service, four of serial and four of random number make 11.
        need(frame, 11);
        frame.readInt(2);  // The service the client names; every joined service is resumed by its re-join.
        const uint32_t serial = frame.readUInt(4);
        const uint32_t randomValue = frame.readUInt(4);
        auto it = sessions.find(serial);
        const bool expired =
            it != sessions.end() && !it->second.connection && (clock.now() - it->second.lostAt).count() > kKeepMs;
        // Sweeps come about a second apart, so a session may be past its time and still in the
        // map: it is refused here all the same. A wrong random number alone leaves the session as
        // it is.
        if (it == sessions.end() || it->second.random != randomValue || expired) {
            if (expired) forget(serial);
            base::log::warn("gateway: refused to resume {}", serial);
            write(c, {kEnd});
            // The write has only been started. Its completion runs later on this same thread, so
            // the flag is set before writeNext finds the queue empty.
            c->closeWhenWritten = true;
            return;
        }
        Session& session = it->second;
        if (session.connection && session.connection != c) {
            // The client may be back before its old line was noticed as dead. The session lets go
            // of that line first, so that lose does not mark the session as lost.
            const auto old = session.connection;
            session.connection.reset();
            lose(old);
        }
        session.connection = c;
        c->session = serial;
        write(c, {kReconnect});
    }

    void refuseJoin(const std::shared_ptr<Connection>& c, int service, std::string_view reason) {
        write(c, base::ServiceHardSocket::mergeArray(
                     {Bytes{kJoin}, two(service), base::ServiceHardSocket::stringToBytes(reason)}));
    }

    void join(const std::shared_ptr<Connection>& c, ByteArray& frame) {
        need(frame, 5);
        Session& session = sessionOf(c);
        const int service = frame.readInt(2);
        const int from = frame.readInt(2);
        ServiceHandler* handler = registry.find(service);
        if (!handler) return refuseJoin(c, service, "no such service");
        if (from == 0) {  // A fresh join: numbers start again at 1 in both directions.
            // Replaces whatever state the service had, its history included, so nothing from an
            // earlier join can be resent.
            session.services.set(service, ServiceState{});
            guarded([&] { handler->onJoin(Client(owner, session.serial, service)); });
            return;
        }
        ServiceState* state = session.services.get(service);
        if (!state && from == 1) {
            // The first join was lost with the line: the client has had nothing on it yet, so start it now and let
            // the client resend from its first frame.
            state = &session.services.emplace(service).first->second;
            guarded([&] { handler->onJoin(Client(owner, session.serial, service)); });
        }
        if (!state) return refuseJoin(c, service, "nothing to resume");
        // Tells the client which of its frames is expected next, before the kept frames follow.
        write(c, base::ServiceHardSocket::mergeArray({Bytes{kResume}, two(service), two(state->recvNum)}));
        // With 4, 5 and 6 in the history, a client that asks from 5 gets 5 and 6 again. From 7
        // nothing is found, but 7 is the next number to be used, so nothing is missing and no
        // warning is due. From 3 nothing is resent and the gap is logged.
        auto first =
            std::find_if(state->history.begin(), state->history.end(), [&](const Sent& s) { return s.number == from; });
        if (first == state->history.end() && from != nextNumber(state->sendNum))
            base::log::warn("gateway: cannot resend service {} from {}", service, from);
        for (; first != state->history.end(); ++first) write(c, first->frame);
    }

    void data(const std::shared_ptr<Connection>& c, ByteArray& frame) {
        // Command, service, number and at least one byte of payload, so payload[0] exists.
        need(frame, 6);
        Session& session = sessionOf(c);
        const int service = frame.readInt(2);
        const int number = frame.readInt(2);
        ByteArray payload(frame, 5, frame.length() - 5);
        if (isMarker(payload[0])) throw Nonsense("payload with a transport marker");
        ServiceState* state = session.services.get(service);
        ServiceHandler* handler = registry.find(service);
        if (!state || !handler) {
            base::log::warn("gateway: data for service {} that is not joined", service);
            return;
        }
        // A frame numbered 0 stands outside the sequence: it is delivered without a check and
        // leaves recvNum alone.
        if (number != 0) {
            if (number != state->recvNum) {
                // The distance is taken around the wrap. With 59999 expected, number 2 is 3 ahead,
                // which is a gap; with 2 expected, number 59998 is 59996 ahead, which counts as
                // behind. Neither is delivered, and recvNum stays.
                const int ahead = (number - state->recvNum + kMaxSendNumber) % kMaxSendNumber;
                if (ahead < kMaxSendNumber / 2)
                    base::log::warn("gateway: service {} skipped from {} to {}", service, state->recvNum, number);
                return;  // Behind: a frame resent twice.
            }
            // Stepped before the handler runs, so a frame whose handler fails still counts as
            // received and a repeat of it is ignored.
            state->recvNum = nextNumber(number);
        }
        const uint32_t serial = session.serial;
        guarded([&] { handler->receive(Client(owner, serial, service), payload); });
    }

    // Must run on the gateway's thread. True means that the message was numbered and kept, not
    // that the client has it; false means a refused payload, an unknown session or a service that
    // is not joined.
    bool pushNow(uint32_t serial, int service, const ByteArray& payload) {
        if (payload.empty() || isMarker(payload[0])) {
            base::log::error("gateway: refused to push a payload that begins with a transport marker");
            return false;
        }
        auto it = sessions.find(serial);
        if (it == sessions.end()) return false;
        ServiceState* state = it->second.services.get(service);
        if (!state) return false;
        const base::TimePoint now = clock.now();
        // Frames are kept in order of time, so dropping from the front until one is young enough
        // removes all that are too old.
        while (!state->history.empty() && (now - state->history.front().at).count() > kKeepMs)
            state->history.pop_front();
        // At most 59999 frames remain after the push below, one fewer than there are numbers, so
        // join cannot find two frames with the same number.
        if (state->history.size() >= kMaxSendNumber - 1) state->history.pop_front();  // Numbers stay unique.
        state->sendNum = nextNumber(state->sendNum);
        Bytes frame = base::ServiceHardSocket::mergeArray({Bytes{kData}, two(service), two(state->sendNum)});
        if (beforePush) {
            // The hook works on a copy, and the caller's payload stays as it was. What it makes of
            // the copy goes into the history too, so a resend repeats the changed bytes.
            Bytes changed = payload.bytes();
            beforePush(service, changed);
            frame.insert(frame.end(), changed.begin(), changed.end());
        } else {
            frame.insert(frame.end(), payload.bytes().begin(), payload.bytes().end());
        }
        state->history.push_back({state->sendNum, frame, now});
        // While the line is lost the frame just waits in the history for a resume.
        if (it->second.connection) write(it->second.connection, frame);
        return true;
    }

    // The server's side of a leave: the service is erased first, so the handler's onLeave can no
    // longer push on it, and the client is told only if it has a line.
    void removeNow(uint32_t serial, int service) {
        auto it = sessions.find(serial);
        if (it == sessions.end() || !it->second.services.erase(service)) return;
        if (it->second.connection)
            write(it->second.connection, base::ServiceHardSocket::mergeArray({Bytes{kLogout}, two(service)}));
        leaveHandler(serial, service);
    }

    // Ends the line, not the session: once kEnd is written, lose marks the session as lost, and a
    // later sweep forgets it.
    void endNow(uint32_t serial) {
        auto it = sessions.find(serial);
        if (it == sessions.end() || !it->second.connection) return;
        write(it->second.connection, {kEnd});
        it->second.connection->closeWhenWritten = true;
    }

    void sweepNow() {
        const base::TimePoint now = clock.now();
        // Both loops gather first and act afterwards, because lose and forget erase from the very
        // containers being walked. A session whose line is lost here gets a fresh lostAt, so its
        // waiting time begins with this sweep.
        std::vector<std::shared_ptr<Connection>> silent;
        for (const auto& c : connections)
            if ((now - c->lastHeard).count() > kKeepMs) silent.push_back(c);
        for (const auto& c : silent) lose(c);
        std::vector<uint32_t> expired;
        for (const auto& [serial, session] : sessions)
            if (!session.connection && (now - session.lostAt).count() > kKeepMs) expired.push_back(serial);
        for (uint32_t serial : expired) forget(serial);
    }

    void shutdown() {
        asio::error_code ignored;
        acceptor.close(ignored);
        sweepTimer.cancel();
        // Walks a copy, since lose erases from connections. The sessions are then cleared
        // directly, so handlers get no onLeave.
        for (const auto& c : std::vector(connections.begin(), connections.end())) lose(c);
        sessions.clear();
    }
};

Gateway::Gateway(GatewayOptions options, ServiceRegistry& registry)
    : m(std::make_shared<Impl>(*this, options, registry)) {
    // Both leave work pending in io before the thread starts; without any, run() would return at
    // once and the thread would end.
    m->accept();
    m->scheduleSweep();
    m->thread = std::thread([impl = m.get()] { impl->io.run(); });
}

Gateway::~Gateway() {
    stop();
}

int Gateway::port() const {
    return m->port;
}

void Gateway::stop() {
    if (m->stopped) return;
    // Sockets and sessions are taken down on the thread that owns them while it still runs. Only
    // then is io stopped and the thread joined.
    m->onThread([this] { m->shutdown(); });
    m->stopped = true;
    m->io.stop();
    m->thread.join();
}

// May be called from any thread, as the lock covers the queues. The script waits for the next
// frame whose first byte is the command.
void Gateway::scriptNext(uint8_t command, Script script) {
    std::lock_guard lock(m->scriptLock);
    m->scripts[command].push_back(std::move(script));
}

bool Gateway::push(uint32_t session, int service, const base::ByteArray& payload) {
    if (m->stopped) return false;
    return m->onThread([&] { return m->pushNow(session, service, payload); });
}

// Gives outside code a turn on the gateway's thread, where it may use a Client as a handler does.
// It returns after the call is done and passes on what the call throws.
void Gateway::run(const std::function<void()>& call) {
    if (m->stopped) return;
    m->onThread([&] {
        call();
        return true;
    });
}

std::vector<uint32_t> Gateway::sessions() {
    if (m->stopped) return {};
    return m->onThread([&] {
        std::vector<uint32_t> serials;
        for (const auto& [serial, session] : m->sessions) serials.push_back(serial);
        return serials;
    });
}

size_t Gateway::connectionCount() {
    if (m->stopped) return 0;
    return m->onThread([&] { return m->connections.size(); });
}

void Gateway::sweep() {
    if (m->stopped) return;
    // Lets a caller with its own clock sweep right after moving it, without waiting for the timer,
    // which runs on real time.
    m->onThread([&] { m->sweepNow(); });
}

// Goes straight to pushNow, without the change of thread that Gateway::push makes. A Client is
// therefore for handlers and for calls made through Gateway::run, which are on the gateway's
// thread already.
bool Client::push(const base::ByteArray& payload) const {
    return m_gateway->m->pushNow(m_session, m_service, payload);
}

void Client::end() const {
    m_gateway->m->endNow(m_session);
}

void Client::removeService() const {
    m_gateway->m->removeNow(m_session, m_service);
}

}  // namespace server
