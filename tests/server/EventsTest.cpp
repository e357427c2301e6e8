// The lobby's events on the wire: the festival pushed a moment after the lobby is joined and its prize claimed once
// while it lasts; the free-spin event's entry, spent spins, renewal and new round; the machine trial by the
// server's clock; each push at its own moment, and the practice refusals.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "LobbyRig.h"
#include "RawClient.h"
#include "server/Gateway.h"
#include "server/games/GameService.h"
#include "server/lobby/Events.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/Services.h"
#include "testkit/PastTheGuide.h"

using base::Bytes;
using frames::data;
using server::lobby::Events;
using server::lobby::LobbyService;

namespace {

// An upper bound for what must arrive: the waits end as soon as the flag is set or the message
// comes, so a passing run rarely spends it.
constexpr std::chrono::milliseconds kWait{15'000};

// Puts the lobby and its events behind a gateway and plays one client against them. The test moves
// `now` by hand with `tick`, so seconds pass only when a test says so. The handlers run on the
// gateway's thread while the test reads and sets the flags on its own, hence the atomics.
struct EventsRig {
    explicit EventsRig(Events::Practice practice)
        : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })) {
        lobby->addTo(registry);
        frames::handleStandInLogin(*lobby, player, "3@l");
        server::lobby::registerServices(*lobby);
        // The last argument answers for the game service whether the player is in a machine at a
        // bad moment; a test turns it with `inMachine` and needs no game running.
        events = server::lobby::registerEvents(*lobby, practice, 5, [this](uint32_t) { return inMachine.load(); });
        lobby->onLobbyJoined([this](const server::Client&, int64_t) { joined = true; });
        // A stand-in for the player data's record: the events count from its sending.
        lobby->handle(10, [this](server::lobby::Request& r) {
            // `recorded` is set even when the request has no signed-in player, so waiting for it
            // proves that the handler ran, not that the events began to count.
            if (auto p = r.player()) lobby->recordSent(r.client(), p->id);
            recorded = true;
        });
        // Made last: once it runs, its thread may call the handlers registered above, and they
        // reach into the rig's members.
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    /// Joins the lobby and, as the client does at once, asks for the player's record (a slow client: later, by
    /// `askRecord`).
    void signIn(RawClient& c, bool withRecord = true) {
        frames::logIntoLobby(c, kWait);
        // The record is asked for only after the join has been handled. The flags are never
        // cleared, so a rig serves one sign-in.
        waitFor(joined);
        if (withRecord) askRecord(c);
    }
    void askRecord(RawClient& c) {
        // `sent` numbers the requests of `askRecord` and `ask` together, so a rig never uses a
        // number twice.
        c.send(data(LobbyService::kLobbyService, ++sent, {10, 0}));
        waitFor(recorded);
    }
    static void waitFor(const std::atomic<bool>& flag) {
        const auto until = std::chrono::steady_clock::now() + kWait;
        while (!flag && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // On a timeout this marks the test failed but leaves only this function; the caller goes
        // on.
        ASSERT_TRUE(flag);
    }
    /// The next [214, sub] message, or nothing within a short wait when none is expected.
    Bytes next(RawClient& c, uint8_t sub, bool expected = true) {
        // Frames of another kind or sub are read and dropped, so a test must ask for its pushes in
        // the order they arrive. The wait applies to each frame, not to the whole search. The five
        // head bytes are cut off, so in the result 214 is at 0, the sub at 1 and the first field
        // at 2. Silence gives an empty result.
        while (auto frame = c.receive(expected ? kWait : std::chrono::milliseconds(300)))
            if (frame->size() >= 7 && (*frame)[0] == 30 && (*frame)[5] == 214 && (*frame)[6] == sub)
                return Bytes(frame->begin() + 5, frame->end());
        return {};
    }
    Bytes ask(RawClient& c, const Bytes& payload) {
        // A reply carries its request's sub, `payload[1]`, so a payload needs at least two bytes.
        // A push of another sub that arrives in between is dropped by `next`.
        c.send(data(LobbyService::kLobbyService, ++sent, payload));
        return next(c, payload[1]);
    }
    /// Runs the ticks of the pushes, on the gateway's thread.
    void tick(int64_t seconds) {
        // The time moves before the tick is handed over, so the tick already sees the new second.
        now += seconds;
        gateway->run([this] { events->tick(); });
    }
    server::store::PlayerRecord record() { return *lobby->players().find(player); }
    void setDiamonds(int64_t diamonds) {
        auto p = record();
        p.diamonds = diamonds;
        lobby->players().save(p);
    }

    // Festivals come only to players past the novice guide: the rig's player has finished it.
    const testkit::PastTheGuide pastTheGuide;
    std::atomic<int64_t> now{1'000'000};
    std::atomic<bool> inMachine{false};
    std::atomic<bool> joined{false};
    std::atomic<bool> recorded{false};
    // The gateway's own clock, apart from `now`: a `tick(60)` moves the events' time and leaves
    // this one where it is.
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<Events> events;
    // Declared after the store, the registry and the services, so it is destroyed before them and
    // its thread no longer calls into them when they go.
    std::unique_ptr<server::Gateway> gateway;
    int64_t player = 0;
    int sent = 0;
};

Bytes withText(Bytes head, const std::string& text) {
    base::ByteArray m(std::move(head));
    // Moves to the end of the head so that the text follows the bytes already there.
    m.setPosition(m.length());
    m.writeS(text, true);
    return m.bytes();
}

/// The prize number of the next festival push; empty when none comes.
std::string announcedPrize(EventsRig& rig, RawClient& c) {
    const Bytes push = rig.next(c, Events::kFestival);
    // The text's length takes bytes 6 and 7, after the two head bytes, the level in two and the
    // seconds in two; a shorter push cannot hold one.
    if (push.size() < 8) return {};
    base::ByteArray announced(push);
    announced.setPosition(6);
    return announced.readStringByLength();
}

}  // namespace

TEST(Events, AFestivalIsPushedAfterTheJoinAndItsPrizePaidOnceWhileItLasts) {
    EventsRig rig({.festival = 2, .festivalSeconds = 100});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    EXPECT_TRUE(rig.next(c, Events::kFestival, false).empty()) << "not at once";
    rig.tick(3);
    const Bytes push = rig.next(c, Events::kFestival);
    ASSERT_GE(push.size(), 8u);
    base::ByteArray announced(push);
    announced.setPosition(2);
    EXPECT_EQ(announced.readInt(2), 1) << "the player's level";
    EXPECT_EQ(announced.readInt(2), 100);
    const std::string prize = announced.readStringByLength();
    EXPECT_TRUE(prize.starts_with("fest_2_")) << prize;

    EXPECT_EQ(rig.ask(c, withText({214, 2}, "fest_2_0")), (Bytes{214, 2, 0})) << "another prize number";
    // The two bytes after the head announce a text of 40 and nothing follows: the reply must be
    // the plain refusal.
    EXPECT_EQ(rig.ask(c, Bytes{214, 2, 0, 40}), (Bytes{214, 2, 0})) << "a text past the end";
    // Taken after the two refused claims, so the differences below belong to the one paid claim.
    const int64_t coins = rig.record().coins, diamonds = rig.record().diamonds;
    const Bytes paid = rig.ask(c, withText({214, 2}, prize));
    // The parts are 214, 2 and the result 1; the text with a two-byte length and two bytes a
    // character; then three rewards of five bytes, a type and a four-byte amount.
    ASSERT_EQ(paid.size(), 3 + 2 + prize.size() * 2 + 3 * 5);
    base::ByteArray r(paid);
    r.setPosition(3);
    EXPECT_EQ(r.readStringByLength(), prize);
    const int type = r.readUnsignedByte();
    const uint32_t amount = r.readUInt(4);
    // Only the first of the three rewards is compared with the record: type 1 is coins, type 2
    // diamonds, and another type is left unchecked.
    if (type == 1) EXPECT_EQ(rig.record().coins, coins + amount);
    if (type == 2) EXPECT_EQ(rig.record().diamonds, diamonds + amount);
    EXPECT_EQ(rig.ask(c, withText({214, 2}, prize)), (Bytes{214, 2, 0})) << "claimed once";
}

// A client drops what comes before its record, so the events wait for it however late a slow client asks.
TEST(Events, TheEventsComeSomeSecondsAfterThePlayersRecordNotAfterTheJoin) {
    EventsRig rig({.festival = 2, .festivalSeconds = 100});
    RawClient c(rig.gateway->port());
    rig.signIn(c, false);
    // A full minute passes before the record is asked for. If the events counted from the join,
    // the festival would be long due and would come here or at the first second after the record.
    rig.tick(60);
    EXPECT_TRUE(rig.next(c, Events::kFestival, false).empty()) << "nothing before the record";
    rig.askRecord(c);
    rig.tick(1);
    EXPECT_TRUE(rig.next(c, Events::kFestival, false).empty()) << "not at once";
    // 1 + 2 = 3 seconds after the record, the same delay the other tests tick in one step.
    rig.tick(2);
    EXPECT_FALSE(announcedPrize(rig, c).empty());
}

TEST(Events, AnExpiredFestivalPaysNothing) {
    EventsRig rig({.festival = 1, .festivalSeconds = 20});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    rig.tick(3);
    const std::string prize = announcedPrize(rig, c);
    ASSERT_FALSE(prize.empty());
    // One second more than the festival's 20. The claim names the right prize, so only the time
    // can refuse it.
    rig.tick(21);
    EXPECT_EQ(rig.ask(c, withText({214, 2}, prize)), (Bytes{214, 2, 0}));
}

TEST(Events, FreeSpinsAreGrantedOnTheMachineAndRenewedForDiamondsOrByTheCountdown) {
    EventsRig rig({.freeSpinGame = 3, .freeSpins = 10, .freeSpinSeconds = 50, .renewalPrice = 5});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    rig.inMachine = true;
    // The three seconds after the record are over here, so only `inMachine` holds the push back;
    // one more second after it is cleared brings it.
    rig.tick(3);
    EXPECT_TRUE(rig.next(c, Events::kFreeSpin, false).empty()) << "never while a machine runs its free spins";
    rig.inMachine = false;
    rig.tick(1);
    const Bytes push = rig.next(c, Events::kFreeSpin);
    base::ByteArray record(push);
    record.setPosition(2);
    EXPECT_EQ(record.readUnsignedByte(), 1);
    // The text is read only to bring the position to the game number behind it.
    record.readStringByLength();
    EXPECT_EQ(record.readInt(2), 3);
    EXPECT_EQ(record.readInt(3), 50) << "the round's countdown from its announcement";
    EXPECT_EQ(record.readUnsignedByte(), 10);
    // The price is the last byte and the free spins the one before it, which is why the states
    // below are read at `size() - 2`.
    EXPECT_EQ(record.readUnsignedByte(), 5);

    EXPECT_EQ(rig.ask(c, Bytes{214, 31}), (Bytes{214, 31, 0})) << "no renewal while free spins are left";
    // The 1 accepts the entry, and 0, 3 is the game's number in two bytes.
    EXPECT_EQ(rig.ask(c, Bytes{214, 33}), (Bytes{214, 33, 1, 0, 3}));
    const std::string key = server::games::GameService::freeSpinKey(3);
    EXPECT_EQ(rig.lobby->players().value(rig.player, key), "10,1000") << "what the game service grants on the join";

    // The machine spent them: no entry; a renewal needs the diamonds.
    rig.lobby->players().setValue(rig.player, key, "0,1000");
    // 0 refuses, 0, 3 is the game again, and 0, 0x08, 0x0c is message 2060 in three bytes.
    EXPECT_EQ(rig.ask(c, Bytes{214, 33}), (Bytes{214, 33, 0, 0, 3, 0, 0x08, 0x0c}));
    EXPECT_EQ(rig.ask(c, Bytes{214, 31}), (Bytes{214, 31, 0})) << "no diamonds";
    // Exactly the renewal price, so the renewal must be granted at the least sum that covers it
    // and leave 0.
    rig.setDiamonds(5);
    const Bytes renewed = rig.ask(c, Bytes{214, 31});
    ASSERT_GE(renewed.size(), 3u);
    EXPECT_EQ(renewed[2], 1);
    EXPECT_EQ(renewed[renewed.size() - 2], 10) << "a full round again";
    EXPECT_EQ(rig.record().diamonds, 0);

    // Spent again, the countdown brings the next round.
    EXPECT_EQ(rig.ask(c, Bytes{214, 33})[2], 1);
    rig.lobby->players().setValue(rig.player, key, "0,1000");
    const Bytes counting = rig.ask(c, Bytes{214, 32});
    ASSERT_GE(counting.size(), 3u);
    EXPECT_EQ(counting[counting.size() - 2], 0) << "still counting down";
    // One second past the round's 50. The diamonds are at 0 by now, so the new round can only come
    // from the countdown.
    rig.tick(51);
    const Bytes state = rig.ask(c, Bytes{214, 32});
    EXPECT_EQ(state[2], 1);
    EXPECT_EQ(state[state.size() - 2], 10);
}

TEST(Events, ATrialIsAnsweredForItsMachineWhileTheOfferLasts) {
    EventsRig rig({.trialGame = 300, .trialSeconds = 40});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    rig.tick(3);
    // Game 300 is 0x01, 0x2c in two bytes, and the 40 seconds follow in three.
    EXPECT_EQ(rig.next(c, Events::kTrialOffer), (Bytes{214, 11, 0x01, 0x2c, 0, 0, 40}));
    EXPECT_EQ(rig.ask(c, Bytes{214, 12, 43}), (Bytes{214, 12, 0, 0, 0x08, 0x0d})) << "another machine";
    // The request has one byte for the machine: 300 - 256 = 44. The 43 above differs by one and
    // gets message 2061, 0x08, 0x0d.
    EXPECT_EQ(rig.ask(c, Bytes{214, 12, 44}), (Bytes{214, 12, 1})) << "300's low byte";
    rig.tick(41);
    EXPECT_EQ(rig.ask(c, Bytes{214, 12, 44}), (Bytes{214, 12, 0, 0, 0x08, 0x0d})) << "over by the server's clock";
}

TEST(Events, APushWaitsForItsOwnMomentOnly) {
    EventsRig rig({.festival = 1, .freeSpinGame = 3, .trialGame = 5});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    auto p = rig.record();
    // Set after the sign-in, so the guide is the only thing that holds the festival back while the
    // rig's player counts as past it elsewhere.
    p.guide = server::store::Players::kGuideNotBegun;  // back in the guide
    rig.lobby->players().save(p);
    rig.inMachine = true;
    rig.tick(3);
    EXPECT_EQ(rig.next(c, Events::kTrialOffer).size(), 7u) << "the trial goes at once";
    EXPECT_TRUE(rig.next(c, Events::kFestival, false).empty()) << "not during the novice guide";
    rig.inMachine = false;
    rig.tick(1);
    // The guide is still not done here: the free spins wait for the machine alone and the festival
    // for the guide alone.
    EXPECT_FALSE(rig.next(c, Events::kFreeSpin).empty()) << "once out of the machine";
    p.guide = server::store::Players::kGuideFinished;
    // Saves the whole copy taken above, which holds only while nothing else changes the player's
    // record in between.
    rig.lobby->players().save(p);
    rig.tick(1);
    EXPECT_FALSE(announcedPrize(rig, c).empty()) << "once the guide is done, in the same session";
    rig.tick(1);
    EXPECT_TRUE(rig.next(c, Events::kTrialOffer, false).empty()) << "each push once";
}

TEST(Events, PracticeRefusalsAnswerEachRequestWithItsErrorReply) {
    EventsRig rig({.festival = 2,
                   .freeSpinGame = 3,
                   .trialGame = 5,
                   .freeSpinsSpent = true,
                   .refusals = Events::RefuseFestivalPrize | Events::RefuseFreeSpinEntry | Events::RefuseRenewal |
                               Events::RefuseTrial});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    // A balance to lose, so that the last check can tell a refused renewal from a charged one.
    rig.setDiamonds(50);
    rig.tick(3);
    // The real prize number, so the claim below is refused by the practice setting and not for a
    // wrong text. The festival is read first because `next` would drop it while looking for the
    // free spins.
    const std::string prize = announcedPrize(rig, c);
    ASSERT_FALSE(prize.empty());
    const Bytes spent = rig.next(c, Events::kFreeSpin);
    ASSERT_GE(spent.size(), 2u);
    EXPECT_EQ(spent[spent.size() - 2], 0) << "announced with its free spins used up";
    const int64_t coins = rig.record().coins;

    const std::pair<Bytes, Bytes> refused[] = {
        {withText({214, 2}, prize), {214, 2, 0}},
        {{214, 33}, {214, 33, 0, 0, 3, 0, 0x08, 0x0c}},  // 2060
        {{214, 31}, {214, 31, 0}},
        {{214, 12, 5}, {214, 12, 0, 0, 0x08, 0x0d}},  // 2061
    };
    for (const auto& [request, reply] : refused) EXPECT_EQ(rig.ask(c, request), reply) << int(request[1]);
    EXPECT_EQ(rig.record().coins, coins);
    EXPECT_EQ(rig.record().diamonds, 50) << "a refused renewal takes no diamonds";
}

TEST(Events, AFirstRoundAnnouncedSpentIsRenewedForDiamonds) {
    EventsRig rig({.freeSpinGame = 3, .freeSpins = 10, .renewalPrice = 5, .freeSpinsSpent = true});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    rig.tick(3);
    const Bytes spent = rig.next(c, Events::kFreeSpin);
    ASSERT_GE(spent.size(), 2u);
    EXPECT_EQ(spent[spent.size() - 2], 0);
    // The round was announced with none left, so there is no entry until it is renewed; the same
    // request is accepted at the end.
    EXPECT_EQ(rig.ask(c, Bytes{214, 33}), (Bytes{214, 33, 0, 0, 3, 0, 0x08, 0x0c})) << "nothing to enter for";
    rig.setDiamonds(5);
    const Bytes renewed = rig.ask(c, Bytes{214, 31});
    ASSERT_GE(renewed.size(), 3u);
    EXPECT_EQ(renewed[2], 1);
    EXPECT_EQ(renewed[renewed.size() - 2], 10);
    EXPECT_EQ(rig.ask(c, Bytes{214, 33}), (Bytes{214, 33, 1, 0, 3}));
}
