/*
 * Drives the connection's state machine over a fake socket in simulated time, and compares the
 * exact frames sent, the states reached and the endings reported to the owner. A test queues
 * server bytes with deliver() and then calls run(), whose ticks handle them. The normal path is
 * request 112, its reply, then a join (31) of service 25000. After a lost or silent line it is
 * request 113, its reply, a join for each service, and a reply 34 for each before the state is
 * ONLINE again.
 */
#include <gtest/gtest.h>

#include "Rig.h"
#include "testkit/LogCapture.h"

using base::Bytes;
using rig::FakeSocket;
using rig::RecordingUser;
using rig::Rig;
using State = net::CConnectManager::State;

namespace {

const Bytes kConnectRequest{112, 0, 60, 0, 0, 0, 0, 0, 0};

// Builds a data frame: 30, the service and the message number, both high byte first, then the
// payload. As 25105 is 0x6211, data(25105, 1, {11}) gives 30, 0x62, 0x11, 0, 1, 11.
Bytes data(int service, int number, Bytes payload) {
    Bytes frame{30, uint8_t(service >> 8), uint8_t(service), uint8_t(number >> 8), uint8_t(number)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// The receive number is the next message the client expects. Once message 1 of service 25105 has
// arrived, join(25105, 2) gives 31, 0x62, 0x11, 0, 2, 0, 60.
Bytes join(int service, int receiveNumber) {
    return {31, uint8_t(service >> 8), uint8_t(service), uint8_t(receiveNumber >> 8), uint8_t(receiveNumber), 0, 60};
}

TEST(Connection, ConnectsJoinsTheMainServiceAndKeepsAlive) {
    Rig r;
    r.registry->activate();
    r.run(60);
    EXPECT_EQ(r.socket->sent, (std::vector<Bytes>{kConnectRequest}));
    EXPECT_EQ(r.state(), State::CONNECT_WAIT_SUCCESS);

    // Bytes 1 to 4 are the serial number, high byte first: 1, 2, 3, 4 reads as 0x01020304. The
    // four bytes after them return with the serial number in a reconnect request.
    r.socket->deliver({112, 1, 2, 3, 4, 0x0A, 0x0B, 0x0C, 0x0D});
    r.run(100);
    EXPECT_EQ(r.state(), State::ONLINE);
    EXPECT_EQ(r.socket->sentWith(31), (std::vector<Bytes>{join(25000, 0)}));
    EXPECT_EQ(r.connection().serialNumber(), 0x01020304u);
    r.run(100);  // "Join Main Service" reaches the owner on the next tick, once.
    EXPECT_EQ(r.acks, 1);

    // Keep-alives every 5 s from the connect reply while the server answers each.
    r.socket->sent.clear();
    // Twenty seconds is longer than the 15.1 s of silence that starts a reconnect in a later test,
    // so staying ONLINE shows that the answers count. Erasing the keep-alives in each round keeps
    // an old one from being answered twice.
    for (int second = 0; second < 20; ++second) {
        r.run(1000);
        if (!r.socket->sentWith(255).empty() && r.socket->queue.empty()) r.socket->deliver({255});
        r.socket->sent.erase(std::remove(r.socket->sent.begin(), r.socket->sent.end(), Bytes{255}),
                             r.socket->sent.end());
    }
    EXPECT_EQ(r.state(), State::ONLINE);
    EXPECT_EQ(r.socket->attempts.size(), 1u);
}

TEST(Connection, KeepAliveIntervalIsFiveSecondsFromTheReply) {
    Rig r;
    r.goOnline();
    r.socket->sent.clear();
    int firstAt = -1, count = 0;
    for (int ms = 20; ms <= 10'100; ms += 20) {
        r.run(20);
        const auto keepAlives = r.socket->sentWith(255).size();
        if (keepAlives > static_cast<size_t>(count)) {
            if (firstAt < 0) firstAt = ms;
            count = static_cast<int>(keepAlives);
        }
    }
    // The reply was handled within the last 100 ms of goOnline.
    EXPECT_GE(firstAt, 4'900);
    EXPECT_LE(firstAt, 5'040);
    // With the first near 5,000 ms the second comes near 10,000, and a third would need about
    // 15,000, past the 10,100 simulated here.
    EXPECT_EQ(count, 2);
}

TEST(Connection, RefusingGatewaysEndAfterFiveAttemptsInTurnAndNameThemAsUnreachable) {
    Rig r;
    r.socket->outcome = FakeSocket::Outcome::Fail;
    testkit::LogCapture log;
    r.registry->activate();
    r.run(1'000);
    ASSERT_EQ(r.socket->attempts.size(), 5u);
    for (size_t i = 1; i < 5; ++i) EXPECT_NE(r.socket->attempts[i], r.socket->attempts[i - 1]);
    // Never connected: not a lost line, and the warning says which servers did not answer.
    EXPECT_EQ(r.ends, (std::vector<std::string>{"Unreachable"}));
    // The text stops before the last part of the address, so it matches whichever gateway is named
    // first.
    EXPECT_TRUE(log.contains("the game server cannot be reached: 5 attempts at 10.0.0."));
    EXPECT_TRUE(log.contains("10.0.0.1:13200") && log.contains("10.0.0.2:13200"));
    EXPECT_EQ(r.state(), State::OFFLINE);
}

TEST(Connection, MuteGatewayCountsTowardsTheAttempts) {
    Rig r;
    r.registry->activate();
    r.run(6'000);
    EXPECT_EQ(r.socket->attempts.size(), 1u);
    r.run(200);
    EXPECT_EQ(r.socket->attempts.size(), 2u);  // The next gateway, 6 s after the connect request.
    // Five attempts of 6 s each take about 30 s, so this run goes well past the last one and would
    // show a sixth.
    r.run(40'000);
    EXPECT_EQ(r.socket->attempts.size(), 5u);
    EXPECT_EQ(r.ends, (std::vector<std::string>{"Unreachable"}));
}

TEST(Connection, SilenceStartsAReconnectThatResumesEveryServiceAndResends) {
    Rig r;
    r.goOnline();
    auto main = r.logIn();
    auto game = std::make_shared<RecordingUser>();
    r.registry->addService(game, 25105);
    EXPECT_EQ(r.connection().serviceNumbers(), (std::vector<int>{25001, 25105}));
    // Message 1 moves the game service's next expected number to 2, which its join after the
    // reconnect has to carry.
    r.socket->deliver(data(25105, 1, {11}));
    r.run(100);
    for (uint8_t i = 1; i <= 3; ++i) EXPECT_TRUE(game->send(base::ByteArray(Bytes{121, i})));
    EXPECT_TRUE(main->send(base::ByteArray(Bytes{14, 1})));  // Routed to the lobby service.

    r.socket->sent.clear();
    r.run(15'100);  // Keep-alives go unanswered.
    EXPECT_EQ(r.state(), State::RECONNECT_WAIT_SUCCESS);
    // The request names 25001 (0x61A9), the first service in the table, followed by the serial
    // number and the four bytes from the connect reply.
    EXPECT_EQ(r.socket->sentWith(113),
              (std::vector<Bytes>{{113, 0x61, 0xA9, 1, 2, 3, 4, 0x0A, 0x0B, 0x0C, 0x0D, 0, 0, 0, 0, 0, 0}}));
    EXPECT_GE(main->starts, 1);
    EXPECT_GE(game->starts, 1);

    r.socket->sent.clear();
    r.socket->deliver({113});
    r.run(100);
    EXPECT_EQ(r.socket->sentWith(31), (std::vector<Bytes>{join(25001, 1), join(25105, 2)}));

    r.socket->sent.clear();
    // A reply 34 carries a service and the first message number the server still lacks. Here that
    // is 1, so the lobby's only message is sent again.
    r.socket->deliver({34, 0x61, 0xA9, 0, 1});
    r.run(100);
    EXPECT_EQ(r.socket->sent, (std::vector<Bytes>{data(25001, 1, {14, 1})}));
    EXPECT_EQ(r.state(), State::RECONNECT_WAIT_SUCCESS);  // One service is still to resume.

    // Sent on the resumed lobby service before the reconnect is complete: held, then sent on reaching ONLINE. Both
    // count as sent, since both go out.
    r.socket->sent.clear();
    EXPECT_TRUE(main->send(base::ByteArray(Bytes{14, 2})));
    EXPECT_TRUE(game->send(base::ByteArray(Bytes{121, 4})));  // Not yet resumed: its resume resends it.
    EXPECT_TRUE(r.socket->sent.empty());

    r.socket->deliver({34, 0x62, 0x11, 0, 2});
    r.run(100);
    EXPECT_EQ(r.state(), State::ONLINE);
    // The server asked for the game service from 2, so message 1 is not repeated and 2, 3 and 4 go
    // out in order. The held lobby message follows once the last service has resumed.
    EXPECT_EQ(r.socket->sent, (std::vector<Bytes>{data(25105, 2, {121, 2}), data(25105, 3, {121, 3}),
                                                  data(25105, 4, {121, 4}), data(25001, 2, {14, 2})}));
    EXPECT_EQ(main->ends, 2);
    EXPECT_EQ(game->ends, 2);
    EXPECT_TRUE(r.ends.empty());
}

TEST(Connection, MissingResumeStartsAnotherAttemptAfterTwelveSeconds) {
    Rig r;
    r.goOnline();
    r.logIn();
    r.socket->connected = false;
    r.run(100);
    EXPECT_EQ(r.state(), State::RECONNECT_WAIT_SUCCESS);
    r.socket->deliver({113});
    r.run(11'800);
    // The two attempts are the first connect and the reconnect. The wait for the resume has run
    // 11.8 s here; the next 400 ms carry it past 12 s.
    EXPECT_EQ(r.socket->attempts.size(), 2u);
    r.run(400);
    EXPECT_EQ(r.socket->attempts.size(), 3u);
    EXPECT_EQ(r.socket->sentWith(113).size(), 2u);
}

TEST(Connection, LongSilenceEndsAtOnceAndEveryUserHearsAfterTheOwner) {
    Rig r;
    r.goOnline();
    auto main = r.logIn();
    // The clock jumps in one step, so no tick sees the shorter silence that would start a
    // reconnect. The attempts stay at 1.
    r.clock.advance(base::Millis(61'000));  // The device slept.
    r.run(200);
    EXPECT_EQ(r.ends, (std::vector<std::string>{"ConnectionError"}));
    EXPECT_EQ(main->destroyed, (std::vector<std::string>{"ConnectionError"}));
    EXPECT_EQ(r.state(), State::OFFLINE);
    EXPECT_EQ(r.socket->attempts.size(), 1u);
    EXPECT_EQ(r.registry->getService(25000), nullptr);
}

TEST(Connection, FailingReconnectEndsAMinuteAfterItBegan) {
    Rig r;
    r.goOnline();
    r.logIn();
    r.socket->outcome = FakeSocket::Outcome::Fail;
    r.socket->connected = false;
    r.run(59'000);
    EXPECT_TRUE(r.ends.empty());
    // A reconnect is limited by time and not by the five attempts of a first connect: it is still
    // trying after 59 s and has ended by 61 s.
    EXPECT_GT(r.socket->attempts.size(), 100u);
    r.run(2'000);
    EXPECT_EQ(r.ends, (std::vector<std::string>{"ConnectionError"}));
}

TEST(Connection, LostLineWithNoServiceToNameEnds) {
    // Before the login reply only the main service is joined; the reconnect request would name nothing.
    Rig r;
    r.goOnline();
    r.registry->addService(std::make_shared<RecordingUser>(), 25000);
    r.socket->connected = false;
    r.run(200);
    EXPECT_TRUE(r.socket->sentWith(113).empty());
    EXPECT_EQ(r.ends, (std::vector<std::string>{"ConnectionError"}));
    EXPECT_EQ(r.state(), State::OFFLINE);
}

TEST(Connection, EmptyServiceTableEndsInsteadOfReconnecting) {
    Rig r;
    r.goOnline();
    // Leaving 25000, the one service joined so far, empties the table, so there is nothing to
    // resume and no second attempt is made.
    r.connection().exitService(25000);
    r.socket->connected = false;
    r.run(200);
    EXPECT_EQ(r.ends, (std::vector<std::string>{"ConnectionError"}));
    EXPECT_EQ(r.socket->attempts.size(), 1u);
}

TEST(Connection, ReleasedManagerDoesNothing) {
    Rig r;
    r.registry->activate();
    // Released after activation but before the first tick, so the connect that activate() asked
    // for must not reach the socket.
    r.connection().release();
    EXPECT_FALSE(r.registry->doUpdate());
    EXPECT_TRUE(r.socket->attempts.empty());
}

}  // namespace
