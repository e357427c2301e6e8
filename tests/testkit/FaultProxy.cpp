/*
 * Relays TCP connections from a loopback port to a target port on the same machine and disturbs
 * them on demand: delays, small pieces, stalls, cuts, altered bytes and refused connections. Each
 * accepted client is paired with a connection to the target, and two pumps carry the bytes, one
 * per direction, each through read, a pending queue, a timer and a write. One thread runs all the
 * handlers. The public methods post their changes to that thread and wait for them, so links and
 * rules need no lock, while the counters are atomics that can be read directly. The rules belong
 * to a direction, not to a link, so all open connections share them.
 */
#include "testkit/FaultProxy.h"

#include <atomic>
#include <deque>
#include <future>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include <asio.hpp>

namespace testkit {

using asio::ip::tcp;
using Direction = FaultProxy::Direction;

namespace {

// The faults of one direction. A default-constructed value disturbs nothing, which is what clear()
// relies on.
struct Rules {
    std::chrono::milliseconds delay{0};
    size_t split = 0;  // 0: whole reads.
    std::chrono::milliseconds gap{0};
    bool stalled = false;
    // Shared by all links in this direction. Empty means no cut is planned, which differs from 0.
    std::optional<size_t> budget;  // Bytes left before the cut.
    size_t corruptEvery = 0;       // 0: bytes pass as they are.
    size_t counted = 0;            // Bytes seen since corruption was switched on.
};

}  // namespace

// Holds everything the handlers use. Once the thread runs, the links, their pumps and the rules
// are touched on that thread alone.
struct FaultProxy::Impl {
    struct Link;

    // One direction of one link: bytes read from `from`, waiting to be written to `to`.
    struct Pump {
        Direction direction;
        std::deque<uint8_t> pending;
        uint8_t buffer[16 * 1024];
        // True from the moment a piece is taken until its write has completed, the wait included.
        // It keeps one piece in flight per pump, so the bytes stay in order and `piece` is not
        // changed while the socket still reads from it.
        bool writing = false;
        bool ended = false;     // the source has sent all it will: what is pending still goes on
        bool finished = false;  // ... and the sink has heard the end after it
        std::vector<uint8_t> piece;
    };

    // The handlers hold a shared_ptr to their link, so its sockets, timers and buffers outlive its
    // removal from `links` until the last handler has run.
    struct Link : std::enable_shared_from_this<Link> {
        Link(asio::io_context& io) : client(io), server(io), timerUp(io), timerDown(io) {}
        tcp::socket client, server;
        asio::steady_timer timerUp, timerDown;
        Pump up{Direction::Up}, down{Direction::Down};
        bool closed = false;
    };

    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptAgain{io};
    std::thread thread;
    int targetPort = 0;
    int port = 0;
    Rules rules[2];
    bool refusing = false;
    std::set<std::shared_ptr<Link>> links;
    // Atomic because the getters read them from the caller's thread without going through run().
    std::atomic<size_t> accepted{0}, open{0}, refused{0}, upstreamFailures{0}, failedAccepts{0};
    std::string lastUpstreamError;  // on the proxy's thread
    std::atomic<size_t> forwarded[2] = {0, 0};

    Rules& of(Direction d) { return rules[static_cast<int>(d)]; }

    void accept() {
        auto link = std::make_shared<Link>(io);
        acceptor.async_accept(link->client, [this, link](const asio::error_code& ec) {
            // Closing the acceptor completes this handler with an error as well. Accepting again
            // then would keep a dying proxy busy.
            if (!acceptor.is_open()) return;  // closed: the proxy is going
            if (ec) {
                // A connection given up before it was taken, or a moment short of descriptors or buffers: the
                // listener is still there and takes the next ones. Not at once, or it would spin on the same failure.
                ++failedAccepts;
                acceptAgain.expires_after(std::chrono::milliseconds(10));
                acceptAgain.async_wait([this](const asio::error_code& e) {
                    if (!e) accept();
                });
                return;
            }
            // Counts refused connections too: they are taken from the listener first and closed
            // right after.
            ++accepted;
            if (refusing) {
                ++refused;
                asio::error_code ignored;
                link->client.close(ignored);
            } else {
                // The link is entered before the target has answered, so a cut can also reach a
                // connection that is still being made.
                links.insert(link);
                ++open;
                link->server.async_connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(targetPort)},
                                           [this, link](const asio::error_code& e) {
                                               if (e) {
                                                   // A cut closes the socket under the pending connect
                                                   // and ends it with an error, which must not count as
                                                   // a failure of the target.
                                                   if (!link->closed) {  // not a cut meanwhile
                                                       ++upstreamFailures;
                                                       lastUpstreamError = e.message();
                                                   }
                                                   return close(link);
                                               }
                                               asio::error_code ignored;
                                               link->client.set_option(tcp::no_delay(true), ignored);
                                               link->server.set_option(tcp::no_delay(true), ignored);
                                               // Reading starts once both sides are connected. What
                                               // the client sends earlier waits in its socket.
                                               read(link, link->up);
                                               read(link, link->down);
                                           });
            }
            // Each accept takes one connection, so the next is asked for here, after a refusal
            // too.
            accept();
        });
    }

    // Up runs from the client to the server, Down the other way. source, sink and timer keep that
    // choice in one place.
    tcp::socket& source(Link& link, Pump& pump) { return pump.direction == Direction::Up ? link.client : link.server; }
    tcp::socket& sink(Link& link, Pump& pump) { return pump.direction == Direction::Up ? link.server : link.client; }
    asio::steady_timer& timer(Link& link, Pump& pump) {
        return pump.direction == Direction::Up ? link.timerUp : link.timerDown;
    }

    void read(const std::shared_ptr<Link>& link, Pump& pump) {
        source(*link, pump)
            .async_read_some(asio::buffer(pump.buffer), [this, link, &pump](const asio::error_code& ec, size_t n) {
                if (link->closed) return;
                if (ec == asio::error::eof) {
                    // A server that closes after its last reply (a web host's keep-alive limit) has sent it whole:
                    // it is delivered before the client hears the close.
                    pump.ended = true;
                    // No further read follows the end of the stream. forward() sends what is
                    // pending and then passes the end on. Any other error closes both sides at
                    // once and drops the pending bytes.
                    return forward(link, pump);
                }
                if (ec) return close(link);
                pump.pending.insert(pump.pending.end(), pump.buffer, pump.buffer + n);
                forward(link, pump);
                // Reading goes on whatever the writing does, so during a stall the bytes gather in
                // `pending` and not in the sender's socket.
                read(link, pump);
            });
    }

    void forward(const std::shared_ptr<Link>& link, Pump& pump) {
        Rules& r = of(pump.direction);
        // Does nothing while a piece is in flight or the direction is stalled. The finished write
        // or kick() calls again, so no bytes are forgotten.
        if (link->closed || pump.writing || r.stalled) return;
        if (pump.pending.empty()) {
            if (pump.ended) finish(link, pump);
            return;
        }
        // The piece is the smallest of what is pending, the split size and the budget. Ten pending
        // bytes with a split of 4 go out as 4, 4 and 2; with a budget of 3 the first piece is 3.
        size_t n = pump.pending.size();
        if (r.split) n = std::min(n, r.split);
        if (r.budget) n = std::min(n, *r.budget);
        pump.piece.assign(pump.pending.begin(), pump.pending.begin() + static_cast<std::ptrdiff_t>(n));
        pump.pending.erase(pump.pending.begin(), pump.pending.begin() + static_cast<std::ptrdiff_t>(n));
        if (r.corruptEvery) {
            for (uint8_t& byte : pump.piece) {
                // The count runs on across pieces and links: with corruptEvery at 3, bytes 3, 6
                // and 9 are changed wherever the pieces end. The XOR flips one bit, turning 'A'
                // into 'a', and leaves the length as it was.
                if (++r.counted % r.corruptEvery == 0) byte ^= 0x20;
            }
        }
        pump.writing = true;
        // The wait applies to each piece, since the next is taken after the last was written. Ten
        // bytes with a split of 4, a delay of 5 ms and a gap of 10 ms make three waits of 15 ms.
        const auto wait = r.delay + (r.split ? r.gap : std::chrono::milliseconds(0));
        timer(*link, pump).expires_after(wait);
        timer(*link, pump).async_wait([this, link, &pump](const asio::error_code& ec) {
            if (ec || link->closed) return;
            asio::async_write(sink(*link, pump), asio::buffer(pump.piece),
                              [this, link, &pump](const asio::error_code& e, size_t written) {
                                  pump.writing = false;
                                  if (e) return close(link);
                                  forwarded[static_cast<int>(pump.direction)] += written;
                                  Rules& r = of(pump.direction);
                                  // The budget shrinks by what was really written. A piece already
                                  // in flight when the budget was set can be larger than it, and
                                  // the min keeps the unsigned value from wrapping.
                                  if (r.budget) {
                                      *r.budget -= std::min(*r.budget, written);
                                      if (*r.budget == 0) {
                                          // Cleared before the cut, so connections made afterwards
                                          // pass freely and cutPending() turns false.
                                          r.budget.reset();
                                          return cutAll();
                                      }
                                  }
                                  forward(link, pump);
                              });
        });
    }

    // Passes the end of one direction on; the link closes once both have ended.
    void finish(const std::shared_ptr<Link>& link, Pump& pump) {
        // kick() can bring an ended pump here again, and the end is passed on once.
        if (pump.finished) return;
        pump.finished = true;
        asio::error_code ignored;
        // Shuts down the sending half alone, so the other direction can still deliver its bytes.
        sink(*link, pump).shutdown(tcp::socket::shutdown_send, ignored);
        if (link->up.finished && link->down.finished) close(link);
    }

    void close(const std::shared_ptr<Link>& link) {
        if (link->closed) return;
        // Set before the sockets close: handlers that still complete see it and leave the link
        // alone.
        link->closed = true;
        asio::error_code ignored;
        link->client.close(ignored);
        link->server.close(ignored);
        link->timerUp.cancel();
        link->timerDown.cancel();
        // The open count falls only if the link was still in the set.
        if (links.erase(link)) --open;
    }

    void cutAll() {
        // Works on a copy, because close() erases from `links` and would invalidate the iterator.
        for (const auto& link : std::vector(links.begin(), links.end())) close(link);
    }

    void kick() {
        // Restarts pumps after a stall. Without it, bytes that came during the stall would wait
        // for the next read, which may not come. The links are copied because forward() can close
        // one.
        for (const auto& link : std::vector(links.begin(), links.end())) {
            forward(link, link->up);
            forward(link, link->down);
        }
    }

    // Runs `work` on the proxy's thread and waits for it.
    template <class F>
    void run(F work) {
        std::promise<void> done;
        // Capturing by reference is sound because the caller waits until the work is done. It must
        // not be called from the proxy's own thread, which would then wait for itself.
        asio::post(io, [&] {
            work();
            done.set_value();
        });
        done.get_future().wait();
    }
};

FaultProxy::FaultProxy(int targetPort) : m(std::make_shared<Impl>()) {
    m->targetPort = targetPort;
    // Port 0 lets the system pick a free port, which is read back after binding.
    const tcp::endpoint at(asio::ip::address_v4::loopback(), 0);
    m->acceptor.open(at.protocol());
    m->acceptor.bind(at);
    m->acceptor.listen();
    m->port = m->acceptor.local_endpoint().port();
    // Started before the thread, since io.run() returns at once when it has nothing to wait for.
    m->accept();
    m->thread = std::thread([impl = m.get()] { impl->io.run(); });
}

FaultProxy::~FaultProxy() {
    // The acceptor, the retry timer and the links are closed on the proxy's thread, where no
    // handler can be using them. Then the loop is stopped, and the join comes last, so no handler
    // runs while the members are destroyed.
    m->run([this] {
        asio::error_code ignored;
        m->acceptor.close(ignored);
        m->acceptAgain.cancel();
        m->cutAll();
    });
    m->io.stop();
    m->thread.join();
}

int FaultProxy::port() const {
    return m->port;
}

void FaultProxy::setDelay(Direction direction, std::chrono::milliseconds delay) {
    m->run([&] { m->of(direction).delay = delay; });
}

void FaultProxy::setSplit(Direction direction, size_t bytes, std::chrono::milliseconds gap) {
    m->run([&] {
        // A size of 0 turns splitting off, and the gap is then ignored.
        m->of(direction).split = bytes;
        m->of(direction).gap = gap;
    });
}

void FaultProxy::stall(Direction direction) {
    // A piece already taken still goes out, since forward() checks the flag when it takes the next
    // one.
    m->run([&] { m->of(direction).stalled = true; });
}

void FaultProxy::resume(Direction direction) {
    m->run([&] {
        m->of(direction).stalled = false;
        m->kick();
    });
}

void FaultProxy::cut() {
    // Ends the links that exist now. The listener stays open, so a client can connect again at
    // once.
    m->run([&] { m->cutAll(); });
}

void FaultProxy::cutAfter(Direction direction, size_t bytes) {
    m->run([&] {
        // A budget of 0 would cut only when the next bytes came through, so this case cuts
        // immediately.
        if (bytes == 0) return m->cutAll();
        m->of(direction).budget = bytes;
    });
}

void FaultProxy::corrupt(Direction direction, size_t every) {
    m->run([&] {
        m->of(direction).corruptEvery = every;
        // Counting starts afresh, so the first byte changed is number `every` from now on.
        m->of(direction).counted = 0;
    });
}

void FaultProxy::refuse(bool on) {
    m->run([&] { m->refusing = on; });
}

void FaultProxy::clear() {
    m->run([&] {
        // Also drops a planned cut. Open links stay, and what a stall held back is sent on by the
        // kick.
        for (Rules& rules : m->rules) rules = Rules{};
        m->refusing = false;
        m->kick();
    });
}

bool FaultProxy::cutPending() const {
    bool pending = false;
    m->run([&] { pending = m->rules[0].budget || m->rules[1].budget; });
    return pending;
}

size_t FaultProxy::connectionsAccepted() const {
    return m->accepted;
}

size_t FaultProxy::failedAccepts() const {
    return m->failedAccepts;
}

size_t FaultProxy::openConnections() const {
    return m->open;
}

size_t FaultProxy::bytesForwarded(Direction direction) const {
    // Bytes written over all links so far. clear() does not reset it.
    return m->forwarded[static_cast<int>(direction)];
}

size_t FaultProxy::connectionsRefused() const {
    return m->refused;
}

size_t FaultProxy::upstreamFailures() const {
    return m->upstreamFailures;
}

std::string FaultProxy::lastUpstreamError() const {
    std::string error;
    // A string cannot be read while the handler may be assigning it, so unlike the counters it is
    // copied on the proxy's thread.
    m->run([&] { error = m->lastUpstreamError; });
    return error;
}

}  // namespace testkit
