/*
 * Tests the web-socket transport against a small hand-driven server on loopback. The peer answers
 * the HTTP upgrade and then reads and writes raw web-socket frames, so the tests control message
 * boundaries, fragments and control frames. Inside the binary messages runs the transport's own
 * stream of three-byte lengths and bodies, which may be cut at any point. As with the TCP socket,
 * the client advances only when stepped, so the blocking accept runs on a second thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include <asio.hpp>

#include "net/CWebSocket.h"
#include "net/WebSocketClient.h"
#include "testkit/LogCapture.h"

using asio::ip::tcp;
using base::ByteArray;
using base::Bytes;

namespace {

// A web-socket server on loopback that the test drives frame by frame.
struct Peer {
    Peer() : acceptor(io, {asio::ip::address_v4::loopback(), 0}), socket(io) {}
    int port() const { return acceptor.local_endpoint().port(); }

    // Accepts one client and answers its handshake with `status`; returns the request.
    std::string accept(const std::string& status = "101 Switching Protocols", const std::string& salt = "") {
        // Blocks until a client connects and has sent its headers up to the blank line, so the
        // caller must be stepping the client on another thread.
        acceptor.accept(socket);
        std::string request;
        asio::read_until(socket, asio::dynamic_buffer(request), "\r\n\r\n");
        // 19 is the length of "Sec-WebSocket-Key: ", so the key runs from there to the end of its
        // line.
        const size_t at = request.find("Sec-WebSocket-Key: ") + 19;
        const std::string key = request.substr(at, request.find("\r\n", at) - at);
        // The accept value is computed from the client's key. A salt changes the key first, which
        // yields a well-formed answer that belongs to another key.
        const std::string answer = "HTTP/1.1 " + status +
                                   "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
                                   net::WebSocketClient::acceptFor(key + salt) + "\r\n\r\n";
        asio::write(socket, asio::buffer(answer));
        return request;
    }
    // One unmasked frame, as servers send them.
    void send(uint8_t first, const Bytes& payload) {
        Bytes f{first};
        // Lengths up to 125 fit in the second byte. Longer ones put 126 there and the length in
        // two more bytes; the eight-byte form is not written, so payloads must stay below 65,536
        // bytes.
        if (payload.size() < 126) {
            f.push_back(static_cast<uint8_t>(payload.size()));
        } else {
            f.insert(f.end(), {126, uint8_t(payload.size() >> 8), uint8_t(payload.size())});
        }
        f.insert(f.end(), payload.begin(), payload.end());
        asio::write(socket, asio::buffer(f));
    }
    // The next client frame: its first byte and its unmasked payload. Clients always mask.
    std::pair<uint8_t, Bytes> read() {
        uint8_t head[2];
        asio::read(socket, asio::buffer(head));
        // The top bit of the second byte says that the frame is masked; the other seven bits hold
        // the length or the marker 126.
        EXPECT_TRUE(head[1] & 0x80) << "an unmasked client frame";
        size_t length = head[1] & 0x7F;
        if (length == 126) {
            uint8_t ext[2];
            asio::read(socket, asio::buffer(ext));
            length = ext[0] << 8 | ext[1];
        }
        uint8_t mask[4];
        asio::read(socket, asio::buffer(mask));
        Bytes payload(length);
        asio::read(socket, asio::buffer(payload));
        // Masking XORs each byte with one of four mask bytes in turn, so applying it again
        // restores the payload.
        for (size_t i = 0; i < length; ++i) payload[i] ^= mask[i % 4];
        return {head[0], payload};
    }

    asio::io_context io;
    tcp::acceptor acceptor;
    tcp::socket socket;
};

template <class P>
bool stepUntil(net::ISocket& s, P done) {
    for (int i = 0; i < 400 && !done(); ++i) {
        s.onSocketRev();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

TEST(WebSocket, HandshakeAnswerFollowsTheKey) {
    // The key and answer are the sample pair from RFC 6455.
    EXPECT_EQ(net::WebSocketClient::acceptFor("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(WebSocket, CarriesTransportFramesInBinaryMessagesBothWays) {
    base::ManualClock clock;
    Peer peer;
    net::CWebSocket socket(clock, "http://127.0.0.1/game");
    socket.connect({"127.0.0.1", peer.port()}, "test");
    std::string request;
    std::thread accepting([&] { request = peer.accept(); });
    ASSERT_TRUE(stepUntil(socket, [&] { return socket.isConnected(); }));
    accepting.join();
    EXPECT_EQ(socket.getRcvConnectResult(), 1);
    // The request asks for the root path, although the address given to the constructor ends in
    // /game.
    EXPECT_NE(request.find("GET / HTTP/1.1\r\n"), std::string::npos);
    EXPECT_NE(request.find("Sec-WebSocket-Version: 13\r\n"), std::string::npos);

    // Frames need not line up with messages; a message may come in pieces with a ping between them.
    clock.advance(base::Millis(500));
    // 0x82 is a complete binary message. It holds the frame 'a', 'b' and the first two length
    // bytes of the next; 0x02 opens a fragmented message with the third, 1, and 0x80 ends it with
    // the body 'z'. The ping, 0x89, in between must not disturb either level of assembly.
    peer.send(0x82, {0, 0, 2, 'a', 'b', 0, 0});
    peer.send(0x02, {1});
    peer.send(0x89, {'p'});
    peer.send(0x80, {'z'});
    std::vector<Bytes> frames;
    stepUntil(socket, [&] {
        while (auto frame = socket.getQueue()) frames.push_back(frame->bytes());
        return frames.size() == 2;
    });
    EXPECT_EQ(frames, (std::vector<Bytes>{{'a', 'b'}, {'z'}}));
    EXPECT_EQ(socket.getLastRecvTime(), clock.now());
    EXPECT_EQ(peer.read(), std::make_pair(uint8_t(0x8A), Bytes{'p'}));  // The pong.

    Bytes big(300, 5);
    socket.send(ByteArray(big));
    socket.onSocketRev();
    // 300 is 0x012C, so the message holds 303 bytes: the transport's own three-byte length and
    // then the body. That also takes the frame past the one-byte web-socket length.
    Bytes framed{0, 0x01, 0x2C};
    framed.insert(framed.end(), big.begin(), big.end());
    EXPECT_EQ(peer.read(), std::make_pair(uint8_t(0x82), framed));

    // The server's close is answered and ends the connection.
    peer.send(0x88, {0x03, 0xE8});
    testkit::LogCapture logs;
    EXPECT_TRUE(stepUntil(socket, [&] { return !socket.isConnected(); }));
    // 0x03E8 is 1000, the code for a normal close, and the client's answer repeats it.
    EXPECT_EQ(peer.read(), std::make_pair(uint8_t(0x88), Bytes{0x03, 0xE8}));
    socket.send(ByteArray(Bytes{1}));  // Dropped.
}

TEST(WebSocket, FailedConnectsReportFailure) {
    testkit::LogCapture logs;
    base::ManualClock clock;
    int closedPort;
    {
        Peer gone;
        closedPort = gone.port();
    }
    struct Case {
        const char* what;
        const char* application;
        std::string status;  // Empty: nothing listens.
        std::string salt;    // Spoils the handshake's answer.
    };
    // One case per stage: no listener, no upgrade, a wrong accept value and a failed TLS
    // handshake. Each must end in result 0 rather than stay undecided.
    const Case cases[] = {
        {"refused", "http://x", ""},
        {"not upgraded", "http://x", "200 OK"},
        {"answer for another key", "http://x", "101 Switching Protocols", "x"},
        {"secure against a plain server", "HTTPS://x", "101 Switching Protocols"},
    };
    for (const Case& c : cases) {
        net::CWebSocket socket(clock, c.application);
        std::optional<Peer> peer;
        // Without a status no peer is made, and the connect goes to the port closed above.
        if (!c.status.empty()) peer.emplace();
        socket.connect({"127.0.0.1", peer ? peer->port() : closedPort}, "test");
        std::thread accepting([&] {
            if (!peer) return;
            if (std::string(c.application).starts_with("HTTPS")) {
                peer->acceptor.accept(peer->socket);  // Answers the TLS greeting in plain text.
                asio::write(peer->socket, asio::buffer(std::string("HTTP/1.1 400 Bad Request\r\n\r\n")));
                return;
            }
            peer->accept(c.status, c.salt);
        });
        EXPECT_TRUE(stepUntil(socket, [&] { return socket.getRcvConnectResult() == 0; })) << c.what;
        EXPECT_FALSE(socket.isConnected()) << c.what;
        if (peer) peer->socket.close();
        accepting.join();
    }
}

}  // namespace
