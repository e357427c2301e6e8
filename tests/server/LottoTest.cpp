// The lotto on the wire: a ticket draw paid from the player's tickets and an again draw from the diamonds, each
// drawing six distinct numbers from 0 to 99 and paying the fixed prize of its matches, credited before the reply;
// the again draw offered once, after a ticket draw that matched nothing; the refusals and the practice settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>

#include "LobbyRig.h"
#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/Lotto.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"

using base::Bytes;
using frames::data;
using server::lobby::LobbyService;
using server::lobby::Lotto;
using server::lobby::PlayerData;

namespace {

// Given to each receive that expects a frame; a request that should stay unanswered gets 300 ms in
// ask() instead.
constexpr std::chrono::milliseconds kWait{15'000};

struct LottoRig {
    explicit LottoRig(Lotto::Practice practice = {})
        : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })) {
        lobby->addTo(registry);
        frames::handleStandInLogin(*lobby, player, "3@l");
        server::lobby::registerServices(*lobby);
        server::lobby::registerLotto(*lobby, 11, practice);
        // Created last, once the login, the services and the lotto are registered; the tests then
        // connect to the port it reports.
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    void signIn(RawClient& c) { frames::logIntoLobby(c, kWait); }
    /// The next [251, 2] reply to `payload`, or nothing within a short wait when `expectReply` is false.
    Bytes ask(RawClient& c, const Bytes& payload, bool expectReply = true) {
        c.send(data(LobbyService::kLobbyService, ++sent, payload));
        const auto wait = expectReply ? kWait : std::chrono::milliseconds(300);
        // Frames other than a [251, 2] message are skipped, so a push in between does not upset a
        // test. The five bytes before the payload are cut off, and callers compare from the 251
        // on. The wait applies to each receive, not to the whole loop.
        while (auto frame = c.receive(wait))
            if (frame->size() >= 7 && (*frame)[0] == 30 && (*frame)[5] == 251 && (*frame)[6] == 2)
                return Bytes(frame->begin() + 5, frame->end());
        return {};
    }
    void set(int64_t tickets, int64_t diamonds) {
        lobby->players().setValue(player, PlayerData::kLottoTickets, std::to_string(tickets));
        auto p = *lobby->players().find(player);
        // p is a copy of the record, so the new diamonds count only once save() has written it
        // back.
        p.diamonds = diamonds;
        lobby->players().save(p);
    }
    std::string tickets() { return lobby->players().value(player, PlayerData::kLottoTickets); }
    server::store::PlayerRecord record() { return *lobby->players().find(player); }

    std::atomic<int64_t> now{1'000'000};
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    // Members are destroyed in reverse order, so the gateway goes before the lobby, registry,
    // store and clock it was built on.
    std::unique_ptr<server::Gateway> gateway;
    int64_t player = 0;
    int sent = 0;
};

/// A draw reply read back: coins, ticket, the previous ticket (again draws), drawn numbers and the again cost.
struct Draw {
    uint32_t coins = 0;
    std::vector<int> ticket, previous, drawn;
    uint32_t cost = 0;
};
// Fits granted replies only: four leading bytes (251, 2, the kind of draw, 1), coins in 4 bytes,
// the ticket in 6, for kind 2 the previous ticket in 6, the drawn numbers in 6 and the cost in 3.
// That makes 23 bytes for a ticket draw and 29 for an again draw, the sizes the tests check before
// reading.
Draw read(const Bytes& reply) {
    base::ByteArray r(reply);
    r.setPosition(4);
    Draw d;
    d.coins = r.readUInt(4);
    for (int i = 0; i < 6; ++i) d.ticket.push_back(r.readUnsignedByte());
    if (reply[2] == 2)
        for (int i = 0; i < 6; ++i) d.previous.push_back(r.readUnsignedByte());
    for (int i = 0; i < 6; ++i) d.drawn.push_back(r.readUnsignedByte());
    d.cost = r.readUInt(3);
    return d;
}

// A repeated number shrinks the set below six. The size checks come first, so rbegin(), the
// largest number, is never taken from an empty set.
bool sixDistinctUpTo99(const std::vector<int>& numbers) {
    const std::set<int> distinct(numbers.begin(), numbers.end());
    return numbers.size() == 6 && distinct.size() == 6 && *distinct.rbegin() <= 99;
}

// Order does not matter: ticket 1 to 6 against drawn 5 to 10 gives 2. With six distinct numbers on
// both sides the result is 0 to 6, which the tests use as the index into kPrizes.
int matched(const Draw& d) {
    return static_cast<int>(std::ranges::count_if(d.drawn, [&](int n) { return std::ranges::count(d.ticket, n) > 0; }));
}

}  // namespace

TEST(Lotto, ATicketDrawPaysItsMatchesFromTheFixedTableBeforeItsReply) {
    LottoRig rig;
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    rig.set(0, 0);
    // A refusal repeats the three request bytes, then has a 0 and a 3-byte code, here 34.
    EXPECT_EQ(rig.ask(c, {251, 2, 1}), (Bytes{251, 2, 1, 0, 0, 0, 34})) << "no ticket";

    rig.set(40, 0);
    int64_t coins = rig.record().coins;
    std::set<int> matchCounts;
    for (int draw = 0; draw < 40; ++draw) {
        const Bytes reply = rig.ask(c, {251, 2, 1});
        ASSERT_GE(reply.size(), 23u);
        ASSERT_EQ(reply[3], 1);
        const Draw d = read(reply);
        EXPECT_TRUE(sixDistinctUpTo99(d.ticket));
        EXPECT_TRUE(sixDistinctUpTo99(d.drawn));
        EXPECT_EQ(d.coins, Lotto::kPrizes[matched(d)]);
        EXPECT_EQ(d.cost, Lotto::kAgainCost);
        // The total is kept over all draws, so a prize missed or paid twice also shows in every
        // later comparison.
        coins += d.coins;
        EXPECT_EQ(rig.record().coins, coins) << "credited before the reply";
        matchCounts.insert(matched(d));
    }
    EXPECT_EQ(rig.tickets(), "0");
    // With evenly spread numbers a draw misses about 68% of the time and matches once about 28%,
    // so forty draws are ample for both.
    EXPECT_TRUE(matchCounts.contains(0) && matchCounts.contains(1)) << "forty draws see misses and single matches";
}

TEST(Lotto, TheAgainDrawIsOfferedOnceAfterATicketDrawWithoutAMatch) {
    LottoRig rig({.matches = 0});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    // Nine diamonds are one short of the cost. The second ticket stays unused, so no refusal below
    // comes from running out of tickets.
    rig.set(2, 9);
    EXPECT_EQ(rig.ask(c, {251, 2, 2}), (Bytes{251, 2, 2, 0, 0, 0x04, 0x00})) << "no ticket draw before";
    const Draw first = read(rig.ask(c, {251, 2, 1}));
    EXPECT_EQ(matched(first), 0);
    EXPECT_EQ(first.coins, 0u);
    // This refusal leaves the offer open: the same request succeeds below once there are 10
    // diamonds.
    EXPECT_EQ(rig.ask(c, {251, 2, 2}), (Bytes{251, 2, 2, 0, 0, 0, 30})) << "9 diamonds for a cost of 10";
    EXPECT_EQ(rig.record().diamonds, 9);

    // One of the two tickets is spent, so this call changes only the diamonds.
    rig.set(1, 10);
    const int64_t coins = rig.record().coins;
    const Bytes reply = rig.ask(c, {251, 2, 2});
    ASSERT_GE(reply.size(), 29u);
    const Draw again = read(reply);
    EXPECT_EQ(again.ticket, first.ticket) << "one more draw of the same ticket";
    EXPECT_EQ(again.previous, first.ticket);
    EXPECT_TRUE(sixDistinctUpTo99(again.drawn));
    EXPECT_EQ(again.coins, Lotto::kPrizes[matched(again)]);
    EXPECT_EQ(rig.record().coins, coins + again.coins);
    EXPECT_EQ(rig.record().diamonds, 0) << "diamonds equal to the cost";
    // The diamonds are at 0 by now, yet the code is 0x0400 and not 30: a missing offer is reported
    // ahead of missing diamonds.
    EXPECT_EQ(rig.ask(c, {251, 2, 2}), (Bytes{251, 2, 2, 0, 0, 0x04, 0x00})) << "offered once";

    // Closing the lotto after a miss forgets the offer.
    rig.set(1, 50);
    rig.ask(c, {251, 2, 1});
    rig.ask(c, {251, 2, 0}, false);
    EXPECT_EQ(rig.ask(c, {251, 2, 2}), (Bytes{251, 2, 2, 0, 0, 0x04, 0x00}));
    EXPECT_EQ(rig.record().diamonds, 50);
}

TEST(Lotto, PracticeMatchesAndTicketsComeOnDemand) {
    LottoRig rig({.matches = 6, .tickets = 3});
    RawClient c(rig.gateway->port());
    rig.signIn(c);
    // The top-up happens on joining the lobby; a message after it proves the join was handled.
    rig.ask(c, {251, 2, 0}, false);
    EXPECT_EQ(rig.tickets(), "3");
    const int64_t coins = rig.record().coins;
    const Draw d = read(rig.ask(c, {251, 2, 1}));
    EXPECT_EQ(matched(d), 6);
    EXPECT_EQ(d.coins, 100'000'000u);
    EXPECT_EQ(rig.record().coins, coins + 100'000'000);
    EXPECT_EQ(rig.ask(c, {251, 2, 2}), (Bytes{251, 2, 2, 0, 0, 0x04, 0x00})) << "no again draw after a win";
}
