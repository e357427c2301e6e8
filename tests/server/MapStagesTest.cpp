// The map's stages on the wire: a level's mission, the consent to play it, a mission played to its pass with the
// stage rise, a map's stars and the tutorial's progress.
#include <gtest/gtest.h>

#include <mutex>

#include "LobbyRig.h"
#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/FriendLevels.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/MapStages.h"

using base::Bytes;
using frames::data;
using frames::payloadOf;
using server::lobby::LobbyService;
using server::lobby::MapStages;

namespace {

constexpr int kLobby = LobbyService::kLobbyService;
// Level 1's one-star mission is three spins; its two-star mission 500 coins won and a bet of at least 40.
constexpr const char* kMissions =
    "1\t1\t-\t0\t0\t1,1500\t-\t4002\t3\tmission_2\n"
    "1\t2\t-\t1\t1,40\t1,4000\t-\t4001\t500\tmission_1\n";

struct StageRig {
    StageRig()
        : lobby(std::make_shared<LobbyService>(store, [] { return int64_t{5000}; })),
          stages(std::make_shared<MapStages>(*lobby, MapStages::readMissions(kMissions))) {
        lobby->addTo(registry);
        frames::handleStandInLogin(*lobby, player);
        lobby->handle(11, [this](server::lobby::Request& r) { stages->receive(r); });
        lobby->handle(251, 12, [this](server::lobby::Request& r) { stages->deliverReward(r); });
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    void signIn(RawClient& c) {
        frames::logIntoLobby(c);
        c.send({32, 0x61, 0xA8});
    }
    Bytes ask(RawClient& c, Bytes message) {
        c.send(data(kLobby, ++number, std::move(message)));
        return payloadOf(c.receive());
    }

    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<MapStages> stages;
    std::unique_ptr<server::Gateway> gateway;
    int64_t player = 0;
    int number = 0;
};

TEST(MapStages, AMissionPlayedToItsPassRaisesTheStage) {
    StageRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);

    EXPECT_EQ(rig.ask(c, {11, 1, 0, 1}), (Bytes{11, 1, 1, 0, 1, 0, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rig.ask(c, {11, 1, 0, 2}), (Bytes{11, 1, 0, 0, 4, 176})) << "above the stage";
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 2}), (Bytes{11, 2, 0, 0, 4, 176})) << "the two-star tier is not open yet";
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 1}), (Bytes{11, 2, 1, 0, 1}));

    rig.gateway->run([&] { rig.stages->progress(rig.player, 100, 0, false); });
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{11, 3, 0, 1, 1, 0, 0, 3, 0, 0, 1, 0}));
    rig.gateway->run([&] { rig.stages->progress(rig.player, 100, 0, false); });
    c.receive();
    rig.gateway->run([&] { rig.stages->progress(rig.player, 100, 0, false); });
    c.receive();
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{11, 5, 0, 1, 1}));
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{10, 1, 1, 6, 0, 2}));
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{10, 1, 1, 12, 1})) << "the tier's reward waits";
    EXPECT_EQ(rig.lobby->players().find(rig.player)->level, 2);
    const int64_t coins = rig.lobby->players().find(rig.player)->coins;
    EXPECT_EQ(rig.ask(c, {251, 12}), (Bytes{251, 12, 2, 1, 1, 0, 0, 0x05, 0xDC, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rig.lobby->players().find(rig.player)->coins, coins + 1500) << "paid before the answer";
    EXPECT_EQ(rig.ask(c, {251, 12}), (Bytes{251, 12, 0, 0, 4, 176})) << "nothing waits any more";
    EXPECT_EQ(rig.stages->starNumber(rig.player, 2), 1);

    // The mission of the next tier carries its limit; a map's stars read lowest digit first.
    EXPECT_EQ(rig.ask(c, {11, 1, 0, 1}),
              (Bytes{11, 1, 1, 0, 1, 1, 1, 0, 1, 0xF4, 0, 0, 0, 0, 0, 0, 0, 1, 1, 40, 0, 0, 0}));
    EXPECT_EQ(rig.ask(c, {11, 10, 0, 1}), (Bytes{11, 10, 0, 1, 0, 0, 1}));
    rig.gateway->run(
        [&] { rig.stages->progress(rig.player, 100, 0, false); });  // no mission is played: nothing is sent

    c.send(data(kLobby, ++rig.number, {11, 20, 0, 50}));
    EXPECT_EQ(rig.ask(c, {11, 10, 0, 7}), (Bytes{11, 10, 0, 7, 0, 0, 0})) << "the guide's progress has no answer";
    EXPECT_EQ(rig.lobby->players().find(rig.player)->guide, 50);
}

TEST(MapStages, EnteringTheMissionInPlayAgainGoesOnFromItsCounts) {
    StageRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    const auto spin = [&] {
        rig.gateway->run([&] { rig.stages->progress(rig.player, 100, 0, false); });
        return payloadOf(c.receive());
    };
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 1}), (Bytes{11, 2, 1, 0, 1}));
    EXPECT_EQ(spin(), (Bytes{11, 3, 0, 1, 1, 0, 0, 3, 0, 0, 1, 0}));
    // Back on the map the level's mission shows the spin made; Play again goes on from it.
    EXPECT_EQ(rig.ask(c, {11, 1, 0, 1}), (Bytes{11, 1, 1, 0, 1, 0, 1, 0, 0, 3, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 1}), (Bytes{11, 2, 1, 0, 1}));
    EXPECT_EQ(spin(), (Bytes{11, 3, 0, 1, 1, 0, 0, 3, 0, 0, 2, 0})) << "the second spin of the mission";

    // With the one-star tier won, the mission offered is the two-star one: the one-star replay's counts are not its.
    rig.lobby->players().setValue(rig.player, "map.level.1", "1");
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 2}), (Bytes{11, 2, 1, 0, 1}));
    EXPECT_EQ(spin(), (Bytes{11, 3, 0, 1, 1, 0, 1, 0xF4, 0, 0, 0, 0})) << "another tier starts from nothing";
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 1}), (Bytes{11, 2, 1, 0, 1}));
    EXPECT_EQ(spin(), (Bytes{11, 3, 0, 1, 1, 0, 0, 3, 0, 0, 1, 0}));
    EXPECT_EQ(rig.ask(c, {11, 1, 0, 1}),
              (Bytes{11, 1, 1, 0, 1, 1, 1, 0, 1, 0xF4, 0, 0, 0, 0, 0, 0, 0, 1, 1, 40, 0, 0, 0}));
}

TEST(MapStages, ThreeStarsAnswerTheFinishedForm) {
    StageRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    rig.lobby->players().setValue(rig.player, "map.level.1", "3");
    EXPECT_EQ(rig.ask(c, {11, 1, 0, 1}), (Bytes{11, 1, 2, 0, 1, 3}));
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 3}), (Bytes{11, 2, 1, 0, 1})) << "a finished level may be played again";
}

TEST(MapStages, AConsentTellsWhoEntersAndTheFriendsOnLevelsAnswerBySubNumber) {
    StageRig rig;
    std::mutex guard;  // the gateway's thread hears the consent
    std::vector<uint32_t> entered;
    rig.stages->onEnter([&](uint32_t session) {
        std::lock_guard lock(guard);
        entered.push_back(session);
    });
    const auto enteredCount = [&] {
        std::lock_guard lock(guard);
        return entered.size();
    };
    server::lobby::registerFriendLevels(*rig.lobby);
    // Another feature of main 253, registered later, keeps its own sub numbers.
    rig.lobby->handle(253, [](server::lobby::Request& r) { r.reply(base::ByteArray(Bytes{253, r.sub(), 7})); });
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 2}), (Bytes{11, 2, 0, 0, 4, 176}));
    EXPECT_EQ(enteredCount(), 0u) << "a refusal starts nothing";
    EXPECT_EQ(rig.ask(c, {11, 2, 0, 1, 1}), (Bytes{11, 2, 1, 0, 1}));
    EXPECT_EQ(enteredCount(), 1u);

    // Levels 1 to 12: the friends on levels 2, 4 and 9, each with the whole player record.
    const Bytes friends = rig.ask(c, {253, 12, 0, 1, 0, 12});
    ASSERT_GE(friends.size(), 5u);
    EXPECT_EQ((Bytes{friends[0], friends[1], friends[2], friends[3], friends[4]}), (Bytes{253, 12, 3, 0, 2}));
    EXPECT_EQ(friends, server::lobby::FriendLevels::answer(1, 12).bytes());
    const Bytes none = rig.ask(c, {253, 12, 0, 105, 0, 108});
    EXPECT_EQ(none.size(), 3u) << "past the last friend: a count of none";
    EXPECT_EQ(rig.ask(c, {253, 17, 0, 3}), (Bytes{253, 17, 7}));
}

}  // namespace
