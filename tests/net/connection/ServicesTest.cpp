/*
 * Drives the registry, its connection and the classes behind them with hand-written frames and
 * checks which user hears what and which service number each answer leaves on. Registry tests go
 * online first, queue frames on the fake socket, and then run the stepped clock, because delivered
 * frames are handled only while the rig runs. Inbound and outbound data frames share one layout,
 * so the same helper builds what is delivered and what is expected to be sent. The later tests
 * leave out the registry and work directly on a service's send history and on the gateway list.
 * Some connection settings are static and outlive a test, which is why the rig sets them in its
 * constructor and one test puts its flag back.
 */
#include <gtest/gtest.h>

#include <set>

#include "Rig.h"
#include "net/CDispatcherManager.h"
#include "net/CService.h"

using base::ByteArray;
using base::Bytes;
using rig::RecordingUser;
using rig::Rig;

namespace {

// Builds a data frame: command 30, the service and the sequence number with the high byte first,
// then the payload. Service 25105 with number 1 gives 30, 0x62, 0x11, 0, 1.
Bytes data(int service, int number, Bytes payload) {
    Bytes frame{30, uint8_t(service >> 8), uint8_t(service), uint8_t(number >> 8), uint8_t(number)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// The service number that the last data frame went out on.
int lastDataService(const rig::FakeSocket& socket) {
    // The shifts bind tighter than the OR, and both bind tighter than the conditional, so bytes
    // 0x62 and 0x11 give 25105. With no data frame sent the result is -1, which matches no
    // service.
    const auto frames = socket.sentWith(30);
    return frames.empty() ? -1 : frames.back()[1] << 8 | frames.back()[2];
}

// Number 0 stands outside the sequence, so the counter must go from 60000 to 1 and never expect 0.
TEST(Services, ReceiveNumbersDeliverInOrderAndWrapAfter60000) {
    Rig r;
    r.goOnline();
    auto game = std::make_shared<RecordingUser>();
    r.registry->addService(game, 25105);
    r.socket->deliver(data(25105, 0, {1}));  // Unsequenced: delivered, expected number unchanged.
    r.socket->deliver(data(25105, 2, {2}));  // Out of order: dropped.
    r.socket->deliver(data(25105, 1, {3}));
    r.socket->deliver(data(25106, 2, {4}));  // Not joined: dropped.
    // Number 2 is accepted now although a frame with that number was dropped earlier: a dropped
    // frame does not use up its number.
    r.socket->deliver(data(25105, 2, {5}));
    r.run(100);
    EXPECT_EQ(game->received, (std::vector<Bytes>{{1}, {3}, {5}}));

    game->received.clear();
    // The loop adds 59,998 frames, numbered 3 to 60000, and the frame numbered 1 after them makes
    // 59,999. A wrap to any other number would drop that last frame and leave the count one short.
    for (int k = 3; k <= 60'000; ++k) r.socket->deliver(data(25105, k, {}));
    r.socket->deliver(data(25105, 1, {6}));
    r.run(100);
    ASSERT_EQ(game->received.size(), 59'999u);
    EXPECT_EQ(game->received.back(), Bytes{6});
}

TEST(Services, LoginReplyMovesTheMainFamilyToItsLobby) {
    Rig r;
    r.goOnline();
    auto main = std::make_shared<RecordingUser>();
    r.registry->addService(main, 25000);
    // The last byte, 7, is the lobby number, so the family moves from 25000 to 25007. The user
    // still receives the whole reply.
    r.socket->deliver(data(25000, 1, {1, 1, 1, 0, 7}));
    r.run(100);
    EXPECT_EQ(main->received, (std::vector<Bytes>{{1, 1, 1, 0, 7}}));
    EXPECT_EQ(r.connection().serviceNumbers(), (std::vector<int>{25007}));
    EXPECT_TRUE(main->send(ByteArray(Bytes{14, 0})));
    EXPECT_EQ(lastDataService(*r.socket), 25007);
    // A message starting with 0 belongs to 25000 and is not diverted to the lobby, so send reports
    // false once that service has been left.
    EXPECT_FALSE(main->send(ByteArray(Bytes{0, 3})));  // 25000 is no longer joined.

    // Messages from any service of the family reach the main service's user.
    r.socket->deliver(data(25007, 1, {10, 0}));
    r.run(100);
    EXPECT_EQ(main->received.back(), (Bytes{10, 0}));
}

TEST(Services, LoginReplyVariants) {
    struct Case {
        Bytes payload;
        std::vector<int> services;
    };
    const Case cases[] = {
        {{1, 2, 1, 0, 9}, {25009}},        // Account binding's reply moves too.
        {{1, 1, 0, 0, 9}, {25000}},        // A failed login stays.
        {{1, 1, 1, 0}, {25001}},           // Too short for a lobby number: the previous one.
        {{1, 1, 1, 0x01, 0x05}, {25005}},  // Only the low byte counts.
    };
    // Each case gets a new Rig, whose constructor sets the static extraServiceNumbers[0] to 1
    // again. The 25001 expected for the short reply therefore does not depend on the lobby number
    // that an earlier case received.
    for (const Case& c : cases) {
        Rig r;
        r.goOnline();
        r.registry->addService(std::make_shared<RecordingUser>(), 25000);
        r.socket->deliver(data(25000, 1, c.payload));
        r.run(100);
        EXPECT_EQ(r.connection().serviceNumbers(), c.services) << int(c.payload.back());
    }
}

TEST(Services, MainNumbersRouteToTheirServices) {
    Rig r;
    r.goOnline();
    auto main = r.logIn();
    // Set before checkAndAddMultiServer is called, so that the extra services join.
    net::CConnectManager::m_bRcvBasicInfo = true;
    r.connection().joinService(25000);
    r.connection().checkAndAddMultiServer();
    // The list keeps the order of joining: 25001 from logIn, 25000 joined by hand, then the three
    // that checkAndAddMultiServer adds.
    EXPECT_EQ(r.connection().serviceNumbers(), (std::vector<int>{25001, 25000, 25252, 25253, 25902}));
    // The first payload byte picks the service within the main family. Numbers 10 and 251 go to
    // the lobby, here 25001.
    const std::pair<uint8_t, int> routes[] = {{0, 25000},   {1, 25000},   {12, 25253},  {18, 25253}, {19, 25253},
                                              {253, 25253}, {242, 25902}, {252, 25252}, {10, 25001}, {251, 25001}};
    for (auto [mainNumber, service] : routes) {
        ASSERT_TRUE(main->send(ByteArray(Bytes{mainNumber, 0}))) << int(mainNumber);
        EXPECT_EQ(lastDataService(*r.socket), service) << int(mainNumber);
    }
    auto game = std::make_shared<RecordingUser>();
    r.registry->addService(game, 25105);
    // The same leading 0 that went to 25000 when the main user sent it stays on 25105 here.
    EXPECT_TRUE(game->send(ByteArray(Bytes{0, 1})));
    EXPECT_EQ(lastDataService(*r.socket), 25105);  // A game's service is never rerouted.
    // The flag is static, so left true it would carry over into tests that run later in the same
    // process.
    net::CConnectManager::m_bRcvBasicInfo = false;
}

TEST(Services, RegistryReplacesRemovesAndHearsTheServer) {
    Rig r;
    r.goOnline();
    auto first = std::make_shared<RecordingUser>();
    auto second = std::make_shared<RecordingUser>();
    r.registry->addService(first, 25105);
    // Uses up number 1 on the first joining. Without this send, the 1 expected from the second
    // user below would not show that the count started again.
    first->send(ByteArray(Bytes{121}));
    r.registry->addService(second, 25105);
    EXPECT_TRUE(first->destroyed.empty());  // Replaced silently.
    EXPECT_FALSE(first->bound());
    r.socket->sent.clear();
    EXPECT_TRUE(second->send(ByteArray(Bytes{121})));
    EXPECT_EQ(r.socket->sentWith(30).back(), data(25105, 1, {121}));  // Joined afresh: numbers start again.

    // The server refuses a join, then removes a service.
    auto third = std::make_shared<RecordingUser>();
    r.registry->addService(third, 25106);
    // 0x6212 is 25106 and 0x6211 in the next frame is 25105. The text bytes after the refused
    // number do not appear in the reason that the user is given.
    r.socket->deliver({31, 0x62, 0x12, 'n', 0, 'o', 0});
    r.socket->deliver({33, 0x62, 0x11});
    r.run(200);
    EXPECT_EQ(third->destroyed, (std::vector<std::string>{"server command you destroy a service:25106"}));
    EXPECT_EQ(second->destroyed, (std::vector<std::string>{"server command you destroy a service:25105"}));

    // Removing the main service leaves it and logs out.
    auto main = std::make_shared<RecordingUser>();
    r.registry->addService(main, 25000);
    r.socket->sent.clear();
    r.registry->removeService(25000, "bye");
    // Nothing is stepped between removeService and these checks, so both frames and the user's
    // notice must come from the call itself. The leave (32, with 0x61A8 for 25000) has to go out
    // before the bare 33.
    EXPECT_EQ(r.socket->sent, (std::vector<Bytes>{{32, 0x61, 0xA8}, {33}}));
    EXPECT_EQ(main->destroyed, (std::vector<std::string>{"bye"}));
}

TEST(Services, LosingAnExtraServiceOfTheFamilyIsQuietWhileTheLobbyStays) {
    Rig r;
    r.goOnline();
    auto main = r.logIn();
    r.connection().joinService(25252);
    r.socket->deliver({33, 0x62, 0xA4});  // 25252 removed: the lobby is still there.
    r.run(200);
    EXPECT_TRUE(main->destroyed.empty());
    EXPECT_EQ(r.connection().serviceNumbers(), std::vector<int>{25001});
    // 0x61A9 is 25001, the lobby, yet the reason names 25000: the user is registered under the
    // main number and hears of the loss under that number.
    r.socket->deliver({31, 0x61, 0xA9});  // The lobby refused: the main service's user hears of it.
    r.run(200);
    EXPECT_EQ(main->destroyed, (std::vector<std::string>{"server command you destroy a service:25000"}));
}

TEST(Services, ServerEndAndGatewayCommands) {
    Rig r;
    r.goOnline();
    auto main = r.logIn();
    r.socket->deliver({8, 192, 168, 0, 1, 0x1F, 0x40, 10, 0, 0, 9, 0x33, 0x90});
    r.socket->deliver({202, 10, 0, 0, 8, 0x33, 0x90});
    r.socket->deliver({203, 192, 168, 0, 1, 0x1F, 0x40});
    r.socket->deliver({35});
    r.run(200);
    std::vector<std::string> keys;
    for (const auto& addr : r.connection().dispatcherManager().entries()) keys.push_back(addr._sKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"10.0.0.9:13200", "10.0.0.8:13200"}));
    // Command 35 reaches both the controller and the main user with the same text, and each hears
    // it once.
    EXPECT_EQ(r.ends, (std::vector<std::string>{"Server中斷服務"}));
    EXPECT_EQ(main->destroyed, (std::vector<std::string>{"Server中斷服務"}));
}

TEST(SendRecord, NumbersWrapAndTheHistoryKeepsOneMinute) {
    base::ManualClock clock;
    net::CService service(25105, clock);
    service.addPacket(ByteArray(Bytes{1}));
    clock.advance(base::Millis(61'000));
    EXPECT_EQ(service.addPacket(ByteArray(Bytes{2})).bytes(), (Bytes{30, 0x62, 0x11, 0, 2, 2}));
    EXPECT_EQ(service.historySize(), 1u);  // The first frame was pruned before the second was added.
    // The clock stands still during the loop, which brings the count to 60000. The next packet is
    // numbered 1, since 0 is not part of the sequence.
    for (int i = 3; i <= 60'000; ++i) service.addPacket(ByteArray());
    EXPECT_EQ(service.addPacket(ByteArray(Bytes{9})).bytes(), (Bytes{30, 0x62, 0x11, 0, 1, 9}));
}

TEST(SendRecord, ResendFromTheNumberTheServerExpects) {
    struct Case {
        int from;
        std::vector<int> resent;
        size_t kept;
    };
    // Asking from a number drops the entries before it: from 5, packets 3 and 4 go and two are
    // kept. From 7 everything has arrived, so nothing is resent or kept. Number 1 was pruned by
    // age and can no longer be resent, and the history is emptied as well.
    const Case cases[] = {{5, {5, 6}, 2}, {3, {3, 4, 5, 6}, 4}, {7, {}, 0}, {1, {}, 0}};
    for (const Case& c : cases) {
        base::ManualClock clock;
        net::CService service(25105, clock);
        service.addPacket(ByteArray());
        service.addPacket(ByteArray());
        clock.advance(base::Millis(60'500));
        for (int i = 3; i <= 6; ++i) service.addPacket(ByteArray());  // 1 and 2 are pruned by the third.
        std::vector<int> numbers;
        for (const auto& packet : service.getSendHistory(c.from)) numbers.push_back(packet.packetNo);
        EXPECT_EQ(numbers, c.resent) << c.from;
        EXPECT_EQ(service.historySize(), c.kept) << c.from;
    }
}

TEST(SendRecord, HistoryNeverHoldsOneNumberTwice) {
    base::ManualClock clock;
    net::CService service(25105, clock);
    // The count runs to 60000 and then from 1 to 5 again. Since the clock never moves, age prunes
    // nothing, and the old entries must go because their numbers are used again.
    for (int i = 1; i <= 60'005; ++i) service.addPacket(ByteArray(Bytes{uint8_t(i)}));
    const auto resent = service.getSendHistory(5);  // The second lap's 5, not the first's.
    ASSERT_EQ(resent.size(), 1u);
    // The payload tells the laps apart: 60005 cut to a byte is 101, while the first lap's packet 5
    // carried 5.
    EXPECT_EQ(resent[0].buffer.bytes().back(), uint8_t(60'005));
}

TEST(Gateways, PicksStartAtRandomThenGoInTurn) {
    std::vector<net::CDispatcherAddr> list;
    for (int i = 0; i < 17; ++i) list.emplace_back("gw" + std::to_string(i), 13200);
    net::CDispatcherManager manager(list, 42);
    const int first = std::stoi(manager.getDispatcher_Ran()->_sIP().substr(2));
    // Twenty further picks from 17 entries pass the end of the list at least once, whatever the
    // first pick was.
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(manager.getDispatcher_Ran()->_sIP(), "gw" + std::to_string((first + i) % 17));

    // Shrinking below the position restarts at the first entry.
    net::CDispatcherManager small({{"a", 1}, {"b", 2}, {"c", 3}}, 1);
    // Picks until the last of the three entries has been handed out, so the position lies beyond
    // the one-entry list built next.
    while (small.getDispatcher_Ran()->_sIP() != "c") {
    }
    ByteArray record(Bytes{0, 0, 0, 0, 0, 0});
    small.clear();
    small.addDispatcher(record);
    EXPECT_EQ(small.getDispatcher_Ran()->_sKey(), "0.0.0.0:0");
    small.clear();
    EXPECT_FALSE(small.getDispatcher_Ran());
}

TEST(Gateways, ShuffledListHoldsAtMostTenDistinctEntries) {
    std::vector<net::CDispatcherAddr> list;
    for (int i = 0; i < 17; ++i) list.emplace_back("gw" + std::to_string(i), 13200);
    // 17 entries exceed the limit and give 10; 3 entries stay below it and all come back.
    for (size_t size : {17u, 3u}) {
        net::CDispatcherManager manager({list.begin(), list.begin() + static_cast<std::ptrdiff_t>(size)}, 5);
        const auto shuffled = manager.getRanDispatchers();
        std::set<std::string> keys;
        for (const auto& addr : shuffled) keys.insert(addr._sKey());
        EXPECT_EQ(shuffled.size(), std::min<size_t>(size, 10));
        EXPECT_EQ(keys.size(), shuffled.size());
        for (const auto& key : keys) EXPECT_LT(std::stoi(key.substr(2)), static_cast<int>(size));
    }
}

TEST(Gateways, ParsesCommandLineEndpoints) {
    EXPECT_EQ(net::CDispatcherAddr::parse("127.0.0.1:13200")->_sKey(), "127.0.0.1:13200");
    EXPECT_EQ(net::CDispatcherAddr::parse("[::1]:80")->_sIP(), "::1");
    // A missing host or port, port 0, a port above 65535 and trailing characters after the digits
    // are all refused.
    for (const char* bad : {"", "host", ":80", "host:", "host:0", "host:70000", "host:8a"})
        EXPECT_FALSE(net::CDispatcherAddr::parse(bad)) << bad;
}

}  // namespace
