// The lobby's daily round on the wire: the sign-in's cycle of five days with its box on day 5, credited before the
// reply and refused twice in a day; the flag that a sign-in is due ahead of the player record; the banners pushed
// when the lobby is joined.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "LobbyRig.h"
#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/DailyRound.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"

using base::Bytes;
using frames::data;
using frames::payloadOf;
using server::lobby::DailyRound;
using server::lobby::LobbyService;

namespace {

constexpr int kLobby = LobbyService::kLobbyService;
constexpr int64_t kDay = 100;  // seconds of a sign-in day here

// A lobby with a gateway in front of it, on a clock the test moves by hand. The daily round is
// registered before the player data, which takes it as an argument, and the gateway is built last,
// once the registry is filled. The second timing value is the wheel's wait in seconds.
struct DailyRig {
    explicit DailyRig(DailyRound::Timing timing = {kDay, 600})
        : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })) {
        lobby->addTo(registry);
        frames::handleStandInLogin(*lobby, player);
        server::lobby::registerServices(*lobby);
        round = server::lobby::registerDailyRound(*lobby, 7, timing);
        server::lobby::registerPlayerData(*lobby, server::lobby::ServiceList({25'003}), round);
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    /// Logs in and joins the lobby; answers with the banners pushed there.
    Bytes signIn(RawClient& c) {
        frames::logIntoLobby(c);
        // 0x61A8 is 25000, the login's service, which the client leaves here.
        c.send({32, 0x61, 0xA8});
        const Bytes banners = payloadOf(c.receive());
        c.receive();  // the route
        return banners;
    }
    // Returns the next frame to arrive, whatever it is. Pushes from an earlier request must be
    // received first, or one of them would be taken for this reply.
    Bytes ask(RawClient& c, Bytes payload) {
        c.send(data(kLobby, ++number, std::move(payload)));
        return payloadOf(c.receive());
    }
    // A copy read from the store at each call. A test that changes it has to save it back before
    // the server can see the change.
    server::store::PlayerRecord record() { return *lobby->players().find(player); }

    // Atomic because the server's thread reads it while the test moves it. The start, 1000, lies
    // exactly on a day's boundary.
    std::atomic<int64_t> now{10 * kDay};
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<DailyRound> round;
    std::unique_ptr<server::Gateway> gateway;
    int64_t player = 0;
    int number = 0;
};

/// The reply's day and the first reward of each list: (type, value).
struct SignIn {
    int day = 0;
    std::vector<std::pair<int, uint32_t>> firsts;
};
// Skips the two message numbers, reads the day, then reads lists to the end: a count, then a type
// byte and a four-byte value for each reward. The refusal {251, 15, 0} therefore reads as day 0
// with no lists.
SignIn readSignIn(const Bytes& reply) {
    base::ByteArray r(reply);
    r.setPosition(2);
    SignIn s{r.readUnsignedByte(), {}};
    while (r.position() < r.length()) {
        const int count = r.readUnsignedByte();
        for (int i = 0; i < count; ++i) {
            const int type = r.readUnsignedByte();
            const uint32_t value = r.readUInt(4);
            // Later rewards are still read, though not kept, to reach the next list's count.
            if (i == 0) s.firsts.emplace_back(type, value);
        }
    }
    return s;
}

}  // namespace

TEST(DailyRound, TheSignInRunsFiveDaysCreditingBeforeTheReplyAndRefusesASecondAskInADay) {
    DailyRig rig;
    // The mailer runs on the server's thread: what it mailed is read under its lock.
    std::mutex mailLock;
    std::vector<std::pair<int64_t, DailyRound::Reward>> mailedSoFar;
    rig.round->setMailer([&](int64_t player, const DailyRound::Reward& reward) {
        const std::scoped_lock lock(mailLock);
        mailedSoFar.emplace_back(player, reward);
    });
    // Hands out a copy, so the checks run without holding the lock the mailer needs.
    const auto mailedNow = [&] {
        const std::scoped_lock lock(mailLock);
        return mailedSoFar;
    };
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    const int64_t startCoins = rig.record().coins;

    const SignIn first = readSignIn(rig.ask(c, {251, 15}));
    EXPECT_EQ(first.day, 1);
    ASSERT_EQ(first.firsts.size(), 4u) << "days 1 to 4; day 5's list only on day 5";
    EXPECT_EQ(first.firsts[0], std::make_pair(1, uint32_t{5'000}));
    EXPECT_EQ(rig.record().coins, startCoins + 5'000) << "stored when the reply went";
    // A 0 where the day would stand is the refusal; the coins must not move with it.
    EXPECT_EQ(rig.ask(c, {251, 15}), (Bytes{251, 15, 0})) << "the same day again";
    EXPECT_EQ(rig.record().coins, startCoins + 5'000);

    // Days 2 to 5, one a day; day 3 gives diamonds, day 4 lotto tickets, day 5 the box's prize.
    for (int day = 2; day <= 5; ++day) {
        rig.now += kDay;
        const SignIn s = readSignIn(rig.ask(c, {251, 15}));
        EXPECT_EQ(s.day, day);
        EXPECT_EQ(s.firsts.size(), day == 5 ? 5u : 4u);
        if (day == 3) EXPECT_EQ(rig.record().diamonds, 5);
        EXPECT_EQ(mailedNow().size(), day == 5 ? 1u : 0u) << "day " << day;
    }
    // The five days' streak bonus comes by mail.
    const auto mailed = mailedNow();
    ASSERT_EQ(mailed.size(), 1u);
    EXPECT_EQ(mailed[0].first, rig.player);
    EXPECT_EQ(mailed[0].second.type, DailyRound::kStreakBonus.type);
    EXPECT_EQ(mailed[0].second.value, DailyRound::kStreakBonus.value);
    EXPECT_EQ(rig.lobby->players().value(rig.player, server::lobby::PlayerData::kLottoTickets), "2");
    rig.now += kDay;
    EXPECT_EQ(readSignIn(rig.ask(c, {251, 15})).day, 1) << "the cycle starts again";
}

// With a day of one second every login is a new day, also one within the second of the last grant.
TEST(DailyRound, ADayOfOneSecondMakesEveryLoginANewDayWhateverTheClock) {
    // The clock stays at 1000 for the whole test, so only the new login can bring the second day.
    DailyRig rig({1, 600});
    {
        RawClient c(rig.gateway->port());
        rig.signIn(c);
        EXPECT_EQ(readSignIn(rig.ask(c, {251, 15})).day, 1);
        EXPECT_EQ(rig.ask(c, {251, 15}), (Bytes{251, 15, 0})) << "not twice in one login";
    }
    RawClient again(rig.gateway->port());
    // Message numbers start again at 1 on the new connection.
    rig.number = 0;
    rig.signIn(again);  // the same second
    EXPECT_EQ(readSignIn(rig.ask(again, {251, 15})).day, 2);
}

TEST(DailyRound, TheRecordComesAfterTheSignInFlagAndTheBannersAfterTheLobbyIsJoined) {
    DailyRig rig;
    RawClient c(rig.gateway->port());
    const Bytes banners = rig.signIn(c);
    ASSERT_GE(banners.size(), 4u);
    EXPECT_EQ(Bytes(banners.begin(), banners.begin() + 3), (Bytes{251, 13, 6})) << "the link banner first";

    // One request brings three frames in a fixed order. The middle one is returned, but the others
    // must be received too, or the next ask would read them as its reply.
    auto flags = [&] {
        c.send(data(kLobby, ++rig.number, {10, 0}));
        c.receive();  // the service list
        const Bytes fields = payloadOf(c.receive());
        c.receive();  // the record
        return fields;
    };
    // [10, 1, 4, 9 wheel (2), 10 turns, 13 speed-up (3), 15 due].
    EXPECT_EQ(flags(), (Bytes{10, 1, 4, 9, 0, 0, 10, 0, 13, 0, 0, 0, 15, 1}))
        << "a new player: wheel ready, sign-in due";
    rig.ask(c, {251, 15});
    // Byte 2 counts the fields: four before the sign-in, three once field 15 has gone.
    const Bytes after = flags();
    EXPECT_EQ(after[2], 3) << "signed in today: no field 15";
}

TEST(DailyRound, TheWheelCreditsItsPrizeThenWaitsAndItsDiamondSpinPaysItemTimesOdds) {
    DailyRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    const int64_t coins = rig.record().coins;
    const Bytes wheel = rig.ask(c, {251, 1});
    // That is 113 bytes: 3 of head, 18 places of 5, 3 for the cost, 1 for the odds and 2 + 14 for
    // the text.
    ASSERT_EQ(wheel.size(), 3 + 18 * 5 + 3 + 1 + 2 + 14u) << "18 places, cost, odds and the text \"5,wheel\"";
    EXPECT_EQ(Bytes(wheel.begin(), wheel.begin() + 3), (Bytes{251, 1, 1}));
    base::ByteArray r(wheel);
    r.setPosition(3);
    std::vector<std::pair<int, uint32_t>> items;
    for (int i = 0; i < 18; ++i) {
        const int type = r.readUnsignedByte();
        items.emplace_back(type, r.readUInt(4));
    }
    EXPECT_EQ(r.readUInt(3), uint32_t(DailyRound::kDiamondCost));
    EXPECT_EQ(r.readUnsignedByte(), DailyRound::kDiamondOdds);
    const auto prize = items[0];
    // Only a prize of type 1 is paid in coins; with another type this balance says nothing.
    if (prize.first == 1) EXPECT_EQ(rig.record().coins, coins + prize.second) << "place 0 is credited with the reply";
    const Bytes fields = payloadOf(c.receive());
    EXPECT_EQ(Bytes(fields.begin(), fields.begin() + 4), (Bytes{10, 1, 3, 9})) << "the wait and the turns follow";
    EXPECT_EQ(fields[6], 10);
    EXPECT_EQ(fields[7], 1) << "one turn";

    // A refusal is a 0 followed by the message number in three bytes, so 0, 0x04, 0xBA further
    // down reads as 1210.
    EXPECT_EQ(rig.ask(c, {251, 21}), (Bytes{251, 21, 0, 0, 0, 30})) << "too few diamonds: message 30";
    auto record = rig.record();
    record.diamonds = 7;
    rig.lobby->players().save(record);
    const Bytes spin = rig.ask(c, {251, 21});
    ASSERT_EQ(spin.size(), 9u);
    base::ByteArray s(spin);
    s.setPosition(4);
    const uint32_t amount = s.readUInt(4);
    const int index = s.readUnsignedByte();
    // Checked before the index picks the place whose value, times the odds, must equal the amount
    // paid.
    ASSERT_LT(index, 18);
    EXPECT_EQ(amount, items[index].second * DailyRound::kDiamondOdds);
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{10, 1, 1, 2, 0, 0, 0, 2})) << "the cost is paid: 7 - 5";
    // Only 2 diamonds are left, yet the answer is 1210 and not 30: the limit of one spin a turn is
    // tested before the balance.
    EXPECT_EQ(rig.ask(c, {251, 21}), (Bytes{251, 21, 0, 0, 0x04, 0xBA})) << "one diamond spin a turn: 1210";
    EXPECT_EQ(rig.ask(c, {251, 1}), (Bytes{251, 1, 0, 0, 0x04, 0xB9})) << "the wheel waits now: 1209";
    rig.now += 600;
    EXPECT_EQ(rig.ask(c, {251, 1})[2], 1) << "ready again after its wait";
}

TEST(DailyRound, SixTurnsEarnALottoTicketAndSpeedUpsAreBoughtWithDiamonds) {
    // With a wait of 0 the wheel is ready again at once, so six turns need no move of the clock.
    DailyRig rig({kDay, 0});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    EXPECT_EQ(rig.ask(c, {251, 3}), (Bytes{251, 3, 0})) << "no turns yet";
    for (int i = 0; i < 6; ++i) {
        rig.ask(c, {251, 1});
        c.receive();  // the wheel's fields
    }
    EXPECT_EQ(rig.ask(c, {251, 3}), (Bytes{251, 3, 1}));
    EXPECT_EQ(payloadOf(c.receive()), (Bytes{10, 1, 2, 10, 0, 11, 0, 1})) << "turns back to 0, one ticket";

    // Three offers: 1, 3 and 7 days, then their prices 10, 25 and 50 in two bytes each. A purchase
    // names the days, not the place in the list, which is why 3 costs 25 and 2 is no offer.
    EXPECT_EQ(rig.ask(c, {251, 10, 0}), (Bytes{251, 10, 3, 1, 3, 7, 0, 10, 0, 25, 0, 50, 0, 10, 20}));
    EXPECT_EQ(rig.ask(c, {251, 11, 3}), (Bytes{251, 11, 0, 0, 0, 30})) << "25 diamonds wanted";
    EXPECT_EQ(rig.ask(c, {251, 11, 2}), (Bytes{251, 11, 0, 0, 0x04, 0xBB})) << "no such offer: 1211";
    auto record = rig.record();
    record.diamonds = 30;
    rig.lobby->players().save(record);
    EXPECT_EQ(rig.ask(c, {251, 11, 3}), (Bytes{251, 11, 1}));
    EXPECT_EQ(rig.record().diamonds, 5);
    // The full 259200 seconds remain because the clock has not moved since the purchase.
    EXPECT_EQ(rig.round->speedUpSecondsLeft(rig.player), 3 * 86'400);
}
