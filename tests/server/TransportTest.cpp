/*
 * Runs the real client transport against the real gateway, with a proxy between them that splits,
 * stalls or cuts the line. The client sends numbered messages and the gateway echoes them, so the
 * list of echoes shows whether anything was lost, doubled or reordered. Line puts all of this on a
 * manual clock and steps the transport from the test thread. A test logs in first, then disturbs
 * the proxy, then exchanges messages and checks the echoes. The last test does without Line and
 * uses real time and a network thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "net/ServiceConqueror.h"
#include "net/StepThread.h"
#include "server/EchoService.h"
#include "server/Gateway.h"
#include "testkit/FaultProxy.h"
#include "testkit/LogCapture.h"

using base::ByteArray;
using base::Bytes;
using Direction = testkit::FaultProxy::Direction;
using State = net::CConnectManager::State;

namespace {

// 13 bytes. Cuts are given in bytes, so this places one inside a chosen echo.
constexpr size_t kEchoFrameBytes = 3 + 5 + 5;  // Length, data header, [9, n (4)].

// Answers any main-service message with a successful login reply naming lobby 1, as the login handler will.
struct LoginStub final : server::ServiceHandler {
    void receive(const server::Client& client, const ByteArray&) override {
        // Player::receive takes a message of five bytes starting with 1 as the login's success, so
        // the length matters as well as the first byte.
        client.push(ByteArray(Bytes{1, 1, 1, 0, 1}));
    }
};

// The main family's user: numbered messages [9, n (4)] go out, their echoes come back.
struct Player final : net::ServiceUser {
    void receive(const ByteArray& data) override {
        if (data.length() == 5 && data[0] == 9) {
            // Reading moves the position, which the const message does not allow.
            ByteArray copy = data;
            copy.setPosition(1);
            echoes.push_back(copy.readUInt(4));
        } else if (data.length() == 5 && data[0] == 1) {
            loggedIn = true;
        }
    }
    void startReconnect() override { ++reconnects; }
    bool sendNumbered(uint32_t n) {
        ByteArray message;
        message.writeByte(9);
        message.writeI(static_cast<int>(n), 4);
        return send(message);
    }
    std::vector<uint32_t> echoes;
    bool loggedIn = false;
    int reconnects = 0;
};

// The real client transport, the real gateway and the proxy between them, on one stepped clock.
class Line : public net::MainControler {
public:
    Line() {
        // A static member, so the setting holds for the whole process and not for this Line alone.
        net::CConnectManager::extraServiceNumbers[0] = 1;
        registry.add(25000, std::make_shared<LoginStub>());
        registry.add(25001, std::make_shared<server::EchoService>());
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 11, &clock}, registry);
        // Each part needs the port of the one before: the gateway first, then the proxy to it,
        // then the transport, which knows only the proxy.
        proxy = std::make_unique<testkit::FaultProxy>(gateway->port());
        transport = std::make_unique<net::ServiceConqueror>(*this, clock,
                                                            net::TransportOptions{{{"127.0.0.1", proxy->port()}}, 3});
    }
    // The transport reports to this object, and `ends` is declared after it. Left to the default
    // order, `ends` would be destroyed while the transport still lived.
    ~Line() override { transport.reset(); }

    void terminatedAck(const std::string& s) override { ends.push_back(s); }
    void connectionAck() override {
        // The player must belong to the service before it can send the login request through it.
        transport->addService(player, 25000);
        player->send(ByteArray(Bytes{0, 1}));  // The login request.
    }

    // Five network steps and an engine tick. Time passes only while nothing arrives, so that a busy line never
    // looks silent however slowly the machine runs.
    void tick() {
        // The login counts as one arrival, so that it too holds the clock for this tick.
        const size_t before = player->echoes.size() + player->loggedIn;
        for (int i = 0; i < 5; ++i) transport->doUpdate();
        transport->graphicThreadTick();
        if (player->echoes.size() + player->loggedIn == before) {
            // Network silence is measured on this clock, at 100 ms for each idle tick. The real
            // millisecond lets the gateway and the proxy work meanwhile.
            clock.advance(base::Millis(100));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    template <class P>
    bool runUntil(P done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        // Measured in real time, since the manual clock stands still on a busy line and could not
        // end a hang.
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            // `done` is tested first, so a condition that is met wins over a limit that has just
            // passed.
            if (std::chrono::steady_clock::now() > until || !ends.empty()) return false;
            tick();
        }
        return true;  // Done, before the login ended and in time.
    }
    void logIn() {
        transport->activate();
        ASSERT_TRUE(runUntil([&] { return player->loggedIn && state() == State::ONLINE; }))
            << testing::PrintToString(ends);
        ASSERT_EQ(transport->connection()->serviceNumbers(), std::vector<int>{25001});
    }
    State state() { return transport->connection()->getState(); }
    // Sends 1 .. `count`, keeping at most `window` unanswered, and waits for every echo.
    bool exchange(uint32_t count, uint32_t window, std::function<void(uint32_t)> onSent = {}) {
        uint32_t sent = 0;
        return runUntil(
            [&] {
                // With a window of 10 and 3 echoes back, it sends up to number 13 and then waits
                // for more echoes.
                while (sent < count && sent < player->echoes.size() + window) {
                    player->sendNumbered(++sent);
                    if (onSent) onSent(sent);
                }
                return player->echoes.size() >= count;
            },
            std::chrono::seconds(240));
    }
    static bool inOrderOnce(const std::vector<uint32_t>& echoes, uint32_t count) {
        // The length catches lost and doubled messages together with the check by position: 1, 2,
        // 2 has the right length for 3 but fails at the third.
        if (echoes.size() != count) return false;
        for (uint32_t i = 0; i < count; ++i)
            if (echoes[i] != i + 1) return false;
        return true;
    }

    testkit::LogCapture logs;
    base::ManualClock clock;
    server::ServiceRegistry registry;
    std::unique_ptr<server::Gateway> gateway;
    std::unique_ptr<testkit::FaultProxy> proxy;
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::unique_ptr<net::ServiceConqueror> transport;
    std::vector<std::string> ends;
};

TEST(Transport, ConnectsLogsInAndEchoesOverALineSplitByteByByte) {
    Line line;
    // Every frame arrives in pieces, so both ends must put lengths and headers together from
    // single bytes.
    line.proxy->setSplit(Direction::Down, 1, std::chrono::milliseconds(1));
    line.proxy->setSplit(Direction::Up, 1, std::chrono::milliseconds(0));
    line.logIn();
    ASSERT_TRUE(line.exchange(60, 10));
    EXPECT_TRUE(Line::inOrderOnce(line.player->echoes, 60));
    EXPECT_EQ(line.player->reconnects, 0);
    EXPECT_EQ(line.proxy->connectionsAccepted(), 1u);
}

TEST(Transport, KeepsAQuietLineAliveWithoutReconnecting) {
    Line line;
    line.logIn();
    // 600 idle ticks of 100 ms make 60 seconds on the manual clock, so keep-alives must have held
    // the line.
    for (int i = 0; i < 600; ++i) line.tick();  // A minute of nothing to say.
    EXPECT_EQ(line.state(), State::ONLINE);
    EXPECT_EQ(line.player->reconnects, 0);
    EXPECT_EQ(line.proxy->connectionsAccepted(), 1u);
    ASSERT_TRUE(line.exchange(3, 3));
}

TEST(Transport, LineCutMidFrameResumesWithNothingLostDoubledOrReordered) {
    Line line;
    line.logIn();
    // 13 * 150 + 6 = 1'956 bytes: the cut leaves 6 of a frame's 13 bytes, and the client must
    // discard that piece when it resumes.
    line.proxy->cutAfter(Direction::Down, kEchoFrameBytes * 150 + 6);  // Inside the 151st echo.
    ASSERT_TRUE(line.exchange(400, 50));
    EXPECT_TRUE(Line::inOrderOnce(line.player->echoes, 400));
    EXPECT_GE(line.player->reconnects, 1);
    // The first connection and a single resume; more would mean that a resume failed or was
    // repeated.
    EXPECT_EQ(line.proxy->connectionsAccepted(), 2u);
    EXPECT_TRUE(line.ends.empty());
}

TEST(Transport, StallPastTheKeepAliveReconnectsAndResends) {
    Line line;
    line.logIn();
    ASSERT_TRUE(line.exchange(20, 5));
    line.proxy->stall(Direction::Down);
    for (uint32_t n = 21; n <= 40; ++n) line.player->sendNumbered(n);  // Echoed into the stall.
    // Nothing arrives during the stall, so each tick moves the clock until the client gives the
    // line up.
    ASSERT_TRUE(line.runUntil([&] { return line.player->reconnects > 0; }));
    line.proxy->resume(Direction::Down);
    ASSERT_TRUE(line.runUntil([&] { return line.player->echoes.size() >= 40 && line.state() == State::ONLINE; }));
    // Echoes held back by the stall may be sent again after the resume; each must still reach the
    // player once.
    EXPECT_TRUE(Line::inOrderOnce(line.player->echoes, 40));
    EXPECT_TRUE(line.ends.empty());
}

TEST(Transport, ResumesAcrossSendNumber60000) {
    Line line;
    line.logIn();
    bool cut = false;
    // 40 messages beyond 60'000, with up to 400 unanswered, so that messages are under way on both
    // sides of the wrap when the line is cut.
    ASSERT_TRUE(line.exchange(60'040, 400, [&](uint32_t sent) {
        // The lobby service numbers its frames as the messages are numbered: the cut falls near the wrap.
        if (sent == 59'990 && !cut) {
            line.proxy->cutAfter(Direction::Down, kEchoFrameBytes * 46 + 5);
            cut = true;
        }
    }));
    EXPECT_TRUE(Line::inOrderOnce(line.player->echoes, 60'040));
    EXPECT_GE(line.player->reconnects, 1);
    EXPECT_TRUE(line.ends.empty());
}

TEST(Transport, RefusedResumeEndsTheLogin) {
    Line line;
    line.logIn();
    // Set before the cut, so the answer is ready when the client comes back and asks to resume.
    line.gateway->scriptNext(113, [](server::ScriptContext& context) { context.reply({35}); });
    line.proxy->cut();
    // The condition is never met: the call returns when the login ends, or after ten seconds if it
    // does not.
    line.runUntil([] { return false; }, std::chrono::seconds(10));
    // Exactly one entry, so the end is reported once and with this text.
    EXPECT_EQ(line.ends, std::vector<std::string>{"Server中斷服務"});
}

TEST(Transport, RunsOnANetworkThreadOfItsOwn) {
    testkit::LogCapture logs;
    server::ServiceRegistry registry;
    registry.add(25000, std::make_shared<LoginStub>());
    registry.add(25001, std::make_shared<server::EchoService>());
    // No manual clock here; the client gets the system clock below, as waiting and stepping happen
    // in real time.
    server::Gateway gateway({0, 2, nullptr}, registry);
    testkit::FaultProxy proxy(gateway.port());
    proxy.setSplit(Direction::Down, 3, std::chrono::milliseconds(1));

    struct Owner : net::MainControler {
        void terminatedAck(const std::string& s) override { ended = true; }
        void connectionAck() override {
            transport->addService(player, 25000);
            player->send(ByteArray(Bytes{0, 1}));
        }
        // Filled in after construction, because the transport needs its owner first. It must be
        // set before activate(), since connectionAck() uses it.
        net::ServiceConqueror* transport = nullptr;
        std::shared_ptr<Player> player = std::make_shared<Player>();
        bool ended = false;
    } owner;
    net::ServiceConqueror transport(owner, base::SystemClock::instance(),
                                    net::TransportOptions{{{"127.0.0.1", proxy.port()}}, 1});
    owner.transport = &transport;
    transport.activate();
    {
        // Network steps run on this thread while the loop below does the engine ticks. The block
        // ends it before the echoes are checked and before the transport goes.
        net::StepThread network([&] { transport.doUpdate(); });
        uint32_t sent = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Three ways out: all the echoes, the end of the login, or a minute gone; the checks below
        // tell them apart.
        while (owner.player->echoes.size() < 100 && !owner.ended && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));  // The engine tick.
            transport.graphicThreadTick();
            while (owner.player->loggedIn && sent < 100 && sent < owner.player->echoes.size() + 20)
                owner.player->sendNumbered(++sent);
        }
    }
    EXPECT_TRUE(Line::inOrderOnce(owner.player->echoes, 100));
    EXPECT_FALSE(owner.ended);
}

}  // namespace
