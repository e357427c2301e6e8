/*
 * Checks how the lobby service hands a message to a handler by the first byte of its payload, and
 * whom it lets through. The test registers its own handlers and callbacks, then drives them from a
 * raw client across the login service 25000 and the lobby's 25001. Dropped messages are proved by
 * the next answer and its number.
 */
#include <gtest/gtest.h>

#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "testkit/LogCapture.h"

using base::Bytes;
using server::lobby::LobbyService;

namespace {

// The service goes high byte first: 25000 is 0x61A8, so the bytes are 0x61 and 0xA8, the same pair
// the leave frame in the test spells out.
Bytes join(int service) {
    return {31, uint8_t(service >> 8), uint8_t(service), 0, 0, 0, 60};
}
Bytes data(int service, int number, Bytes payload) {
    Bytes frame{30, uint8_t(service >> 8), uint8_t(service), uint8_t(number >> 8), uint8_t(number)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// The store is declared before the lobby built on it, and the lobby adds itself to the registry
// before the gateway receives it. The lobby's time is fixed at 5000.
struct LobbyRig {
    LobbyRig() : lobby(std::make_shared<LobbyService>(store, [] { return int64_t{5000}; })) {
        lobby->addTo(registry);
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::unique_ptr<server::Gateway> gateway;
};

}  // namespace

TEST(LobbyService, RoutesByMainNumberAndKeepsOutAnyoneNotLoggedIn) {
    testkit::LogCapture logs;
    LobbyRig rig;
    int64_t player = 0;
    std::vector<int64_t> joined, left;
    // A stand-in login: [1, 0] signs the connection in as a new player and answers on 25000.
    rig.lobby->handle(
        1,
        [&](server::lobby::Request& r) {
            player = r.lobby().players().create("3@x", "P", r.lobby().now()).id;
            r.lobby().signIn(r.client().session(), player);
            r.reply(base::ByteArray(Bytes{1, 1, 1, 0, LobbyService::kLobbyNumber}));
        },
        LobbyService::Access::BeforeLogin);
    // Without BeforeLogin this handler is reached only after a login. Its last reply byte is 1 if
    // the new player holds 10,000 coins.
    rig.lobby->handle(10, [&](server::lobby::Request& r) {
        const auto record = r.player();
        ASSERT_TRUE(record);
        r.reply(base::ByteArray(Bytes{10, r.sub(), uint8_t(record->coins == 10'000)}));
        r.push(base::ByteArray(Bytes{253, 1}));  // Goes out on the social service, which is not joined.
        r.push(base::ByteArray(Bytes{14, 2}));   // The lobby's.
    });
    rig.lobby->handle(11, [](server::lobby::Request&) { throw std::runtime_error("broken feature"); });
    rig.lobby->onLobbyJoined([&](const server::Client&, int64_t who) { joined.push_back(who); });
    rig.lobby->onLogout([&](uint32_t, int64_t who) { left.push_back(who); });

    RawClient c(rig.gateway->port());
    c.hello();
    c.send(join(25000));
    // The dropped message still uses up the client's number 1, so the login goes out as 2. The
    // login's answer is the server's number 1, which shows nothing was sent for this one.
    c.send(data(25000, 1, {10, 0}));  // Before the login: dropped.
    c.send(data(25000, 2, {1, 0}));
    EXPECT_EQ(c.receive(), data(25000, 1, {1, 1, 1, 0, 1}));
    c.send(join(25001));
    c.send({32, 0x61, 0xA8});         // The client leaves 25000 after its login.
    // The next answer on 25001 carries number 1, so the failed call sent nothing and the service
    // went on to the following message.
    c.send(data(25001, 1, {11, 0}));  // A handler that throws ends only its own call.
    c.send(data(25001, 2, {10, 0}));
    EXPECT_EQ(c.receive(), data(25001, 1, {10, 0, 1}));
    EXPECT_EQ(c.receive(), data(25001, 2, {14, 2}));
    c.send(data(25001, 3, {99, 1}));  // No handler: dropped.
    c.send({255});
    EXPECT_EQ(c.receive(), Bytes{255});
    EXPECT_EQ(joined, std::vector<int64_t>{player});
    EXPECT_EQ(rig.lobby->sessionsOf(player).size(), 1u);
    EXPECT_TRUE(logs.contains("broken feature"));

    // The 255 answered afterwards shows that the logout ends the session's login but leaves the
    // connection open, and that the logout callback has run before its list is read.
    c.send({33});  // Logout.
    c.send({255});
    EXPECT_EQ(c.receive(), Bytes{255});
    EXPECT_EQ(left, std::vector<int64_t>{player});
    EXPECT_TRUE(rig.lobby->sessionsOf(player).empty());
}
