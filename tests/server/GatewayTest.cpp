/*
 * Runs a gateway inside the test process and talks to it through raw clients, comparing whole
 * answer frames byte for byte. Joins and ignored frames get no answer, so the tests follow them
 * with a frame that does, often the one-byte 255: if its answer arrives next, the frames before it
 * produced nothing. Service data is numbered separately in the two directions, and a session
 * outlives its connection, which the resume tests build on.
 */
#include <gtest/gtest.h>

#include <thread>

#include "RawClient.h"
#include "base/ServiceHardSocket.h"
#include "server/EchoService.h"
#include "server/Gateway.h"
#include "testkit/LogCapture.h"

using base::Bytes;
using server::EchoService;

namespace {

constexpr int kEcho = EchoService::kService;
constexpr uint8_t kEchoHi = kEcho >> 8, kEchoLo = kEcho & 0xFF;
constexpr int kOther = 30'000;  // 0x7530

// The gateway is declared last, so it is destroyed first, while the clock and registry it was
// given still exist. Time in the gateway's clock moves only when a test advances it.
struct GatewayRig {
    GatewayRig() {
        registry.add(kEcho, std::make_shared<EchoService>());
        registry.add(kOther, std::make_shared<EchoService>());
        registry.add(kOther + 1, std::make_shared<EchoService>());
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 5, &clock}, registry);
    }
    base::ManualClock clock;
    server::ServiceRegistry registry;
    std::unique_ptr<server::Gateway> gateway;
};

// The service and the number both go high byte first: number 300 becomes 1, 44. Requests and
// echoes share this layout, so the same helper builds both.
Bytes echoData(int number, Bytes payload) {
    Bytes frame{30, kEchoHi, kEchoLo, uint8_t(number >> 8), uint8_t(number)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

TEST(Gateway, ConnectJoinEchoKeepAliveAndRefusedJoin) {
    testkit::LogCapture logs;
    GatewayRig rig;
    RawClient c(rig.gateway->port());
    EXPECT_EQ(c.hello().size(), 8u);
    c.send({31, kEchoHi, kEchoLo, 0, 0, 0, 60});  // Joins are not acknowledged.
    c.send(echoData(1, {9, 1}));
    EXPECT_EQ(c.receive(), echoData(1, {9, 1}));
    // The server counts its own sends, so this answer is its number 2. The client's count stays at
    // 1, which is why the next frame numbered 1 is a repeat.
    c.send(echoData(0, {9, 2}));  // Unsequenced: delivered, numbers unchanged.
    EXPECT_EQ(c.receive(), echoData(2, {9, 2}));
    c.send(echoData(1, {9, 3}));  // A frame resent twice is ignored.
    c.send({49});                 // So is a greeting to far players.
    // Had the repeat or the greeting been answered, that answer would be read here instead of 255.
    c.send({255});
    EXPECT_EQ(c.receive(), Bytes{255});
    c.send({31, 0x12, 0x34, 0, 0, 0, 60});
    EXPECT_EQ(c.receive(), base::ServiceHardSocket::mergeArray(
                               {Bytes{31, 0x12, 0x34}, base::ServiceHardSocket::stringToBytes("no such service")}));
    c.send({8});
    const int port = rig.gateway->port();
    EXPECT_EQ(c.receive(), (Bytes{8, 127, 0, 0, 1, uint8_t(port >> 8), uint8_t(port)}));
    c.send({33});
    c.send({33});  // A repeated logout is harmless.
    c.send({255});
    EXPECT_EQ(c.receive(), Bytes{255});

    // A fresh join starts the numbers again at 1.
    c.send({31, kEchoHi, kEchoLo, 0, 0, 0, 60});
    // Number 1 was already used before the logout, so without the reset this frame would be
    // ignored as a repeat.
    c.send(echoData(1, {9, 4}));
    EXPECT_EQ(c.receive(), echoData(1, {9, 4}));
}

TEST(Gateway, NonsenseDropsOnlyThatConnection) {
    testkit::LogCapture logs;
    GatewayRig rig;
    RawClient bystander(rig.gateway->port());
    bystander.hello();
    bystander.send({31, kEchoHi, kEchoLo, 0, 0, 0, 60});
    struct Case {
        const char* what;
        // Three length bytes, high byte first, come before the frame: 0, 0, 6 announces the six
        // bytes from 30 to 9. The huge frame sends a length of 8,388,607 and no body, so it must
        // be refused on the length alone.
        Bytes raw;  // Bytes on the wire, after a connect when `connected`.
        bool connected;
    };
    const Case cases[] = {
        {"data before connecting", {0, 0, 6, 30, kEchoHi, kEchoLo, 0, 1, 9}, false},
        {"join before connecting", {0, 0, 7, 31, kEchoHi, kEchoLo, 0, 0, 0, 60}, false},
        {"unknown command", {0, 0, 1, 77}, true},
        {"second connect", {0, 0, 9, 112, 0, 60, 0, 0, 0, 0, 0, 0}, true},
        {"empty frame", {0, 0, 0}, true},
        {"huge frame", {0x7F, 0xFF, 0xFF}, true},
        {"short data", {0, 0, 3, 30, kEchoHi, kEchoLo}, true},
        {"payload with a relay marker", {0, 0, 6, 30, kEchoHi, kEchoLo, 0, 1, 0xFF}, true},
        {"server's own command", {0, 0, 5, 34, kEchoHi, kEchoLo, 0, 1}, true},
    };
    // Doubles as the bystander's frame number. It must start at 1 and rise by one per case,
    // because the bystander stays on one join throughout and its echoes are numbered in step.
    int round = 0;
    for (const Case& c : cases) {
        RawClient client(rig.gateway->port());
        if (c.connected) client.hello();
        client.sendRaw(c.raw);
        EXPECT_TRUE(client.closedByPeer()) << c.what;
        ++round;
        bystander.send(echoData(round, {9, uint8_t(round)}));
        EXPECT_EQ(bystander.receive(), echoData(round, {9, uint8_t(round)})) << c.what;
    }
    EXPECT_EQ(rig.gateway->sessions().size(), 1u);  // Every offender's state went with it.
}

TEST(Gateway, ResumesALostConnectionAndResendsFromTheClientsNumber) {
    GatewayRig rig;
    Bytes id;
    {
        RawClient c(rig.gateway->port());
        id = c.hello();
        c.send({31, kEchoHi, kEchoLo, 0, 0, 0, 60});
        c.send(echoData(1, {9, 1}));
        ASSERT_EQ(c.receive(), echoData(1, {9, 1}));
        c.send(echoData(2, {9, 2}));
        c.send(echoData(3, {9, 3}));
        ASSERT_TRUE(c.receive());
        ASSERT_TRUE(c.receive());
    }  // The line drops.
    // The session is still listed after its line dropped. The push below becomes the server's
    // number 4, after the three echoes.
    const uint32_t serial = rig.gateway->sessions().at(0);
    EXPECT_TRUE(rig.gateway->push(serial, kEcho, base::ByteArray(Bytes{9, 4})));  // Kept for the resume.

    RawClient again(rig.gateway->port());
    Bytes reconnect{113, 0x61, 0xA9};
    reconnect.insert(reconnect.end(), id.begin(), id.end());
    reconnect.insert(reconnect.end(), 6, 0);
    again.send(reconnect);
    EXPECT_EQ(again.receive(), Bytes{113});
    // The 3 is the next number the client wants, so the server resends 3 and 4. Its answer, 34
    // with 4, names the next number it expects in turn, as the client had sent 1 to 3.
    again.send({31, kEchoHi, kEchoLo, 0, 3, 0, 60});  // The client has 1 and 2.
    EXPECT_EQ(again.receive(), (Bytes{34, kEchoHi, kEchoLo, 0, 4}));
    EXPECT_EQ(again.receive(), echoData(3, {9, 3}));
    EXPECT_EQ(again.receive(), echoData(4, {9, 4}));
    again.send(echoData(4, {9, 5}));
    EXPECT_EQ(again.receive(), echoData(5, {9, 5}));

    // A join lost with the line: a re-join that has had nothing yet starts the service; any other is refused.
    again.send({31, 0x75, 0x30, 0, 1, 0, 60});
    EXPECT_EQ(again.receive(), (Bytes{34, 0x75, 0x30, 0, 1}));
    again.send({31, 0x75, 0x31, 0, 5, 0, 60});
    EXPECT_EQ(again.receive()->at(0), 31);
}

TEST(Gateway, RefusesAResumeForTheWrongIdentityOrAfterAMinute) {
    testkit::LogCapture logs;
    GatewayRig rig;
    Bytes id;
    {
        RawClient c(rig.gateway->port());
        id = c.hello();
        c.send({31, kEchoHi, kEchoLo, 0, 0, 0, 60});
        // The join has no answer of its own, so waiting for this one makes sure the join was
        // handled before the line closes.
        c.send({255});
        ASSERT_TRUE(c.receive());
    }
    // Tries the identity on a connection of its own and returns the first reply, empty if none
    // came, with whether the gateway then closed the line within 500 ms.
    auto resume = [&](Bytes identity) {
        RawClient c(rig.gateway->port());
        Bytes frame{113, 0x61, 0xA9};
        frame.insert(frame.end(), identity.begin(), identity.end());
        frame.insert(frame.end(), 6, 0);
        c.send(frame);
        const auto reply = c.receive();
        return std::make_pair(reply.value_or(Bytes{}), c.closedByPeer(std::chrono::milliseconds(500)));
    };
    Bytes wrongRandom = id;
    // Flipping one bit guarantees a different byte whatever its value was; a random replacement
    // could match by chance.
    wrongRandom.back() ^= 1;
    EXPECT_EQ(resume(wrongRandom), std::make_pair(Bytes{35}, true));
    Bytes wrongSerial = id;
    wrongSerial.front() ^= 1;
    EXPECT_EQ(resume(wrongSerial), std::make_pair(Bytes{35}, true));

    // Waits at most 200 times 5 ms, about a second. The lines must be seen closed before the clock
    // moves, so that the full 60,001 ms, one past the minute, counts as time away.
    for (int i = 0; i < 200 && rig.gateway->connectionCount() > 0; ++i)  // Until the gateway sees the lines close.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rig.clock.advance(base::Millis(60'001));
    EXPECT_EQ(resume(id), std::make_pair(Bytes{35}, true));
    EXPECT_TRUE(rig.gateway->sessions().empty());
}

TEST(Gateway, ScriptedRepliesAndRefusedPushes) {
    testkit::LogCapture logs;
    GatewayRig rig;
    // A script handles one frame of its command, in the order queued: the first replaces the usual
    // answer with 8, the second lets the usual answer through.
    rig.gateway->scriptNext(255, [](server::ScriptContext& context) { context.reply({8}); });
    rig.gateway->scriptNext(255, [](server::ScriptContext& context) { context.proceed(); });
    RawClient c(rig.gateway->port());
    c.hello();
    c.send({255});
    EXPECT_EQ(c.receive(), Bytes{8});
    c.send({255});
    EXPECT_EQ(c.receive(), Bytes{255});
    c.send({31, kEchoHi, kEchoLo, 0, 0, 0, 60});
    c.send({255});
    ASSERT_TRUE(c.receive());
    const uint32_t serial = rig.gateway->sessions().at(0);
    // Refused in turn: a payload starting with 0xFE, an empty payload, and a service the client
    // has not joined. The accepted push still arrives as number 1, so refusals use up no numbers.
    EXPECT_FALSE(rig.gateway->push(serial, kEcho, base::ByteArray(Bytes{0xFE, 1})));
    EXPECT_FALSE(rig.gateway->push(serial, kEcho, base::ByteArray(Bytes{})));
    EXPECT_FALSE(rig.gateway->push(serial, 12345, base::ByteArray(Bytes{1})));
    EXPECT_TRUE(rig.gateway->push(serial, kEcho, base::ByteArray(Bytes{1})));
    EXPECT_EQ(c.receive(), echoData(1, {1}));
}

}  // namespace
