// The big-win notices on the wire.
#include <gtest/gtest.h>

#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/BigWinNotices.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"

using base::Bytes;
using frames::data;
using frames::join;
using frames::payloadOf;
using server::lobby::BigWinNotices;
using server::lobby::LobbyService;

namespace {

constexpr int kLobby = LobbyService::kLobbyService;
constexpr int kSocial = LobbyService::kSocialService;
// What must come may be slow on a busy machine; only a failure waits this long.
constexpr std::chrono::milliseconds kWait{15'000};
constexpr uint8_t kKeepAlive = 255;

struct Rig {
    Rig() : lobby(std::make_shared<LobbyService>(store, [] { return int64_t{5000}; })) {
        lobby->addTo(registry);
        // A stand-in login: every connection is a new player, named by its order.
        lobby->handle(
            1,
            [this](server::lobby::Request& r) {
                const auto made = r.lobby().players().create("3@p" + std::to_string(players.size()),
                                                             "Player" + std::to_string(players.size()), 0);
                players.push_back(made.id);
                r.lobby().signIn(r.client().session(), made.id);
                r.reply(base::ByteArray(Bytes{1, 1, 1, 0, LobbyService::kLobbyNumber}));
            },
            LobbyService::Access::BeforeLogin);
        server::lobby::registerServices(*lobby);
        server::lobby::registerPlayerData(*lobby, server::lobby::ServiceList({25'003}));
        notices = std::make_shared<BigWinNotices>(*lobby, std::map<int, std::string>{{3, "Dolphin Reef"}}, 7);
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    // A settled spin, told on the gateway's thread as the game services tell theirs: a push from any other thread
    // would race the gateway's own writes on the line, whose queue is that thread's alone.
    void spin(const BigWinNotices::Spin& spin) {
        gateway->run([&] { notices->spin(spin); });
    }
    // Signed in once the login's reply, the route push and the echo of a keep-alive sent last have come. The echo
    // follows the handling of every frame before it: without it a spin could come before the gateway had read the
    // join of the service that carries the notices, and the notice went nowhere.
    bool signIn(RawClient& c) {
        if (c.hello(kWait).empty()) return false;
        c.send(join(25'000));
        c.send(data(25'000, 1, {1, 0}));
        if (!c.receive(kWait)) return false;
        c.send(join(kLobby));
        c.send(join(kSocial));
        c.send({32, 0x61, 0xA8});  // leaves 25000, as the client does after its login
        c.send({kKeepAlive});
        return c.receive(kWait) && c.receive(kWait) == Bytes{kKeepAlive};  // the route push, then the echo
    }

    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<BigWinNotices> notices;
    std::unique_ptr<server::Gateway> gateway;
    std::vector<int64_t> players;
};

TEST(BigWinNotices, ABigWinGoesToTheOthersAndALonePlayerHearsMadeUpOnes) {
    Rig rig;
    RawClient winner(rig.gateway->port());
    RawClient other(rig.gateway->port());
    ASSERT_TRUE(rig.signIn(winner));
    ASSERT_TRUE(rig.signIn(other));
    const int64_t first = rig.players.at(0);
    rig.spin({first, 3, 100, 2'999});  // no big win by its game's rule
    rig.spin({first, 3, 100, 3'000, false, true});
    const Bytes notice = payloadOf(other.receive(kWait));
    EXPECT_EQ(notice, rig.notices->announcement("3@p0", "Player0", 3'000, "Dolphin Reef", 0, 0).bytes());
    base::ByteArray read(notice);
    read.setPosition(2);
    EXPECT_EQ(read.readUInt(3), 1240u);
    EXPECT_EQ(read.readStringByLength(), "3@p0");
    EXPECT_EQ(read.readStringByLength(), "Player0,3000,Dolphin Reef") << "the message's places, split at commas";

    for (int i = 0; i < BigWinNotices::kMadeUpEvery - 2; ++i) rig.spin({first, 3, 100, 0});
    base::ByteArray madeUp(payloadOf(winner.receive(kWait)));
    EXPECT_EQ(madeUp.readUInt(2), 0xFD02u) << "the winner's own big win never came back; a made-up one does";
    madeUp.readUInt(3);
    EXPECT_EQ(madeUp.readStringByLength().rfind("3@9000", 0), 0u);
}

TEST(BigWinNotices, AVipRoomsWinsAreToldInDiamonds) {
    Rig rig;
    RawClient winner(rig.gateway->port());
    RawClient other(rig.gateway->port());
    ASSERT_TRUE(rig.signIn(winner));
    ASSERT_TRUE(rig.signIn(other));
    const int64_t first = rig.players.at(0);
    const auto messageOf = [](const std::optional<Bytes>& frame) {
        base::ByteArray read(payloadOf(frame));
        read.setPosition(2);
        return read.readUInt(3);
    };
    rig.spin({first, 3, 20, 600, true, true});
    EXPECT_EQ(messageOf(other.receive(kWait)), uint32_t(BigWinNotices::kMessageDiamonds));
    for (int i = 1; i < BigWinNotices::kMadeUpEvery; ++i) rig.spin({first, 3, 20, 0, true});
    const std::optional<Bytes> madeUp = winner.receive(kWait);
    EXPECT_EQ(messageOf(madeUp), uint32_t(BigWinNotices::kMessageDiamonds)) << "the room plays for diamonds";
    base::ByteArray read(payloadOf(madeUp));
    read.setPosition(5);
    read.readStringByLength();
    const std::string places = read.readStringByLength();
    const int64_t amount = std::stoll(places.substr(places.find(',') + 1));
    EXPECT_GE(amount, 20 * 30) << places;
    EXPECT_LE(amount, 20 * 120) << "a made-up win is a multiple of the room's own diamond bet: " << places;
}

}  // namespace
