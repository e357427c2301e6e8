// The lobby's player data and service list on the wire: the route push, the record behind the service list, the
// changed fields with a VIP rise, nickname and head changes, and a second login ending the first.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>

#include "LobbyRig.h"
#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"
#include "server/lobby/VipBank.h"

using base::Bytes;
using frames::data;
using frames::payloadOf;
using server::lobby::LobbyService;

namespace {

constexpr int kLobby = LobbyService::kLobbyService;

struct PlayerRig {
    PlayerRig() : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })) {
        lobby->addTo(registry);
        // A stand-in login: [1, 0] signs the connection in as the one test player.
        frames::handleStandInLogin(*lobby, player);
        server::lobby::registerServices(*lobby);
        // Heads 0 to 7 are free, 8 needs 6 stars and 9 needs 12, as in the head icon table.
        playerData = server::lobby::registerPlayerData(
            *lobby, server::lobby::ServiceList({25'003}), {},
            server::lobby::PlayerData::readHeads("0\t0\n2\t0\n7\t0\n8\t6\r\n9\t12\n"));
        playerData->setForbiddenWords("2\tadmin\n1\tidiot\n");
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    /// Logs a new connection in and joins the lobby; answers with the route push it got.
    Bytes signIn(RawClient& c) {
        frames::logIntoLobby(c);
        c.send({32, 0x61, 0xA8});  // the client leaves 25000 once it has the lobby
        return payloadOf(c.receive());
    }
    server::store::PlayerRecord record() { return *lobby->players().find(player); }

    std::atomic<int64_t> now{5000};
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<server::lobby::PlayerData> playerData;
    std::unique_ptr<server::Gateway> gateway;
    int64_t player = 0;
};

TEST(PlayerData, TheLobbyHearsItsRouteThenGetsTheServiceListBeforeTheRecord) {
    PlayerRig rig;
    RawClient c(rig.gateway->port());
    EXPECT_EQ(rig.signIn(c), (Bytes{10, 1, 1, 14, 0x00, 0x01}))
        << "field 14 alone: a new player has not begun the guide";

    c.send(data(kLobby, 1, {10, 0}));
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{13, 2, 4, 0x61, 0xAB, 0x62, 0xA4, 0x62, 0xA5, 0x65, 0x2E}));
    const Bytes record = payloadOf(c.receive());
    base::ByteArray r(record);
    r.setPosition(2);
    EXPECT_EQ(r.readLong(), rig.player);
    EXPECT_EQ(r.readStringByLength(), std::to_string(rig.player)) << "the public id, never the account's secret";
    EXPECT_EQ(r.readStringByLength(), "Ann");
    r.readUInt(4);
    EXPECT_EQ(r.readUInt(4), 0u);
    EXPECT_EQ(r.readUInt(4), 10'000u);
    EXPECT_EQ(r.readUInt(2), 1u);
    EXPECT_EQ(record.size(), 2 + 8 + (2 + 12) + (2 + 6) + 12 + 27u) << "the 20 fields";
}

TEST(PlayerData, TheTradeAllowanceFollowsTheRecordAndComesWithTheChangedFields) {
    PlayerRig rig;
    rig.playerData->setAllowance([](const server::store::PlayerRecord&) { return 70'000; });
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    c.send(data(kLobby, 1, {10, 0}));
    c.receive();  // the service list
    c.receive();  // the record
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{10, 1, 1, 22, 0x01, 0x11, 0x70})) << "field 22 at once";
    c.send(data(kLobby, 2, {10, 255}));
    const Bytes fields = payloadOf(c.receive());
    ASSERT_GE(fields.size(), 4u);
    EXPECT_EQ(Bytes(fields.end() - 4, fields.end()), (Bytes{22, 0x01, 0x11, 0x70}));
}

TEST(PlayerData, SendAgainCarriesTheVipLevelOnlyOnARealRise) {
    PlayerRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    c.send(data(kLobby, 1, {10, 0}));
    c.receive();
    c.receive();

    auto vipField = [&](int number) {
        c.send(data(kLobby, number, {10, 255}));
        base::ByteArray fields(payloadOf(c.receive()));
        EXPECT_EQ(fields.readUnsignedByte(), 10);
        EXPECT_EQ(fields.readUnsignedByte(), 1);
        const int count = fields.readUnsignedByte();
        const Bytes& all = fields.bytes();
        // Field 24 is the last one when present: [.., 24, level].
        return count == 8 && all[all.size() - 2] == 24 ? int(all.back()) : -1;
    };
    EXPECT_EQ(vipField(2), -1);
    auto player = rig.record();
    player.vip = 2;
    rig.lobby->players().save(player);
    EXPECT_EQ(vipField(3), 2);
    EXPECT_EQ(vipField(4), -1) << "told once";
}

// The practice rise comes some seconds after the client has its record, however late it asks for it: a rise ahead
// of the record would come inside it, and the level-up view would never be told.
TEST(PlayerData, APracticeVipRiseWaitsForTheRecordSoThatItIsTold) {
    PlayerRig rig;
    using server::lobby::VipBank;
    VipBank bank(
        *rig.lobby, VipBank::readLadder("0\t0\t0\t0\t0\t0\t0\n1\t1\t100\t1\t0\t50\t10\n2\t2\t500\t2\t1\t100\t9\n"),
        1'000, [](int64_t, const std::string&) { return false; },
        [](const std::string&) -> std::optional<int> { return std::nullopt; });
    int told = 0;
    bank.practiceLevel(2, [&](int64_t) { ++told; });
    rig.lobby->onRecordSent([&](const server::Client&, int64_t player) { bank.recordSent(player); });
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    rig.now += 60;  // a slow client asks for its record a minute after joining
    bank.tick();
    EXPECT_EQ(rig.record().vip, 0) << "no rise before the record";
    c.send(data(kLobby, 1, {10, 0}));
    c.receive();
    c.receive();
    bank.tick();
    EXPECT_EQ(told, 0) << "not at once";
    rig.now += VipBank::kPracticeDelay;
    bank.tick();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(rig.record().vip, 2);
    c.send(data(kLobby, 2, {10, 255}));
    const Bytes fields = payloadOf(c.receive());
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(Bytes(fields.end() - 2, fields.end()), (Bytes{24, 2})) << "the rise is told with its level";
}

TEST(PlayerData, NicknameAndHeadChangesAreStoredBeforeTheirAnswerAndRefusalsEndAtTheirNumber) {
    PlayerRig rig;
    // The price is the game settings' first item, the one the client shows.
    rig.playerData->setNicknamePrice(server::lobby::VipBank::readSetting(
        "ModifyNickNameDiamond\tdiamonds to change the nickname\t22\nDailyGiftCount\tgifts\t5\n", 1));
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    auto ask = [&](int number, Bytes payload) {
        c.send(data(kLobby, number, payload));
        return payloadOf(c.receive());
    };
    base::ByteArray name(Bytes{10, 8});
    name.writeS("Bo Li", true);
    EXPECT_EQ(ask(1, name.bytes()), (Bytes{10, 8, 0, 0x00, 0x00, 30})) << "a new name costs 22 diamonds";
    EXPECT_EQ(rig.record().nickname, "Ann");
    auto rich = rig.record();
    rich.diamonds = 25;
    rig.lobby->players().save(rich);
    EXPECT_EQ(ask(2, name.bytes()), (Bytes{10, 8, 1}));
    base::ByteArray pushed(Bytes{10, 1, 2, 8});
    pushed.writeS("Bo Li", true);
    pushed.writeBytes(Bytes{2, 0, 0, 0, 3});
    EXPECT_EQ(payloadOf(c.receive()), pushed.bytes()) << "the new name and the balance follow the answer";
    EXPECT_EQ(rig.record().nickname, "Bo Li");
    EXPECT_EQ(rig.record().diamonds, 3);

    base::ByteArray tooLong(Bytes{10, 8});
    tooLong.writeS("abcdefghijklmnopqrstu", true);
    EXPECT_EQ(ask(3, tooLong.bytes()), (Bytes{10, 8, 0, 0x00, 0x04, 0xB4}));
    base::ByteArray marks(Bytes{10, 8});
    marks.writeS("Bo;drop", true);
    EXPECT_EQ(ask(4, marks.bytes()), (Bytes{10, 8, 0, 0x00, 0x04, 0xB5}));
    EXPECT_EQ(rig.record().nickname, "Bo Li");

    EXPECT_EQ(ask(5, {10, 16, 7}), (Bytes{10, 16, 1, 7}));
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{10, 1, 2, 16, 7, 0, 2, 0, 0, 0, 3}));
    EXPECT_EQ(rig.record().head, 7);
}

TEST(PlayerData, TheServerJudgesANicknameByTheClientsRule) {
    PlayerRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    auto rich = rig.record();
    rich.diamonds = 1000;
    rig.lobby->players().save(rich);
    struct Case {
        const char* name;
        int message;  // 0: taken
    };
    const Case cases[] = {
        {"ABCDEFGHIJK", 1204},      // 11 capitals weigh 22, though they are 11 units
        {"ABCDEFGHIJ", 0},          // 20
        {"\u738B\u5C0F\u660E", 0},  // ideographs inside U+4E00 to U+9FA5, 2 each
        {"\u3042\u3044", 1205},     // another script
        {"\u00C9mile", 1205},       // a letter outside ASCII
        {"Bo AdMiN", 1206},         // a forbidden word in any letter case
        {"idiot", 1206},
        {"Boadmin", 0},                                   // inside a longer word it is no word of its own
        {"abcdefghij\u738B\u5C0F\u660E\u738B\u5C0F", 0},  // 10 + 5 × 2
        {"abcdefghij\u738B\u5C0F\u660E\u738B\u5C0F\u660E", 1204},
        {"", 1205},
    };
    int number = 1;
    for (const Case& it : cases) {
        base::ByteArray name(Bytes{10, 8});
        name.writeS(it.name, true);
        c.send(data(kLobby, number++, name.bytes()));
        const Bytes answer = payloadOf(c.receive());
        if (it.message == 0) {
            EXPECT_EQ(answer, (Bytes{10, 8, 1})) << it.name;
            c.receive();
            EXPECT_EQ(rig.record().nickname, it.name);
        } else {
            EXPECT_EQ(answer, (Bytes{10, 8, 0, 0, static_cast<uint8_t>(it.message >> 8),
                                     static_cast<uint8_t>(it.message & 0xFF)}))
                << it.name;
        }
    }
}

TEST(PlayerData, AHeadOutsideTheTableOrAboveTheStarsIsRefusedWithItsNumber) {
    PlayerRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    auto ask = [&](int number, Bytes payload) {
        c.send(data(kLobby, number, payload));
        return payloadOf(c.receive());
    };
    const Bytes locked{10, 16, 0, 0x00, 0x04, 0xB7};  // 1207, shown by the client over the open dialog
    rig.lobby->players().setValue(rig.player, server::lobby::PlayerData::kTotalStars, "11");
    EXPECT_EQ(ask(1, {10, 16, 9}), locked) << "12 stars needed, 11 held";
    EXPECT_EQ(ask(2, {10, 16, 5}), locked) << "not in the table";
    EXPECT_EQ(ask(3, {10, 16, 255}), locked);
    EXPECT_EQ(rig.record().head, 0);
    EXPECT_EQ(ask(4, {10, 16, 8}), (Bytes{10, 16, 1, 8}));
    c.receive();
    rig.lobby->players().setValue(rig.player, server::lobby::PlayerData::kTotalStars, "12");
    EXPECT_EQ(ask(5, {10, 16, 9}), (Bytes{10, 16, 1, 9})) << "exactly the unlock stars";
    c.receive();
    EXPECT_EQ(rig.record().head, 9);
}

TEST(PlayerData, ASecondLoginEndsTheFirstWithItsMessageAndTakesItsLobby) {
    PlayerRig rig;
    RawClient first(rig.gateway->port());
    rig.signIn(first);
    RawClient second(rig.gateway->port());
    EXPECT_EQ(rig.signIn(second), (Bytes{10, 1, 1, 14, 0x00, 0x01}));

    EXPECT_EQ(payloadOf(first.receive()), (Bytes{13, 4, 0x00, 0x00, 0x03}));
    EXPECT_EQ(first.receive(), (Bytes{33, 0x61, 0xA9}));
    EXPECT_EQ(rig.lobby->sessionsOf(rig.player).size(), 1u);
    second.send(data(kLobby, 1, {10, 16, 2}));
    EXPECT_EQ(payloadOf(second.receive()), (Bytes{10, 16, 1, 2})) << "the new login goes on";
}

}  // namespace
