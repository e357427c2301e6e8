/*
 * Tests the TCP socket against real loopback connections, with a peer that the test accepts,
 * writes and reads by hand. The socket makes progress only when it is stepped, so the tests
 * alternate steps with short sleeps that give the kernel time to move the bytes. A frame is a
 * three-byte length, high byte first, followed by the body. The connect result reads -1 while
 * undecided, 1 once connected and 0 after a failure.
 */
#include <gtest/gtest.h>

#include <thread>

#include <asio.hpp>

#include "net/CSocket.h"
#include "testkit/LogCapture.h"

using asio::ip::tcp;
using base::ByteArray;
using base::Bytes;

namespace {

// A peer on loopback that the test drives by hand, byte by byte if need be.
struct Peer {
    // Port 0 lets the system pick a free port, which port() then reports, so tests do not collide.
    // The backlog can be chosen because one test needs a listener whose queue fills up.
    explicit Peer(int backlog = asio::socket_base::max_listen_connections) : acceptor(io), socket(io) {
        const tcp::endpoint at(asio::ip::address_v4::loopback(), 0);
        acceptor.open(at.protocol());
        acceptor.bind(at);
        acceptor.listen(backlog);
    }
    int port() const { return acceptor.local_endpoint().port(); }
    void accept() { acceptor.accept(socket); }
    void write(const Bytes& bytes) { asio::write(socket, asio::buffer(bytes)); }
    Bytes read(size_t n) {
        Bytes out(n);
        asio::read(socket, asio::buffer(out));
        return out;
    }
    asio::io_context io;
    tcp::acceptor acceptor;
    tcp::socket socket;
};

// Steps the socket until `done` or about two seconds have passed.
template <class P>
bool stepUntil(net::CSocket& s, P done) {
    // Checks before each step, so a condition that already holds costs no step. A predicate that
    // is never true makes this a plain two-second run.
    for (int i = 0; i < 400 && !done(); ++i) {
        s.onSocketRev();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

struct Connected {
    Connected() : socket(clock) {
        socket.connect({"127.0.0.1", peer.port()}, "test");
        // accept() blocks, so it needs its own thread while this one steps the socket; the join
        // comes only after the connect has been seen.
        std::thread accepting([&] { peer.accept(); });  // The connect starts only when the socket is stepped.
        EXPECT_TRUE(stepUntil(socket, [&] { return socket.isConnected(); }));
        accepting.join();
        EXPECT_EQ(socket.getRcvConnectResult(), 1);
    }
    // Lets the bytes written so far arrive, then runs exactly `steps` receive steps.
    void settleThenStep(int steps) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (int i = 0; i < steps; ++i) socket.onSocketRev();
    }
    // Declared before the socket, whose constructor takes it; members are built in this order and
    // destroyed in reverse.
    base::ManualClock clock;
    Peer peer;
    net::CSocket socket;
};

TEST(Socket, AssemblesFramesArrivingPieceByPiece) {
    Connected c;
    c.clock.advance(base::Millis(1000));
    const base::TimePoint connectedAt = c.socket.getLastRecvTime();
    // Splits even the three-byte header, so the socket has to remember a partial length from one
    // step to the next.
    for (uint8_t b : {0, 0}) {
        c.peer.write({b});
        c.settleThenStep(3);
    }
    c.peer.write({4, 'a', 'b'});  // The header is complete; half the body.
    c.settleThenStep(3);
    EXPECT_FALSE(c.socket.getQueue());
    // An unfinished frame does not count as received: the clock moved on by a second, but the time
    // stays at the connect until the body is complete.
    EXPECT_EQ(c.socket.getLastRecvTime(), connectedAt);
    c.peer.write({'c', 'd'});
    c.settleThenStep(1);
    auto frame = c.socket.getQueue();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->bytes(), (Bytes{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(frame->position(), 0);
    EXPECT_EQ(c.socket.getLastRecvTime(), c.clock.now());
}

TEST(Socket, OneFramePerStepAndEmptyFramesYieldNothing) {
    Connected c;
    // Three frames in one write: 'x', an empty one, and 'y', 'z'. They arrive together, so only
    // the limit of one frame per step keeps them apart.
    c.peer.write({0, 0, 1, 'x', 0, 0, 0, 0, 0, 2, 'y', 'z'});
    c.settleThenStep(1);
    EXPECT_EQ(c.socket.getQueue()->bytes(), Bytes{'x'});
    EXPECT_FALSE(c.socket.getQueue());
    c.settleThenStep(1);  // The empty frame: its header, nothing queued.
    EXPECT_FALSE(c.socket.getQueue());
    c.settleThenStep(1);
    EXPECT_EQ(c.socket.getQueue()->bytes(), (Bytes{'y', 'z'}));
}

TEST(Socket, APeerThatClosesIsSeenAtOnceAfterItsLastFrame) {
    Connected c;
    c.peer.write({0, 0, 1, 'x'});
    c.peer.socket.close();
    c.settleThenStep(1);
    EXPECT_TRUE(c.socket.isConnected()) << "the frame before the close comes first";
    EXPECT_EQ(c.socket.getQueue()->bytes(), Bytes{'x'});
    testkit::LogCapture log;
    // The clock has not moved since the connect, so no silence time-out can explain the loss; this
    // step must notice the closed connection itself.
    c.socket.onSocketRev();
    EXPECT_FALSE(c.socket.isConnected()) << "a closed line is not silence";
}

TEST(Socket, FramesOutgoingBodiesBehindTheirLength) {
    Connected c;
    Bytes big(70'000, 7);
    c.socket.send(ByteArray(big));
    c.socket.send(ByteArray(Bytes{1, 2}));
    std::atomic<bool> drained{false};
    std::thread drain([&] {
        // 70,000 is 0x011170, a length that needs all three header bytes.
        EXPECT_EQ(c.peer.read(3), (Bytes{0x01, 0x11, 0x70}));
        EXPECT_EQ(c.peer.read(70'000), big);
        EXPECT_EQ(c.peer.read(5), (Bytes{0, 0, 2, 1, 2}));
        drained = true;
    });
    // Reading and stepping must overlap: the peer makes room by reading while the steps push out
    // the rest of the large frame.
    stepUntil(c.socket, [&] { return drained.load(); });  // Flushes what the kernel did not take at once.
    drain.join();
}

TEST(Socket, SendingWhileNotConnectedDropsTheFrame) {
    base::ManualClock clock;
    net::CSocket socket(clock);
    socket.send(ByteArray(Bytes{1}));
    EXPECT_FALSE(socket.isConnected());
    EXPECT_FALSE(socket.getQueue());
    EXPECT_EQ(socket.getIPEndPoint().port, 0);
    EXPECT_EQ(socket.getRcvConnectResult(), -1);
}

TEST(Socket, RefusedConnectEndsInFailureAfterTheIPv6Try) {
    testkit::LogCapture logs;
    int closedPort;
    {
        // Borrows a free port and closes its listener at the end of the block, so connecting to
        // that port is refused.
        Peer gone;
        closedPort = gone.port();
    }
    base::ManualClock clock;
    net::CSocket socket(clock);
    socket.connect({"localhost", closedPort}, "test");
    EXPECT_TRUE(stepUntil(socket, [&] { return socket.getRcvConnectResult() == 0; }));
    EXPECT_FALSE(socket.isConnected());
}

TEST(Socket, AnOvertakenConnectAttemptIsClosedAndNeverAdopted) {
    // A listener whose queue is full leaves a connect hanging; once the queue drains, a live attempt would complete.
    Peer full(0);
    tcp::socket filler(full.io);
    // Takes the place in the queue without being accepted, so that the next connect to this port
    // gets no answer.
    filler.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(full.port())});
    Peer good;

    base::ManualClock clock;
    net::CSocket socket(clock);
    socket.connect({"127.0.0.1", full.port()}, "slow");
    stepUntil(socket, [] { return false; });
    ASSERT_FALSE(socket.isConnected()) << "the kernel did not hold the connect back";
    socket.closeSocket();  // The caller's time-out.
    socket.connect({"127.0.0.1", good.port()}, "next");
    std::thread accepting([&] { good.accept(); });
    ASSERT_TRUE(stepUntil(socket, [&] { return socket.isConnected(); }));
    accepting.join();

    tcp::socket first(full.io);
    full.acceptor.accept(first);  // Room for the slow attempt's retried handshake, were it still alive.
    // Runs the full two seconds to give a surviving slow attempt time to complete and displace the
    // good connection.
    stepUntil(socket, [] { return false; });
    EXPECT_TRUE(socket.isConnected());
    EXPECT_EQ(socket.getIPEndPoint().port, good.port());
    EXPECT_EQ(socket.getRcvConnectResult(), 1);
    // With nobody waiting, a blocking accept would hang the test; non-blocking, it reports
    // would_block at once.
    full.acceptor.non_blocking(true);
    tcp::socket late(full.io);
    asio::error_code ec;
    full.acceptor.accept(late, ec);
    EXPECT_EQ(ec, asio::error::would_block);  // The slow attempt never arrived.
}

}  // namespace
