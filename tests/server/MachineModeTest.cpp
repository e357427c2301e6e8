// Machine mode on the wire: the unlocked list by stage, a diamond unlock, the entries and their refusals, the push
// of a machine that a stage rise unlocks, and the ranks.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "LobbyRig.h"
#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/MachineMode.h"

using base::Bytes;
using frames::data;
using frames::join;
using frames::payloadOf;
using server::lobby::LobbyService;
using server::lobby::MachineMode;

namespace {

constexpr int kLobby = LobbyService::kLobbyService;
constexpr int kRanksService = LobbyService::kSocialService;
// Game 3 opens at stage 1, game 4 at stage 6 or for 10 diamonds, game 7 (which has no game yet) at stage 9 or
// for 15; game 10 is a VIP room from VIP 1, and game 4 has one from VIP 3 beside its coin room, on the same service.
// Only 3 and 4 run.
constexpr const char* kMachines =
    "1\t3\t25003\t1\t0\t500,100,5000,100\t1\t1\t1\n"
    "2\t4\t25004\t1\t10\t400,400,40000,400\t1\t2\t6\n"
    "3\t7\t25007\t1\t15\t400,400,40000,400\t1\t3\t9\n";
constexpr const char* kVip =
    "1\t10\t25010\t1\t1\t5000\t20,10,500,10\t0\tTreasure Isle VIP\n"
    "2\t4\t25004\t1\t3\t5000\t20,10,500,10\t0\tHot Rod VIP\n";

struct MachineRig {
    MachineRig()
        : lobby(std::make_shared<LobbyService>(store, [] { return int64_t{5000}; })),
          machines(std::make_shared<MachineMode>(*lobby, MachineMode::readMachines(kMachines),
                                                 MachineMode::readVipLevels(kVip), std::set<int>{3, 4})) {
        lobby->addTo(registry);
        frames::handleStandInLogin(*lobby, player);
        lobby->handle(17, [this](server::lobby::Request& r) { machines->receive(r); });
        lobby->handle(253, 17, [this](server::lobby::Request& r) { machines->ranks(r); });
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    void signIn(RawClient& c) {
        frames::logIntoLobby(c);
        c.send(join(kRanksService));
        c.send({32, 0x61, 0xA8});
    }
    Bytes ask(RawClient& c, Bytes message, int service = kLobby) {
        c.send(data(service, ++numbers[service], std::move(message)));
        return payloadOf(c.receive());
    }
    void diamonds(int64_t count) {
        gateway->run([&] {
            auto record = lobby->players().find(player);
            record->diamonds = count;
            lobby->players().save(*record);
        });
    }

    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<MachineMode> machines;
    std::unique_ptr<server::Gateway> gateway;
    int64_t player = 0;
    std::map<int, int> numbers;
};

TEST(MachineModeServer, MachinesOpenByStageOrForDiamonds) {
    MachineRig rig;
    std::vector<std::pair<int, bool>> entries;  // what the rooms are told: (game, VIP)
    rig.machines->onEnter([&entries](uint32_t, int game, bool vip) { entries.emplace_back(game, vip); });
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    EXPECT_EQ(rig.ask(c, {17, 1, 3, 0, 3, 0, 4, 0, 10}), (Bytes{17, 1, 1, 0, 3}));
    EXPECT_EQ(rig.ask(c, {17, 3, 0, 4}), (Bytes{17, 3, 0, 0, 7, 228})) << "2020: still locked";
    EXPECT_EQ(rig.ask(c, {17, 2, 0, 4}), (Bytes{17, 2, 0, 0, 0, 30})) << "no diamonds";
    rig.diamonds(25);
    EXPECT_EQ(rig.ask(c, {17, 2, 0, 7}), (Bytes{17, 2, 0, 0, 7, 215})) << "2007: a machine without a game is not sold";
    EXPECT_EQ(rig.ask(c, {17, 2, 0, 4}), (Bytes{10, 1, 1, 2, 0, 0, 0, 15})) << "the diamonds first, all 25 of them";
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{17, 2, 1, 0, 4}));
    EXPECT_EQ(rig.ask(c, {17, 1, 2, 0, 3, 0, 4}), (Bytes{17, 1, 2, 0, 3, 0, 4}));
    EXPECT_EQ(rig.ask(c, {17, 3, 0, 4}), (Bytes{17, 3, 1, 0, 4}));
    EXPECT_EQ(rig.ask(c, {17, 3, 0, 9}), (Bytes{17, 3, 0, 0, 7, 215})) << "2007: no such machine";
    rig.gateway->run([&] {  // read on the gateway's thread, which wrote them
        EXPECT_EQ(entries, (std::vector<std::pair<int, bool>>{{4, false}})) << "only the granted entry";
    });
}

TEST(MachineModeServer, VipRoomsAskTheVipLevelAndARunningGame) {
    MachineRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    EXPECT_EQ(rig.ask(c, {17, 11, 0, 10}), (Bytes{17, 11, 0, 0, 7, 229})) << "2021: VIP level";
    rig.gateway->run([&] {
        auto record = rig.lobby->players().find(rig.player);
        record->vip = 2;
        rig.lobby->players().save(*record);
    });
    EXPECT_EQ(rig.ask(c, {17, 11, 0, 10}), (Bytes{17, 11, 0, 0, 7, 215})) << "its game does not run";
    EXPECT_EQ(rig.ask(c, {17, 11, 0, 3}), (Bytes{17, 11, 0, 0, 7, 215})) << "not a VIP room";
}

TEST(MachineModeServer, AStageRisePushesTheMachinesItOpens) {
    MachineRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    EXPECT_EQ(rig.ask(c, {17, 1, 0}), (Bytes{17, 1, 0}));
    rig.gateway->run([&] { rig.machines->stageRose(rig.player, 5, 6); });
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{17, 0, 0, 4}));
    EXPECT_EQ(rig.ask(c, {17, 1, 1, 0, 10}), (Bytes{17, 1, 0})) << "nothing else was pushed";
}

TEST(MachineModeServer, RanksNameThreePlacesAndThePlayersOwn) {
    MachineRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    const Bytes none = rig.ask(c, {253, 17, 1, 0, 3}, kRanksService);
    ASSERT_GT(none.size(), 10u);
    EXPECT_EQ(Bytes(none.begin(), none.begin() + 5), (Bytes{253, 17, 1, 0, 3}));
    EXPECT_EQ(Bytes(none.end() - 7, none.end()), (Bytes{0, 0, 0, 0, 0, 0, 0})) << "no rank before any win";

    rig.gateway->run([&] { rig.machines->recordWin(rig.player, 3, 5'000'000, false); });
    const Bytes won = rig.ask(c, {253, 17, 1, 0, 3}, kRanksService);
    EXPECT_EQ(Bytes(won.end() - 7, won.end()), (Bytes{1, 0, 0, 0, 0x4C, 0x4B, 0x40})) << "first with 5,000,000";
    // The first place is the player's record: the id text "100001" as UTF-16LE after its 2-byte count.
    EXPECT_EQ(Bytes(won.begin() + 5, won.begin() + 9), (Bytes{0, 12, '1', 0}));
}

// A coin room and the VIP room beside it on the same service rank apart: diamonds won in game 4's VIP room are not
// coins of its rank, and game 10, a VIP room alone, ranks its diamonds.
TEST(MachineModeServer, ARoomRanksWhatWasWonInItsOwnCurrency) {
    MachineRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    rig.gateway->run([&] {
        rig.machines->recordWin(rig.player, 4, 5'000'000, false);
        rig.machines->recordWin(rig.player, 4, 9'000'000, true);
        rig.machines->recordWin(rig.player, 10, 700, true);
        rig.machines->recordWin(rig.player, 10, 8'000'000, false);
    });
    const Bytes coins = rig.ask(c, {253, 17, 1, 0, 4}, kRanksService);
    ASSERT_GT(coins.size(), 12u);
    EXPECT_EQ(Bytes(coins.end() - 7, coins.end()), (Bytes{1, 0, 0, 0, 0x4C, 0x4B, 0x40})) << "5,000,000 coins alone";
    const Bytes diamonds = rig.ask(c, {253, 17, 1, 0, 10}, kRanksService);
    ASSERT_GT(diamonds.size(), 12u);
    EXPECT_EQ(Bytes(diamonds.end() - 7, diamonds.end()), (Bytes{5, 0, 0, 0, 0, 0x02, 0xBC}))
        << "700 diamonds, below the four house players";
}

}  // namespace
