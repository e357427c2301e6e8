// The mailbox on the wire: the count and the posts on joining the mail service, lists that never repeat a mail
// within a login, claims credited before the reply and refused whole, and the practice mail with its new count.
#include <gtest/gtest.h>

#include <atomic>

#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/Mailbox.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"

using base::Bytes;
using frames::data;
using frames::join;
using server::lobby::LobbyService;
using server::lobby::Mailbox;

namespace {

constexpr int kMail = LobbyService::kMailService;
constexpr std::chrono::milliseconds kWait{15'000};
// A frame of this single byte comes back unchanged, which quiet() uses as a marker.
constexpr uint8_t kKeepAlive = 255;

// The number identifies the mail in a claim. Contents are pairs of type and amount, where type 1
// is coins and 2 is diamonds.
struct Mail {
    uint64_t number = 0;
    uint32_t message = 0;
    std::vector<std::pair<int, uint32_t>> contents;
    std::string sender;
    std::string param;
};

// Reads both the list reply and the posts push, since each has two leading bytes and then a count
// of mails. A mail is a 6-byte number, a 3-byte message, a counted run of type and 4-byte amount,
// 4 bytes of seconds to expiry and two strings.
std::vector<Mail> readMails(const Bytes& message) {
    base::ByteArray r(message);
    r.setPosition(2);
    const int n = r.readUnsignedByte();
    std::vector<Mail> mails;
    for (int i = 0; i < n; ++i) {
        Mail m;
        m.number = r.readULong(6);
        m.message = r.readUInt(3);
        const int k = r.readUnsignedByte();
        for (int j = 0; j < k; ++j) {
            // The type is read in its own statement because C++ does not fix the order in which
            // the arguments of one call are evaluated.
            const int type = r.readUnsignedByte();
            m.contents.emplace_back(type, r.readUInt(4));
        }
        // This read also moves past the four bytes, so it must stay even if the check goes.
        EXPECT_GT(r.readUInt(4), 0u) << "seconds to expiry";
        m.sender = r.readStringByLength();
        m.param = r.readStringByLength();
        mails.push_back(m);
    }
    EXPECT_EQ(r.position(), r.length()) << "nothing after the last mail";
    return mails;
}

// Each number becomes six bytes, highest first: 999,999 is 0, 0, 0, 0x0F, 0x42, 0x3F. No count is
// sent, so an empty list gives the bare {252, 5}.
Bytes claimOf(const std::vector<uint64_t>& numbers) {
    Bytes m{252, 5};
    for (uint64_t n : numbers)
        for (int shift = 40; shift >= 0; shift -= 8) m.push_back(static_cast<uint8_t>(n >> shift));
    return m;
}

struct MailRig {
    explicit MailRig(std::optional<int64_t> mailAfter = std::nullopt)
        : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })) {
        lobby->addTo(registry);
        lobby->handle(
            1,
            [this](server::lobby::Request& r) {
                base::ByteArray body = r.payload();
                // The login payload is {1, 0, n}; this skips to n, the index into ids.
                body.setPosition(2);
                const size_t n = static_cast<size_t>(body.readUnsignedByte());
                // Creates every player up to n, so signing in player 1 first also creates player
                // 0. A later login with the same n finds its id here and gets the same player
                // back.
                while (ids.size() <= n)
                    ids.push_back(r.lobby().players().create("3@m" + std::to_string(ids.size()), "Ann", now).id);
                // The session is signed in before the reply goes out, and the client joins the
                // services only after that reply.
                r.lobby().signIn(r.client().session(), ids[n]);
                r.reply(base::ByteArray(Bytes{1, 1, 1, 0, LobbyService::kLobbyNumber}));
            },
            LobbyService::Access::BeforeLogin);
        server::lobby::registerServices(*lobby);
        server::lobby::registerPlayerData(*lobby, server::lobby::ServiceList({25'003}));
        mailbox = server::lobby::registerMailbox(*lobby, mailAfter);
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    /// Signs the n-th player in on a new line and joins the mail service.
    std::unique_ptr<RawClient> signIn(uint8_t n) {
        auto c = std::make_unique<RawClient>(gateway->port());
        c->hello(kWait);
        c->send(join(25'000));
        c->send(data(25'000, 1, {1, 0, n}));
        c->receive(kWait);
        c->send(join(LobbyService::kLobbyService));
        c->send(join(kMail));
        // One counter serves the whole rig and restarts with each connection, so a test asks only
        // the client that signed in last.
        sent = 0;
        return c;
    }
    /// The next message of main 252 (others skipped); empty when none came in time.
    Bytes next(RawClient& c) {
        while (auto frame = c.receive(kWait))
            if (frame->size() >= 6 && (*frame)[0] == 30 && (*frame)[5] == Mailbox::kMain)
                return Bytes(frame->begin() + 5, frame->end());
        return {};
    }
    /// Whether nothing of main 252 came before a keep-alive's echo, which follows whatever was pushed before it.
    bool quiet(RawClient& c) {
        c.send({kKeepAlive});
        while (auto frame = c.receive(kWait)) {
            if (*frame == Bytes{kKeepAlive}) return true;
            if (frame->size() >= 6 && (*frame)[0] == 30 && (*frame)[5] == Mailbox::kMain) return false;
        }
        // A missing echo counts as a failure, not as quiet.
        return false;
    }
    Bytes ask(RawClient& c, const Bytes& payload) {
        c.send(data(kMail, ++sent, payload));
        return next(c);
    }
    // Takes the index given to signIn, not the player's id; at() throws for a player not yet
    // created.
    server::store::PlayerRecord record(size_t n) { return *lobby->players().find(ids.at(n)); }

    // Atomic because the test moves the time while the server's handlers may read it on the
    // gateway's thread.
    std::atomic<int64_t> now{1'700'000'000};
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<Mailbox> mailbox;
    std::unique_ptr<server::Gateway> gateway;
    std::vector<int64_t> ids;
    int sent = 0;
};

}  // namespace

TEST(Mailbox, JoiningTellsTheCountFirstThenThePostsAndAListNeverRepeatsAMailWithinALogin) {
    MailRig rig;
    auto c = rig.signIn(0);
    const size_t rewards = 6, posts = 3;
    // The count covers the six reward mails only; the three posts come in their own push.
    EXPECT_EQ(rig.next(*c), (Bytes{252, 0, 0, static_cast<uint8_t>(rewards)}));
    const Bytes postPush = rig.next(*c);
    ASSERT_GE(postPush.size(), 3u);
    EXPECT_EQ(postPush[1], Mailbox::kPosts);
    EXPECT_EQ(readMails(postPush).size(), posts);

    const auto first = readMails(rig.ask(*c, {252, 1}));
    ASSERT_EQ(first.size(), rewards);
    EXPECT_EQ(first[0].sender, "SYS");
    EXPECT_EQ(first[0].contents, (std::vector<std::pair<int, uint32_t>>{{1, 50'000}, {2, 20}}));
    EXPECT_EQ(first[1].sender, "900001") << "a friend's gift names the sender by id";
    EXPECT_EQ(first[4].message, Mailbox::kCustomerService);
    EXPECT_EQ(readMails(rig.ask(*c, {252, 1})).size(), 0u) << "a second list in the same login repeats nothing";

    // More than a page: a list carries twenty, the next one the rest.
    for (int i = 0; i < 25; ++i) rig.mailbox->send(rig.ids[0], Mailbox::practiceMail());
    EXPECT_EQ(readMails(rig.ask(*c, {252, 1})).size(), size_t(Mailbox::kListSize));
    // Twenty of the 25 new mails went out in the list before. The six from the first list stay
    // out, or this would be 11.
    EXPECT_EQ(readMails(rig.ask(*c, {252, 1})).size(), 5u);

    // A new login hears everything again, and no second welcome.
    auto again = rig.signIn(0);
    // Listing a mail does not claim it, so all 31 still count; a second welcome would raise the
    // number further.
    EXPECT_EQ(rig.next(*again), (Bytes{252, 0, 0, static_cast<uint8_t>(rewards + 25)}));
    rig.next(*again);
    EXPECT_EQ(readMails(rig.ask(*again, {252, 1})).size(), size_t(Mailbox::kListSize));
}

TEST(Mailbox, AClaimIsCreditedBeforeItsReplyAndRefusedWholeWhenOneNumberIsNotTheClaimantsUnclaimedMail) {
    MailRig rig;
    auto other = rig.signIn(1);
    rig.next(*other);
    rig.next(*other);
    // Read before player 0 signs in, because that restarts the shared message counter.
    const auto theirs = readMails(rig.ask(*other, {252, 1}));
    auto c = rig.signIn(0);
    rig.next(*c);
    rig.next(*c);
    const auto mine = readMails(rig.ask(*c, {252, 1}));
    ASSERT_EQ(mine.size(), 6u);
    const auto before = rig.record(0);

    struct Case {
        const char* why;
        Bytes claim;
    };
    // Two of these claims include mine[0], worth 50,000 coins, so a claim paid in part would show
    // in the balance check.
    const Case refused[] = {
        {"no number", {252, 5}},
        {"a number cut short", {252, 5, 0, 0, 1}},
        {"another player's mail", claimOf({mine[0].number, theirs[0].number})},
        {"no such mail", claimOf({999'999})},
        {"the same mail twice", claimOf({mine[0].number, mine[0].number})},
    };
    for (const Case& k : refused) {
        EXPECT_EQ(rig.ask(*c, k.claim), (Bytes{252, 5, 0, 0, 0, Mailbox::kErrorNoSuchMail})) << k.why;
        EXPECT_EQ(rig.record(0).coins, before.coins) << k.why << ": nothing credited";
    }

    // The welcome (50,000 coins, 20 diamonds) and the lotto mail (2 tickets) in one claim.
    EXPECT_EQ(rig.ask(*c, claimOf({mine[0].number, mine[5].number})), (Bytes{252, 5, 1}));
    // The refused claims left mine[0] unclaimed, since it can still be credited here.
    EXPECT_EQ(rig.record(0).coins, before.coins + 50'000);
    EXPECT_EQ(rig.record(0).diamonds, before.diamonds + 20);
    EXPECT_EQ(rig.lobby->players().value(rig.ids[0], server::lobby::PlayerData::kLottoTickets), "2");
    EXPECT_EQ(rig.mailbox->rewardCount(rig.ids[0]), 4);
    EXPECT_EQ(rig.ask(*c, claimOf({mine[0].number})), (Bytes{252, 5, 0, 0, 0, Mailbox::kErrorNoSuchMail}))
        << "claimed once only";

    // Expired mails are neither listed, counted nor claimed.
    rig.now += Mailbox::kLifetime;
    // The time has not moved since the mails were sent, so they are now exactly kLifetime old:
    // reaching the lifetime already counts as expired.
    EXPECT_EQ(rig.mailbox->rewardCount(rig.ids[0]), 0);
    // mine[1] was never claimed, so only its age can refuse it.
    EXPECT_EQ(rig.ask(*c, claimOf({mine[1].number})), (Bytes{252, 5, 0, 0, 0, Mailbox::kErrorNoSuchMail}));
}

TEST(Mailbox, ThePracticeMailArrivesWithANewCountAtItsTime) {
    MailRig rig(30);
    auto c = rig.signIn(0);
    rig.next(*c);
    rig.next(*c);
    // One second short of the 30 given to the rig; the next step of 1 reaches it exactly.
    rig.now += 29;
    // The test calls tick() itself, on the gateway's thread, so the mail depends on the rig's time
    // and not on real waiting.
    rig.gateway->run([&] { rig.mailbox->tick(); });
    EXPECT_TRUE(rig.quiet(*c)) << "not yet";
    rig.now += 1;
    rig.gateway->run([&] { rig.mailbox->tick(); });
    // The six welcome rewards and the practice mail make 7.
    EXPECT_EQ(rig.next(*c), (Bytes{252, 0, 0, 7}));
    const auto mails = readMails(rig.ask(*c, {252, 1}));
    ASSERT_EQ(mails.size(), 7u);
    // The newest mail stands last in the list.
    EXPECT_EQ(mails.back().contents, (std::vector<std::pair<int, uint32_t>>{{1, 25'000}, {2, 5}}));
}
