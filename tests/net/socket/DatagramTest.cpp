#include <gtest/gtest.h>

#include <thread>

#include <asio.hpp>

#include "net/CSocket_udp.h"
#include "testkit/LogCapture.h"

using base::ByteArray;
using base::Bytes;

namespace {

// Receives until a datagram is queued or about a second has passed.
std::optional<net::UdpDatagram> next(net::CSocket_udp& socket) {
    for (int i = 0; i < 200; ++i) {
        socket.onSocketRev();
        if (auto datagram = socket.getQueue()) return datagram;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

TEST(Datagram, CarriesLengthPrefixedDataAndDropsMalformedOnes) {
    testkit::LogCapture logs;
    net::CSocket_udp a, b;
    ASSERT_NE(b.localPort(), 0);
    a.send(ByteArray(Bytes{1, 2, 3}), "127.0.0.1", b.localPort());
    auto got = next(b);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->data.bytes(), (Bytes{1, 2, 3}));
    EXPECT_EQ(got->from.port, a.localPort());

    asio::io_context io;
    asio::ip::udp::socket raw(io, asio::ip::udp::endpoint(asio::ip::address_v4::loopback(), 0));
    const asio::ip::udp::endpoint to(asio::ip::address_v4::loopback(), static_cast<uint16_t>(b.localPort()));
    const Bytes datagrams[] = {
        {0, 0, 0, 1},           // A length alone.
        {0, 0, 0, 5, 1, 2},     // Shorter than it says.
        {0, 0, 0, 0, 9},        // Says it carries nothing.
        {0, 0, 0, 1, 7, 8, 9},  // Longer than it says: the declared bytes count.
    };
    for (const Bytes& d : datagrams) raw.send_to(asio::buffer(d), to);
    got = next(b);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->data.bytes(), Bytes{7});
    EXPECT_FALSE(b.getQueue());

    b.closeSocket();
    EXPECT_EQ(b.localPort(), 0);
    b.onSocketRev();  // Harmless once closed.
    a.send(ByteArray(Bytes{1}), "not an address", 1);
}

}  // namespace
