// The fault proxy that the transport tests and the soak put in front of the gateway and the asset host: what a
// server sends before it closes its end reaches the client whole, whatever the proxy holds back at that moment; a
// failed accept does not end its listening.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <asio.hpp>

#include "testkit/FaultProxy.h"

namespace {

using asio::ip::tcp;
using Direction = testkit::FaultProxy::Direction;
using std::chrono::milliseconds;

constexpr size_t kReplyBytes = 256 * 1024;  // many of the proxy's reads: it holds most of it when the server closes

// A server that answers its one connection with `kReplyBytes` bytes and closes, as a web host does with the last
// reply its keep-alive limit allows.
class ClosingServer {
public:
    ClosingServer() : m_acceptor(m_io, {asio::ip::address_v4::loopback(), 0}) {
        m_thread = std::thread([this] {
            tcp::socket socket(m_io);
            asio::error_code ec;
            m_acceptor.accept(socket, ec);
            if (ec) return;
            std::vector<uint8_t> reply(kReplyBytes);
            for (size_t i = 0; i < reply.size(); ++i) reply[i] = static_cast<uint8_t>(i * 7);
            asio::write(socket, asio::buffer(reply), ec);
            socket.close(ec);
        });
    }
    ~ClosingServer() {
        asio::error_code ignored;
        m_acceptor.close(ignored);
        m_thread.join();
    }
    int port() const { return m_acceptor.local_endpoint().port(); }

private:
    asio::io_context m_io;
    tcp::acceptor m_acceptor;
    std::thread m_thread;
};

// Everything the client reads until the proxy closes its end.
std::vector<uint8_t> readToTheEnd(tcp::socket& socket) {
    std::vector<uint8_t> got;
    uint8_t buffer[8192];
    for (asio::error_code ec; !ec;) {
        const size_t n = socket.read_some(asio::buffer(buffer), ec);
        got.insert(got.end(), buffer, buffer + n);
    }
    return got;
}

}  // namespace

TEST(FaultProxy, DeliversAllThatAServerSentBeforeItClosed) {
    struct Case {
        const char* name;
        std::function<void(testkit::FaultProxy&)> fault;  // in force while the server answers and closes
        std::function<void(testkit::FaultProxy&)> after;  // once it has closed
    };
    const Case cases[] = {
        {"no fault", [](auto&) {}, [](auto&) {}},
        {"a delay", [](auto& proxy) { proxy.setDelay(Direction::Down, milliseconds(30)); }, [](auto&) {}},
        {"pieces", [](auto& proxy) { proxy.setSplit(Direction::Down, 4000, milliseconds(1)); }, [](auto&) {}},
        {"a stall, then the calm", [](auto& proxy) { proxy.stall(Direction::Down); },
         [](auto& proxy) { proxy.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosingServer server;
        testkit::FaultProxy proxy(server.port());
        c.fault(proxy);
        asio::io_context io;
        tcp::socket client(io);
        client.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(proxy.port())});
        // The server has written and closed long before the proxy has passed it all on.
        std::this_thread::sleep_for(milliseconds(100));
        c.after(proxy);
        const std::vector<uint8_t> got = readToTheEnd(client);
        ASSERT_EQ(got.size(), kReplyBytes);
        for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], static_cast<uint8_t>(i * 7)) << "byte " << i;
        // With both ends closed the proxy lets the link go.
        client.close();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (proxy.openConnections() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(milliseconds(5));
        EXPECT_EQ(proxy.openConnections(), 0u);
    }
}

TEST(FaultProxy, TakesConnectionsAgainAfterAFailedAccept) {
    // A moment out of descriptors: the accept of a connection already made fails. Once descriptors are free again the
    // proxy takes that connection after all, through to the server.
    asio::io_context io;
    tcp::acceptor server(io, {asio::ip::address_v4::loopback(), 0});
    testkit::FaultProxy proxy(server.local_endpoint().port());
    // The proxy's thread must be running before the descriptors run out: the sanitizers' checks of a starting
    // thread need one.
    proxy.setDelay(testkit::FaultProxy::Direction::Up, milliseconds(0));
    tcp::socket client(io);
    client.open(tcp::v4());
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    const int lowestFree = ::dup(0);  // with the limit there no descriptor can be made: every one under it is taken
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    asio::error_code ec;
    client.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(proxy.port())}, ec);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (proxy.failedAccepts() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(1));
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
    ASSERT_FALSE(ec) << ec.message();
    ASSERT_GT(proxy.failedAccepts(), 0u);
    while (proxy.connectionsAccepted() == 0 && std::chrono::steady_clock::now() < deadline + std::chrono::seconds(5))
        std::this_thread::sleep_for(milliseconds(1));
    ASSERT_EQ(proxy.connectionsAccepted(), 1u);
    tcp::socket upstream(io);
    server.accept(upstream);
    asio::write(upstream, asio::buffer(std::string("through")));
    upstream.close();
    const std::vector<uint8_t> got = readToTheEnd(client);
    EXPECT_EQ(std::string(got.begin(), got.end()), "through");
}
