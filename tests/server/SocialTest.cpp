// Friends and chat on the wire, with the made-up players who answer: the login's lists, invitations both ways with
// their refusals, profiles, world and private lines with their verdicts, and what the cast does when its time comes.
#include <algorithm>
#include <atomic>

#include <gtest/gtest.h>

#include "RawClient.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"
#include "server/social/Cast.h"
#include "server/social/Chat.h"
#include "server/social/Friends.h"

using base::Bytes;
using server::lobby::LobbyService;
using server::social::Cast;
using server::social::Chat;
using server::social::Friends;

namespace {

// The service number goes out high byte first: 25'000 is 0x61A8, so join(25'000) gives {31, 0x61,
// 0xA8, 0, 0, 0, 60}.
Bytes join(int service) {
    return {31, uint8_t(service >> 8), uint8_t(service), 0, 0, 0, 60};
}
// Five bytes stand before the payload: 30, the service in two bytes and the send number in two,
// high byte first. The payload's main number is therefore byte 5 of the frame, which is where
// next() and quiet() look for it.
Bytes data(int service, int number, const Bytes& payload) {
    Bytes frame{30, uint8_t(service >> 8), uint8_t(service), uint8_t(number >> 8), uint8_t(number)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

constexpr int kLobby = LobbyService::kLobbyService;
constexpr int kSocial = LobbyService::kSocialService;
constexpr int kChat = LobbyService::kChatService;
// Bounds one receive, not a whole test: a loop that skips frames starts the wait anew for each of
// them.
constexpr std::chrono::milliseconds kWait{15'000};
constexpr uint8_t kKeepAlive = 255;
constexpr int64_t kStart = 1'700'000'000;

// Writes the string in the form that readStringByLength reads back. The profile request below uses
// the other form, writeS with false.
Bytes text(const std::string& s) {
    base::ByteArray m;
    m.writeS(s, true);
    return m.bytes();
}
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// One signed-in player on a raw line, with its own send numbers per service.
struct Player {
    explicit Player(int port) : line(port) {}
    // The count is raised before use, so the first message to a service carries 1, and each
    // service counts on its own. Rig::signIn writes its login frame straight to the line and
    // leaves this count untouched.
    void send(int service, const Bytes& payload) { line.send(data(service, ++numbers[service], payload)); }
    /// The next message of main number `main` (others, such as the route push, are skipped); empty when none came.
    Bytes next(uint8_t main) {
        // Frames passed over here are gone: a later next() for their main number will not find
        // them. A test that wants messages of two mains has to ask for them in the order they
        // arrive.
        while (auto frame = line.receive(kWait)) {
            // A frame needs the five header bytes and at least one payload byte before byte 5 may
            // be read.
            if (frame->size() < 6 || (*frame)[0] != 30) continue;
            // The header is cut off, so a result starts with its main number, then the sub, as in
            // {12, 11, 0}.
            if ((*frame)[5] == main) return Bytes(frame->begin() + 5, frame->end());
        }
        return {};
    }
    /// Reads everything that came so far, up to a keep-alive's echo.
    void drain() {
        // The echo marks the end of what the server had sent before it answered, so nothing older
        // can be mistaken for the answer to the test's next message.
        line.send({kKeepAlive});
        while (auto frame = line.receive(kWait))
            if (*frame == Bytes{kKeepAlive}) return;
    }
    /// Whether nothing of `main` arrives before a keep-alive's echo, which follows everything sent before it.
    bool quiet(uint8_t main) {
        // Frames read while looking for `main` are dropped, as in next(), so this belongs after
        // the messages a test still wants.
        line.send({kKeepAlive});
        while (auto frame = line.receive(kWait)) {
            if (*frame == Bytes{kKeepAlive}) return true;
            if (frame->size() >= 6 && (*frame)[0] == 30 && (*frame)[5] == main) return false;
        }
        // No echo within the wait counts as not quiet; a dead line must not pass for a silent one.
        return false;
    }
    RawClient line;
    // The last number used for each service. A service not yet written to reads as 0, which makes
    // its first message number 1.
    std::map<int, int> numbers;
    int64_t id = 0;
};

// A whole server in one process, on an in-memory store and with a time that moves only when tick()
// is called. `requestAfter` goes to the friends service and `chatAfter` to the chat; most tests
// leave both unset, and Rig(0) makes a cast member ask at the next tick.
struct Rig {
    // The store and `now` are declared above the lobby, so both exist when the lobby is built from
    // them and outlive it.
    explicit Rig(std::optional<int64_t> requestAfter = std::nullopt, std::optional<int64_t> chatAfter = std::nullopt)
        : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })) {
        // The registry is filled and the handlers are set before the gateway is made from that
        // registry below, so no client can reach a half-built lobby.
        lobby->addTo(registry);
        // A stand-in login: [1, 0, n] signs in as the n-th test player, made on first use.
        lobby->handle(
            1,
            [this](server::lobby::Request& r) {
                base::ByteArray body = r.payload();
                // Skips the main number and the sub, leaving n as the next byte.
                body.setPosition(2);
                const size_t n = static_cast<size_t>(body.readUnsignedByte());
                // Makes the players up to n in order, so ids[n] exists whatever number signs in
                // first. If n = 1 comes first, "3@p0" and "3@p1" are both created; a later sign-in
                // with 0 finds its player there.
                while (ids.size() <= n)
                    ids.push_back(
                        r.lobby()
                            .players()
                            .create("3@p" + std::to_string(ids.size()), "Player" + std::to_string(ids.size()), now)
                            .id);
                // The session is tied to the player before the reply goes out, so the client
                // cannot join the next services as a stranger after reading it.
                r.lobby().signIn(r.client().session(), ids[n]);
                r.reply(base::ByteArray(Bytes{1, 1, 1, 0, LobbyService::kLobbyNumber}));
            },
            LobbyService::Access::BeforeLogin);
        server::lobby::registerServices(*lobby);
        server::lobby::registerPlayerData(*lobby, server::lobby::ServiceList({25'003}));
        friends = server::social::registerFriends(*lobby, 11, requestAfter);
        // The two forbidden words take different paths: "idiot" is also refused inside a longer
        // word, while the one-letter "x" is refused only when it stands alone.
        chat = std::make_shared<Chat>(*lobby, std::vector<std::string>{"idiot", "x"}, 11, chatAfter);
        lobby->handle(Chat::kMain, [this](server::lobby::Request& r) { chat->handle(r); });
        lobby->onServiceJoined([this](const server::Client& c, int64_t player) { chat->joined(c, player); });
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    /// Signs the n-th player in and joins the lobby, social and chat services; the lists pushed on joining are left
    /// for the test to read.
    std::unique_ptr<Player> signIn(uint8_t n) {
        auto p = std::make_unique<Player>(gateway->port());
        if (p->line.hello(kWait).empty()) return nullptr;
        p->line.send(join(25'000));
        p->line.send(data(25'000, 1, {1, 0, n}));
        // Something must come back before the other services are joined, since they depend on the
        // login. Silence gives a null player, which a test has to check before using it.
        if (!p->line.receive(kWait)) return nullptr;
        p->line.send(join(kLobby));
        p->line.send(join(kSocial));
        p->line.send(join(kChat));
        // The two bytes are 25'000, the service the login went through, high byte first as in
        // join().
        p->line.send({32, 0x61, 0xA8});
        // at() throws when the login handler has not made the n-th player, where [] would read
        // past the end.
        p->id = ids.at(n);
        return p;
    }
    void tick(int64_t seconds) {
        // Time moves first, so both ticks already see what has fallen due. Only `now` moves: the
        // gateway's own manual clock stands still, and a long jump here does not make the lines
        // look silent.
        now += seconds;
        gateway->run([this] {
            friends->tick();
            chat->tick();
        });
    }

    // The lobby reads it through the lambda given to its constructor while the test thread changes
    // it, hence the atomic. It counts seconds.
    std::atomic<int64_t> now{kStart};
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<Friends> friends;
    std::shared_ptr<Chat> chat;
    std::unique_ptr<server::Gateway> gateway;
    std::vector<int64_t> ids;
};

// Built with Cast::writeRecord itself, so a comparison through it shows that the right record
// stands in the right place. The bytes are pinned separately, for Rosa, in the Cast test.
Bytes record(const server::social::CastMember& m) {
    base::ByteArray b;
    Cast::writeRecord(b, m);
    return b.bytes();
}

// The braces choose the lookup by number over the one by text. The result is dereferenced
// unchecked, so 900'001 has to stay in the cast.
const server::social::CastMember& rosa() {
    return *Cast::find(int64_t{900'001});
}

TEST(Cast, TwoMembersShareANicknameAndRecordsReadAsTheWireCarriesThem) {
    std::map<std::string, int> names;
    for (const auto& m : Cast::members()) ++names[m.nickname];
    // A nickname is no key: two members are called Mia, and only the id tells them apart.
    EXPECT_EQ(names["Mia"], 2);
    EXPECT_EQ(Cast::find(std::string_view("900003"))->nickname, "Mia");
    // The text must be the id exactly as written. A leading zero finds nobody, although it would
    // parse to the same number.
    EXPECT_EQ(Cast::find(std::string_view("0900003")), nullptr);
    EXPECT_EQ(Cast::find(std::string_view("100001")), nullptr);
    // Three strings, then four single bytes: head, frame, how long away and VIP, in the order in
    // which the profile test below reads them.
    EXPECT_EQ(record(rosa()), concat({text("900001"), text("1@900001"), text("Rosa"), {4, 1, 255, 3}}));
    // The same draw seats the same players; no one twice.
    const auto a = Cast::pick(42, 3);
    EXPECT_EQ(a, Cast::pick(42, 3));
    ASSERT_EQ(a.size(), 3u);
    EXPECT_NE(a[0], a[1]);
    for (const auto* m : a) EXPECT_TRUE(m->online);
}

TEST(Friends, AnInvitedMemberAcceptsLaterAndTheFriendStaysAfterTheNextLogin) {
    Rig rig;
    auto p = rig.signIn(0);
    ASSERT_TRUE(p);
    // Joining pushes the friend list, [12, 11, count], and then [12, 12, count]. Both are empty
    // for a new player, and both have to be read before any answer can be.
    EXPECT_EQ(p->next(12), (Bytes{12, 11, 0}));
    EXPECT_EQ(p->next(12), (Bytes{12, 12, 0})) << "the inviting list goes only when someone waits";
    p->send(kSocial, concat({{12, 2}, text("900001")}));
    EXPECT_EQ(p->next(12), concat({{12, 2, 1}, text("900001")}));
    EXPECT_EQ(rig.friends->relation(p->id, "900001"), Friends::Relation::Invited) << "stored before the answer";
    // Acceptance happens in a tick once kAcceptAfter seconds have passed; three more put the test
    // clearly beyond the limit.
    rig.tick(Friends::kAcceptAfter + 3);
    // The new friend arrives as a list of one in the same form as the login's list, so the client
    // needs only one reader for both.
    EXPECT_EQ(p->next(12), concat({{12, 11, 1}, record(rosa()), {1}}));
    EXPECT_EQ(rig.friends->friendsOf(p->id), std::vector<std::string>{"900001"});

    // A second sign-in as player 0 finds the existing id, so this list shows what was stored and
    // not what the first line was told.
    auto again = rig.signIn(0);
    EXPECT_EQ(again->next(12), concat({{12, 11, 1}, record(rosa()), {1}}));
}

TEST(Friends, RefusalsCarryTheirMessageAndChangeNothing) {
    Rig rig;
    auto p = rig.signIn(0);
    auto other = rig.signIn(1);
    // This invitation stays open during the whole test and is what makes the first case below a
    // repeated one.
    p->send(kSocial, concat({{12, 2}, text("900002")}));
    ASSERT_EQ(p->next(12), (Bytes{12, 11, 0}));
    // The second login list; left unread, it would be taken for the answer.
    p->next(12);
    p->next(12);  // the invitation's answer
    // A refusal is [12, sub, 0] and the code in three bytes, high byte first: a code of 70'000
    // would end in 1, 17, 112.
    const auto refusal = [](uint8_t sub, int code) {
        return Bytes{12, sub, 0, uint8_t(code >> 16), uint8_t(code >> 8), uint8_t(code)};
    };
    struct Case {
        Bytes request;
        Bytes answer;
    };
    // In order: someone already invited, an unknown id, the player's own id, a string of SQL, and
    // two acceptances of people who never asked, one from the cast and one a real player. The own
    // id gets the same code as an unknown one.
    const Case cases[] = {
        {concat({{12, 2}, text("900002")}), refusal(2, Friends::kErrorAlreadyRelated)},
        {concat({{12, 2}, text("123")}), refusal(2, Friends::kErrorNoSuchPlayer)},
        {concat({{12, 2}, text(std::to_string(p->id))}), refusal(2, Friends::kErrorNoSuchPlayer)},
        {concat({{12, 2}, text("' OR 1=1 --")}), refusal(2, Friends::kErrorNoSuchPlayer)},
        {concat({{12, 1}, text("900003")}), refusal(1, Friends::kErrorNotInvited)},
        {concat({{12, 1}, text(std::to_string(other->id))}), refusal(1, Friends::kErrorNotInvited)},
    };
    for (const Case& c : cases) {
        p->send(kSocial, c.request);
        EXPECT_EQ(p->next(12), c.answer);
    }
    EXPECT_TRUE(rig.friends->friendsOf(p->id).empty());
    EXPECT_FALSE(rig.friends->relation(p->id, "900003"));

    // A full friend list refuses the next invitation.
    for (int i = 0; i < Friends::kMaxFriends; ++i)
        rig.store.execute("INSERT INTO social_relations (player, other, relation, since) VALUES (?, ?, 0, 0)",
                          {p->id, "7" + std::to_string(i)});
    // The rows above go straight into the table, with the others "70", "71" and so on, so that
    // each is distinct. 900004 has no relation yet, which leaves the full list as the only ground
    // for refusal.
    p->send(kSocial, concat({{12, 2}, text("900004")}));
    EXPECT_EQ(p->next(12), refusal(2, Friends::kErrorFriendsFull));
}

TEST(Friends, AMemberAsksAndThePlayerAcceptsThenRemoves) {
    // With a delay of 0 a member's request is due at the first tick.
    Rig rig(0);
    auto p = rig.signIn(0);
    p->next(12);
    p->next(12);
    rig.tick(1);
    const Bytes asked = p->next(12);
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(Bytes(asked.begin(), asked.begin() + 3), (Bytes{12, 13, 1}));
    base::ByteArray read(asked);
    read.setPosition(3);
    // Which member asks is not fixed by the test, so the id is read from the message and used from
    // here on.
    const std::string asker = read.readStringByLength();
    ASSERT_TRUE(Cast::find(asker));
    EXPECT_EQ(rig.friends->relation(p->id, asker), Friends::Relation::BeInvited);

    p->send(kSocial, concat({{12, 1}, text(asker)}));
    // An acceptance is answered with the result, the id and one more byte, 1, while the answer to
    // an invitation ends with the id.
    EXPECT_EQ(p->next(12), concat({{12, 1, 1}, text(asker), {1}}));
    EXPECT_EQ(rig.friends->relation(p->id, asker), Friends::Relation::Friend);
    p->send(kSocial, concat({{12, 3}, text(asker)}));
    EXPECT_EQ(p->next(12), concat({{12, 3}, text(asker)})) << "a removal's answer has no result byte";
    EXPECT_FALSE(rig.friends->relation(p->id, asker));

    auto again = rig.signIn(0);
    EXPECT_EQ(again->next(12), (Bytes{12, 11, 0}));
    EXPECT_EQ(again->next(12), (Bytes{12, 12, 0}));
    // Checked after the two lists were read, because a third list of main 12 would follow them.
    EXPECT_TRUE(again->quiet(12)) << "nobody waits for an answer, so no inviting list";
}

TEST(Friends, TwoRealPlayersInviteAcceptAndRemoveEachOther) {
    Rig rig;
    auto a = rig.signIn(0);
    auto b = rig.signIn(1);
    for (auto* p : {a.get(), b.get()}) {
        p->next(12);
        p->next(12);
    }
    a->send(kSocial, concat({{12, 2}, text(std::to_string(b->id))}));
    EXPECT_EQ(a->next(12), concat({{12, 2, 1}, text(std::to_string(b->id))}));
    // Between real players the request is pushed at once; no tick is needed as it is with the
    // cast.
    const Bytes told = b->next(12);
    ASSERT_GE(told.size(), 3u);
    EXPECT_EQ(Bytes(told.begin(), told.begin() + 3), (Bytes{12, 13, 1}));
    b->send(kSocial, concat({{12, 1}, text(std::to_string(a->id))}));
    EXPECT_EQ(b->next(12), concat({{12, 1, 1}, text(std::to_string(a->id)), {1}}));
    // The inviter learns of the acceptance through a friend list of one, just as when a cast
    // member accepts.
    const Bytes accepted = a->next(12);
    ASSERT_GE(accepted.size(), 3u);
    EXPECT_EQ(Bytes(accepted.begin(), accepted.begin() + 3), (Bytes{12, 11, 1}));
    EXPECT_EQ(rig.friends->relation(a->id, std::to_string(b->id)), Friends::Relation::Friend);

    a->send(kSocial, concat({{12, 3}, text(std::to_string(b->id))}));
    a->next(12);
    // The one who is removed gets sub 4 with the remover's id, while the remover's own answer
    // keeps sub 3.
    EXPECT_EQ(b->next(12), concat({{12, 4}, text(std::to_string(a->id))}));
    // One removal ends the relation on both sides; this looks from the side that did not ask for
    // it.
    EXPECT_FALSE(rig.friends->relation(b->id, std::to_string(a->id)));
}

TEST(Friends, ProfilesAndSuggestionsAreAnsweredAndTheOwnHistoryFollowsTheSpins) {
    Rig rig;
    auto p = rig.signIn(0);
    p->next(12);
    p->next(12);
    // Here the id is written without the leading length that text() gives it.
    const auto raw = [](const std::string& id) {
        base::ByteArray m(Bytes{12, 15});
        m.writeS(id, false);
        return m.bytes();
    };
    p->send(kSocial, raw("900006"));
    const Bytes profile = p->next(12);
    const auto& member = *Cast::find(int64_t{900'006});
    // The leading 3 are the main number, the sub and the count of records; the record itself
    // varies in length with its strings.
    const size_t expected = 3 + record(member).size() + 18 + 53 + 3;
    ASSERT_EQ(profile.size(), expected) << "record, base numbers, the 53-byte history and the likes";
    EXPECT_EQ(Bytes(profile.begin() + 3, profile.begin() + 3 + record(member).size()), record(member));
    base::ByteArray read(profile);
    read.setPosition(static_cast<int>(3 + record(member).size()));
    // The base numbers begin right behind the record, the level first in two bytes.
    EXPECT_EQ(read.readUInt(2), uint32_t(member.level));
    // An id no player has still gets one record, of that id, long away, every figure 0.
    p->send(kSocial, raw("nobody"));
    base::ByteArray none(p->next(12));
    none.setPosition(2);
    ASSERT_EQ(none.readUnsignedByte(), 1);
    EXPECT_EQ(none.readStringByLength(), "nobody");
    EXPECT_EQ(none.readStringByLength(), "");
    EXPECT_EQ(none.readStringByLength(), "");
    EXPECT_EQ(none.readUInt(2), 0u) << "head and frame";
    EXPECT_EQ(none.readUnsignedByte(), 31) << "long away";
    EXPECT_EQ(none.readUnsignedByte(), 0) << "VIP";
    // 74 bytes are left after the VIP byte, the same tail as in a real profile, so a reader need
    // not treat an unknown id differently.
    EXPECT_EQ(none.length() - none.position(), 18 + 53 + 3) << "the figures, the history and the likes";
    EXPECT_TRUE(
        std::all_of(none.bytes().begin() + none.position(), none.bytes().end(), [](uint8_t b) { return b == 0; }));
    // The suggestions come back under their own sub, eight of the nine members online at the most.
    p->send(kSocial, {12, 10});
    const Bytes suggested = p->next(12);
    ASSERT_GE(suggested.size(), 3u);
    EXPECT_EQ(suggested[1], 10);
    EXPECT_EQ(suggested[2], Friends::kSuggestionsShown);

    // Two spins of 100 on machines 5 and 3, of which only the first wins. The totals below follow:
    // 2 games, 200 bet and 4'000 won.
    rig.friends->recordSpin(p->id, 5, 100, 4'000, false);
    rig.friends->recordSpin(p->id, 3, 100, 0, false);
    p->send(kSocial, {12, 16});
    base::ByteArray history(p->next(12));
    // The own history has neither an id nor a count in front: 2 bytes of main and sub, then the
    // 53.
    ASSERT_EQ(history.length(), 2 + 53);
    history.setPosition(2);
    EXPECT_EQ(history.readULong(6), 2u) << "games";
    EXPECT_EQ(history.readULong(6), 200u) << "bet";
    EXPECT_EQ(history.readULong(6), 4'000u) << "win";
    EXPECT_EQ(history.readUInt(4), 4'000u) << "best coin win";
    history.setPosition(2 + 26 + 9);
    // Machine 3 was played last but won nothing, so 5 stays.
    EXPECT_EQ(history.readUInt(2), 5u) << "the machine won most in";
    EXPECT_EQ(history.readUInt(4), 4'000u);
}

// A private line differs in two ways: its second byte is 3, and the partner's id stands between
// that byte and the 3 before the text.
Bytes worldSend(const std::string& s) {
    return concat({{242, 4, 3}, text(s)});
}

TEST(Chat, AWorldLineIsJudgedOnceThenReachesEveryoneItsWriterIncluded) {
    Rig rig;
    auto a = rig.signIn(0);
    auto b = rig.signIn(1);
    // The world channel as it stood: the cast's earlier talk.
    const Bytes first = a->next(242);
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(Bytes(first.begin(), first.begin() + 3), (Bytes{242, 4, 2}));
    // Both lines still hold pushes from joining. Without this, next(242) would return the cast's
    // talk instead of the verdict or the new line.
    a->drain();
    b->drain();

    a->send(kChat, worldSend("hello all"));
    // The verdict comes ahead of the line's own echo, so the writer reads main 242 twice and the
    // other player once.
    EXPECT_EQ(a->next(242), (Bytes{242, 4, 1}));
    const int64_t now = rig.now;
    const auto expectLine = [&](const Bytes& got) {
        base::ByteArray m;
        Cast::writeRecord(m, *rig.lobby->players().find(a->id), true);
        EXPECT_EQ(got, Chat::line(4, m, 3, "hello all", now).bytes());
        base::ByteArray read(got);
        // The time is the last six bytes of a line.
        read.setPosition(static_cast<int>(got.size()) - 6);
        // 28'800 seconds are eight hours: a line written at 1'700'000'000 carries 1'700'028'800.
        EXPECT_EQ(int64_t(read.readULong(6)), now + 28'800) << "the servers' clock";
    };
    expectLine(a->next(242));
    expectLine(b->next(242));
}

TEST(Chat, APrivateLineGoesToItsPartnerOnlyAndAMemberAnswers) {
    Rig rig;
    auto a = rig.signIn(0);
    auto b = rig.signIn(1);
    a->drain();
    b->drain();
    a->send(kChat, concat({{242, 3}, text(std::to_string(b->id)), {3}, text("psst")}));
    EXPECT_EQ(a->next(242), (Bytes{242, 3, 1}));
    const Bytes got = b->next(242);
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 3), (Bytes{242, 3, 2}));
    EXPECT_TRUE(a->quiet(242)) << "a private line never comes back to its writer";

    // The line to the other player was accepted a moment ago; without the gap this one would be
    // refused as too fast.
    rig.tick(Chat::kMinGap);
    a->send(kChat, concat({{242, 3}, text("900002"), {3}, text("hi Kenji")}));
    EXPECT_EQ(a->next(242), (Bytes{242, 3, 1}));
    rig.tick(Chat::kAnswerAfter);
    const Bytes answer = a->next(242);
    ASSERT_GE(answer.size(), 3u);
    base::ByteArray read(answer);
    read.setPosition(3);
    // The string behind the first three bytes names the speaker, so the answer is filed under the
    // partner who was written to.
    EXPECT_EQ(read.readStringByLength(), "900002") << "Kenji answers";
}

TEST(Chat, RefusalsComeInOrderWithTheirCodes) {
    Rig rig;
    auto a = rig.signIn(0);
    a->drain();
    const auto code = [](int c) { return Bytes{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)}; };
    // These seven are sent within one second of test time. The last is still accepted, so refused
    // lines do not start the gap between lines. Upper case does not hide a forbidden word.
    a->send(kChat, worldSend("you IDIOTS"));
    a->send(kChat, worldSend("   "));
    a->send(kChat, concat({{242, 3}, text("555"), {3}, text("hi")}));
    a->send(kChat, concat({{242, 3}, text(std::to_string(a->id)), {3}, text("me")}));
    a->send(kChat, worldSend(std::string(Chat::kMaxLength + 1, 'a')));
    a->send(kChat, worldSend("a x b"));
    a->send(kChat, worldSend("xylophone"));
    EXPECT_EQ(a->next(242), concat({{242, 4, 0}, code(Chat::kRefusedText)})) << "a word inside a longer one";
    EXPECT_EQ(a->next(242), concat({{242, 4, 0}, code(Chat::kRefusedText)})) << "blank";
    EXPECT_EQ(a->next(242), concat({{242, 3, 0}, code(Chat::kRefusedText)})) << "unknown partner";
    EXPECT_EQ(a->next(242), concat({{242, 3, 0}, code(Chat::kRefusedText)})) << "the writer itself";
    EXPECT_EQ(a->next(242), concat({{242, 4, 0}, code(Chat::kRefusedText)})) << "too long";
    EXPECT_EQ(a->next(242), concat({{242, 4, 0}, code(Chat::kRefusedText)})) << "a one-letter word alone";
    EXPECT_EQ(a->next(242), (Bytes{242, 4, 1})) << "a one-letter word inside another is no word";
    a->next(242);  // its echo

    // Same second as the accepted "xylophone", so it is too soon; the verdict adds the gap in one
    // byte behind the code.
    a->send(kChat, worldSend("again"));
    EXPECT_EQ(a->next(242), concat({{242, 4, 0}, code(Chat::kTooFast), {uint8_t(Chat::kMinGap)}}));
    // The third refused word within the window silences the writer, and the silence is kept.
    rig.tick(Chat::kMinGap);
    // "you IDIOTS" and "a x b" were the first two refused words. The blank, misaddressed and
    // overlong lines did not count, or the silence would have begun before "xylophone".
    a->send(kChat, worldSend("idiot"));
    // The line that brings on the silence still gets the ordinary refusal; only the next one is
    // answered with kSilenced.
    EXPECT_EQ(a->next(242), concat({{242, 4, 0}, code(Chat::kRefusedText)}));
    const int64_t until = rig.now + Chat::kSilence;
    // Kept as text among the player's stored values, in the lobby's time.
    EXPECT_EQ(rig.lobby->players().value(a->id, "chat_silenced_until"), std::to_string(until));
    a->send(kChat, worldSend("sorry"));
    base::ByteArray date;
    // On the wire the end of the silence is given in the servers' clock, so the lead is added here
    // but not in the stored value.
    server::social::writeUnsigned(date, static_cast<uint64_t>(until + Chat::kServerClockAhead), 6);
    EXPECT_EQ(a->next(242), concat({{242, 4, 0}, code(Chat::kSilenced), date.bytes()}));
}

TEST(Chat, UnicodeBlanksAndAWriterWithoutARecordStillGetTheirOneVerdict) {
    Rig rig;
    auto a = rig.signIn(0);
    a->drain();
    const Bytes refused = concat({{242, 4, 0}, {0, 0, uint8_t(Chat::kRefusedText)}});
    // An ideographic space, a no-break space with a newline, a tab with two other Unicode spaces,
    // and a line separator. In UTF-8 each of the Unicode ones takes several bytes, so a test byte
    // by byte for ASCII blanks would miss them.
    for (const char* blank : {"\u3000", "\u00a0 \n", "\t\u2003\u202f", "\u2028"}) {
        a->send(kChat, worldSend(blank));
        EXPECT_EQ(a->next(242), refused) << "blank: " << blank;
    }
    a->send(kChat, worldSend("a\u3000b"));
    EXPECT_EQ(a->next(242), (Bytes{242, 4, 1})) << "a word between blanks";
    a->drain();
    // The writer's own record is gone: the line is refused, not left without an answer.
    rig.tick(Chat::kMinGap);
    // The line stays signed in while its player's row disappears, so the chat has no record to put
    // in front of the text.
    rig.store.execute("DELETE FROM players WHERE id = ?", {a->id});
    a->send(kChat, worldSend("anyone?"));
    EXPECT_EQ(a->next(242), refused);
}

}  // namespace
