#include <gtest/gtest.h>

#include "Rig.h"
#include "net/ServiceGroup.h"

using base::ByteArray;
using base::Bytes;
using rig::RecordingUser;
using rig::Rig;

namespace {

constexpr int kGame = 25105;  // 0x6211
constexpr uint32_t kOwnSerial = 0x01020304;

void append(Bytes& to, const Bytes& more) {
    to.insert(to.end(), more.begin(), more.end());
}

Bytes four(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// A far player's 16 bytes: code, gateway address and port, own address and port.
Bytes record(uint32_t code, Bytes gateway, int gatewayPort, Bytes own = {192, 168, 1, 9}, int ownPort = 5000) {
    Bytes r = four(code);
    append(r, gateway);
    append(r, {uint8_t(gatewayPort >> 8), uint8_t(gatewayPort)});
    append(r, own);
    append(r, {uint8_t(ownPort >> 8), uint8_t(ownPort)});
    return r;
}

// The group list as the server lays it out: n, n - 1 records from byte 4, the code at 16 n, the name at 16 n + 8.
Bytes groupList(uint32_t code, const std::vector<Bytes>& records, const std::string& name) {
    const size_t n = records.size() + 1;
    Bytes c{0x33, 0, uint8_t(n >> 8), uint8_t(n)};
    for (const Bytes& r : records) append(c, r);
    c.resize(16 * n);
    append(c, four(code));
    append(c, {0, 0, 0, 0});
    for (char ch : name) append(c, {uint8_t(ch), 0});
    return c;
}

struct RelayRig : Rig {
    RelayRig() {
        goOnline();
        game = std::make_shared<RecordingUser>();
        registry->addService(game, kGame);
    }
    // Relay commands arrive as numbered data of the game's service, behind the marker.
    void relay(Bytes command) {
        Bytes frame{30, 0x62, 0x11, uint8_t(++received >> 8), uint8_t(received), 0xFF};
        append(frame, command);
        socket->deliver(frame);
        run(100);
    }
    net::CService& service() { return *connection().findService(kGame); }
    std::vector<std::string> players(const std::string& group) {
        std::vector<std::string> codes;
        if (auto* g = service().c群組_名稱.get(group))
            for (const auto& [key, player] : (*g)->c玩家) codes.push_back(key);
        return codes;
    }
    std::shared_ptr<RecordingUser> game;
    int received = 0;
};

TEST(Relay, CommandsKeepEachServicesGroups) {
    RelayRig r;
    const Bytes gw{10, 0, 0, 5};
    r.relay(groupList(7, {record(11, gw, 13200), record(kOwnSerial, gw, 13200)}, "g"));
    EXPECT_EQ(r.players("g"), std::vector<std::string>{"11"});  // Never a far player of its own.
    ASSERT_TRUE(r.service().c群組_編號.get("7"));

    Bytes added{0x34};
    append(added, four(7));
    append(added, record(12, gw, 13200));
    r.relay(added);
    Bytes self{0x34};
    append(self, four(7));
    append(self, record(kOwnSerial, gw, 13200));
    r.relay(self);
    Bytes elsewhere{0x34};
    append(elsewhere, four(8));
    append(elsewhere, record(13, gw, 13200));
    r.relay(elsewhere);
    EXPECT_EQ(r.players("g"), (std::vector<std::string>{"11", "12"}));

    Bytes removed{0x35};
    append(removed, four(7));
    append(removed, four(11));
    r.relay(removed);
    EXPECT_EQ(r.players("g"), std::vector<std::string>{"12"});

    // A new list for the same code replaces the group, its name included.
    r.relay(groupList(7, {record(14, gw, 13200)}, "h"));
    EXPECT_FALSE(r.service().c群組_名稱.get("g"));
    EXPECT_EQ(r.players("h"), std::vector<std::string>{"14"});

    Bytes cutShort = groupList(9, {record(15, gw, 13200), record(16, gw, 13200)}, "");
    cutShort.resize(40);
    r.relay(cutShort);
    EXPECT_FALSE(r.service().c群組_編號.get("9"));

    Bytes gone{0x36};
    append(gone, four(7));
    r.relay(gone);
    EXPECT_TRUE(r.service().c群組_編號.empty());
    EXPECT_TRUE(r.service().c群組_名稱.empty());
    r.relay({0x77, 1, 2});                   // Unknown relay commands are ignored.
    EXPECT_EQ(r.game->received.size(), 0u);  // None of it is application data.
}

TEST(Relay, FarPlayersAreReachedGreetedOnceAndSentToInOrder) {
    RelayRig r;
    r.socket->endpoint = {"10.0.0.1", 13200};
    const int ownCloses = r.socket->closes;
    // Player 11 shares the client's gateway (its record's port is the gateway's); player 12 is elsewhere.
    r.relay(groupList(7, {record(11, {10, 0, 0, 1}, 13200), record(12, {10, 0, 0, 5}, 13300)}, "g"));
    r.run(200);
    ASSERT_EQ(r.farSockets.size(), 1u);
    auto& far = *r.farSockets[0];
    EXPECT_EQ(far.attempts, std::vector<std::string>{"10.0.0.5:13300"});
    EXPECT_EQ(r.socket->sentWith(49).size(), 1u);
    EXPECT_EQ(far.sentWith(49).size(), 1u);

    const Bytes group{0, 0, 0, 0, 0, 0, 7, 0, 'g'};  // No players, code 7, name "g" in big-endian units.
    EXPECT_TRUE(r.game->sendGroup(ByteArray(Bytes{5, 5}), net::ServiceGroup(group)));
    EXPECT_TRUE(r.game->sendGroup(ByteArray(Bytes{6}), net::ServiceGroup(group)));
    r.connection().Send_Group(kGame, "g", ByteArray(Bytes{7}), false);
    r.connection().Send_Group(kGame, "nobody", ByteArray(Bytes{8}), true);
    auto relayed = [](uint32_t to, int number, Bytes data) {
        Bytes f{40};
        append(f, four(to));
        append(f, {0x62, 0x11, 0, 0, 0, 7, 30, uint8_t(number >> 8), uint8_t(number)});
        append(f, data);
        return f;
    };
    EXPECT_EQ(r.socket->sentWith(40),
              (std::vector<Bytes>{relayed(11, 1, {5, 5}), relayed(11, 2, {6}), relayed(11, 0, {7})}));
    EXPECT_EQ(far.sentWith(40), (std::vector<Bytes>{relayed(12, 1, {5, 5}), relayed(12, 2, {6}), relayed(12, 0, {7})}));

    // New addresses: the own connection stays open, the far one is closed and made anew at the new gateway.
    Bytes moved{0x34};
    append(moved, four(7));
    append(moved, record(11, {10, 0, 0, 1}, 13200));
    r.relay(moved);
    Bytes movedFar{0x34};
    append(movedFar, four(7));
    append(movedFar, record(12, {10, 0, 0, 6}, 13300));
    r.relay(movedFar);
    r.run(100);
    EXPECT_EQ(r.socket->closes, ownCloses);
    EXPECT_TRUE(r.socket->connected);
    EXPECT_EQ(far.closes, 1);
    ASSERT_EQ(r.farSockets.size(), 2u);
    EXPECT_EQ(r.farSockets[1]->attempts, std::vector<std::string>{"10.0.0.6:13300"});
    EXPECT_EQ(r.socket->sentWith(49).size(), 2u);  // Greeted again on the connection it took back.

    Bytes gone{0x36};
    append(gone, four(7));
    r.relay(gone);
    EXPECT_EQ(r.farSockets[1]->closes, 1);  // Discarded players close their own connections only.
    EXPECT_EQ(r.socket->closes, ownCloses);
}

TEST(Relay, ApplicationGroupsReadTheirPlayers) {
    Bytes data{0, 0, 2};
    append(data, record(0x0102, {10, 0, 0, 5}, 13200, {0, 0, 0, 0}, 0));
    append(data, record(0x0103, {10, 0, 0, 5}, 13200, {1, 2, 3, 4}, 9));
    append(data, four(0xFFFFFFFE));
    append(data, {0x4E, 0x2D, 0, 'x'});
    net::ServiceGroup group(data);
    EXPECT_EQ(group.code, -2);
    EXPECT_EQ(group.keyCode, "-2");
    EXPECT_EQ(group.name, "中x");
    ASSERT_EQ(group.players.size(), 2u);
    EXPECT_FALSE(group.players.at("258").gotUDP);
    EXPECT_TRUE(group.players.at("259").gotUDP);
    EXPECT_EQ(group.players.at("259").ipbt1, (Bytes{10, 0, 0, 5, 0x33, 0x90}));

    net::ServiceOuterPlayer replacement(record(0x0102, {9, 9, 9, 9}, 1));
    group.addPlayer(replacement);
    group.removePlayer(0x0103);
    ASSERT_EQ(group.players.size(), 1u);
    EXPECT_EQ(group.players.at("258").ipbt1[0], 9);

    data.resize(3 + 16 * 2 + 3);  // The code does not fit.
    EXPECT_THROW(net::ServiceGroup{data}, base::CodecError);
}

}  // namespace
