// The daily pairing on the wire: the day's state, the profile and its refusals, the switch and the condition, the
// made-up partner with its answers, the player's answers and the match, the history and the turn of a pairing day.
#include <atomic>

#include <gtest/gtest.h>

#include "RawClient.h"
#include "base/protocol/PairingMessages.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"
#include "server/social/Cast.h"
#include "server/social/Pairing.h"

using base::Bytes;
using server::lobby::LobbyService;
using server::social::Pairing;

namespace {

constexpr int kSocial = LobbyService::kSocialService;
constexpr std::chrono::milliseconds kWait{15'000};
constexpr uint8_t kKeepAlive = 255;
// The start is an exact multiple of kDaySeconds (600 × 2,945,376), so the clock begins at the turn
// of a pairing day and the tests can count seconds from there.
constexpr int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC
constexpr int64_t kDaySeconds = 600;
// The second column is 1 for the retired row. Five questions are asked a day, so the six live rows
// are enough without it. Each row has three options, so answers run from 1 to 3.
constexpr const char* kBank =
    "1\t0\tQ1\ta\tb\tc\n2\t0\tQ2\ta\tb\tc\n3\t0\tQ3\ta\tb\tc\n4\t0\tQ4\ta\tb\tc\n5\t0\tQ5\ta\tb\tc\n"
    "6\t0\tQ6\ta\tb\tc\n7\t1\tRetired\ta\tb\tc\n";

Bytes join(int service) {
    return {31, uint8_t(service >> 8), uint8_t(service), 0, 0, 0, 60};
}
Bytes data(int service, int number, const Bytes& payload) {
    Bytes frame{30, uint8_t(service >> 8), uint8_t(service), uint8_t(number >> 8), uint8_t(number)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}
Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}
Bytes counted(const std::string& s) {
    base::ByteArray m;
    m.writeS(s, true);
    return m.bytes();
}
// No length goes in front: ids and answer lists stand last in their messages here, so the end of
// the frame ends the text.
Bytes raw(const std::string& s) {
    base::ByteArray m;
    m.writeS(s, false);
    return m.bytes();
}
// The birthday is one decimal number of year, month and day, sent in four bytes with the high one
// first: 19'990'704 is 4 July 1999.
Bytes profile(uint8_t sex, uint32_t birthday, uint8_t star, const std::string& area = "Lisbon") {
    return concat({{19, 1, sex, uint8_t(birthday >> 24), uint8_t(birthday >> 16), uint8_t(birthday >> 8),
                    uint8_t(birthday), star},
                   counted(area),
                   counted("Hi")});
}
Bytes refusal(uint8_t sub, int code) {
    return {19, sub, 0, uint8_t(code >> 16), uint8_t(code >> 8), uint8_t(code)};
}

// A client whose messages all go to the social service under a rising number. Its read helpers
// throw away what they are not looking for, so a push that a test cares about must be read before
// the next ask.
struct Player {
    explicit Player(int port) : line(port) {}
    void send(const Bytes& payload) { line.send(data(kSocial, ++number, payload)); }
    Bytes next(uint8_t main) {
        while (auto frame = line.receive(kWait)) {
            if (frame->size() < 6 || (*frame)[0] != 30) continue;
            if ((*frame)[5] == main) return Bytes(frame->begin() + 5, frame->end());
        }
        return {};
    }
    /// Sends and reads the answer of the same sub.
    Bytes ask(const Bytes& payload) {
        send(payload);
        while (true) {
            Bytes m = next(19);
            if (m.empty() || m[1] == payload[1]) return m;
        }
    }
    // Shows silence without waiting out kWait: the keep-alive's echo comes behind what was sent
    // before it, so a message of this main would be met first. No echo at all also gives false, so
    // a dead line does not pass for a quiet one.
    bool quiet(uint8_t main) {
        line.send({kKeepAlive});
        while (auto frame = line.receive(kWait)) {
            if (*frame == Bytes{kKeepAlive}) return true;
            if (frame->size() >= 6 && (*frame)[0] == 30 && (*frame)[5] == main) return false;
        }
        return false;
    }
    RawClient line;
    int number = 0;
    int64_t id = 0;
};

struct Rig {
    Rig() : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })) {
        lobby->addTo(registry);
        lobby->handle(
            1,
            [this](server::lobby::Request& r) {
                // The player is made at the first login and reused after it, so a second signIn is
                // the same player coming back, with the profile and pairings already stored.
                if (ids.empty()) ids.push_back(r.lobby().players().create("3@p0", "Player0", now).id);
                r.lobby().signIn(r.client().session(), ids[0]);
                r.reply(base::ByteArray(Bytes{1, 1, 1, 0, LobbyService::kLobbyNumber}));
            },
            LobbyService::Access::BeforeLogin);
        server::lobby::registerServices(*lobby);
        server::lobby::registerPlayerData(*lobby, server::lobby::ServiceList({25'003}));
        pairing = server::social::registerPairing(*lobby, kBank, 5, kDaySeconds);
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{0, 3, &clock}, registry);
    }
    std::unique_ptr<Player> signIn() {
        auto p = std::make_unique<Player>(gateway->port());
        if (p->line.hello(kWait).empty()) return nullptr;
        p->line.send(join(25'000));
        p->line.send(data(25'000, 1, {1, 0, 0}));
        // The login handler fills ids, so its answer is awaited before ids.at(0) is read below.
        if (!p->line.receive(kWait)) return nullptr;
        p->line.send(join(LobbyService::kLobbyService));
        p->line.send(join(kSocial));
        p->id = ids.at(0);
        return p;
    }
    void tick(int64_t seconds) {
        now += seconds;
        gateway->run([this] { pairing->tick(); });
    }
    std::atomic<int64_t> now{kStart};
    base::ManualClock clock;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    // The constructor's initialiser list builds this from store and a callback that reads now, so
    // both must stay declared above it.
    std::shared_ptr<LobbyService> lobby;
    std::shared_ptr<Pairing> pairing;
    std::unique_ptr<server::Gateway> gateway;
    std::vector<int64_t> ids;
};

// The answers carried in a [19, 8] answer: question numbers, own and partner's answers, after the fixed head.
std::vector<std::string> textsOf(const Bytes& m) {
    base::ByteArray r(m);
    // The fixed head is 11 bytes long; its last two are the own-answered flag at 9 and the match
    // at 10.
    r.setPosition(11);
    // Items in braces are evaluated from left to right, so the three reads follow the order on the
    // wire. Arguments of a plain function call would have no such guarantee.
    return {r.readStringByLength(), r.readStringByLength(), r.readStringByLength()};
}

TEST(Pairing, WithoutAProfileThereIsNoPartnerAndTheProfileIsCheckedBeforeItIsKept) {
    Rig rig;
    rig.tick(15);
    auto p = rig.signIn();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->ask({19, 14}), (Bytes{19, 14, 0, 0, 0, 0x02, 0x49})) << "no partner; 585 s to the next day";
    EXPECT_EQ(p->ask(concat({{19, 4}, raw(std::to_string(p->id))})), refusal(4, Pairing::kErrorNoProfile));
    EXPECT_EQ(p->ask({19, 6}), (Bytes{19, 6, 0}));
    EXPECT_EQ(p->ask({19, 3, 1}), refusal(3, Pairing::kErrorNoProfile));
    EXPECT_EQ(p->ask({19, 2, 0, 55, 16, 0}), refusal(2, Pairing::kErrorNoProfile));

    // Each of these has one unfit field: sex 3, 30 February 1999, a birth in 2015 (11 years old on
    // the test's clock), star 13 and an area of 21 letters.
    for (const Bytes& bad : {profile(3, 19'990'704, 5), profile(1, 19'990'230, 5), profile(1, 20'150'101, 5),
                             profile(1, 19'990'704, 13), profile(1, 19'990'704, 5, std::string(21, 'x'))})
        EXPECT_EQ(p->ask(bad), refusal(1, Pairing::kErrorBadProfile));
    EXPECT_EQ(p->ask(profile(2, 19'990'704, 5)), (Bytes{19, 1, 1}));
    const Bytes mine = p->ask(concat({{19, 4}, raw(std::to_string(p->id))}));
    ASSERT_GT(mine.size(), 3u);
    EXPECT_EQ(mine[2], 1);
    EXPECT_EQ(mine.back(), 0) << "a new profile's switch is off";
    EXPECT_EQ(p->ask({19, 14})[2], 0) << "not taking part";
}

TEST(Pairing, APartnerAnswersTheFiveQuestionsAndTheMatchIsToldOnceThePlayerHasAnswered) {
    Rig rig;
    auto p = rig.signIn();
    ASSERT_EQ(p->ask(profile(1, 19'900'101, 3)), (Bytes{19, 1, 1}));
    EXPECT_EQ(p->ask({19, 5}), (Bytes{19, 5, 0})) << "not paired yet";
    ASSERT_EQ(p->ask({19, 3, 1}), (Bytes{19, 3, 1}));
    EXPECT_EQ(p->ask({19, 14})[2], 1) << "paired at the day's first question";
    const auto record = rig.pairing->todayOf(p->id);
    ASSERT_TRUE(record);
    const Bytes today = p->ask({19, 5});
    ASSERT_GT(today.size(), 12u);
    EXPECT_EQ(today[2], 1);
    EXPECT_EQ(today[8], uint8_t(*record));
    // A pairing number takes six bytes, the lowest last. Only that one is filled, which holds
    // while the new store's numbers stay below 256.
    const Bytes n{0, 0, 0, 0, 0, uint8_t(*record)};

    const Bytes before = p->ask(concat({{19, 8}, n}));
    ASSERT_EQ(before[2], 1);
    const auto texts = textsOf(before);
    EXPECT_EQ(std::count(texts[0].begin(), texts[0].end(), ','), 4) << texts[0];
    // Looking for one character works because the bank's numbers are single digits; a live
    // question 17 would trip it.
    EXPECT_EQ(texts[0].find('7'), std::string::npos) << "a retired question is never asked";
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2], "") << "the partner's answers wait for the player's";

    // The 4 is past the three options and refuses the whole list. The refusal does not use up the
    // player's turn: the good list below is still taken.
    EXPECT_EQ(p->ask(concat({{19, 7}, n, raw("1,2,3,4,1")})), refusal(7, Pairing::kErrorBadAnswers));
    // The answers are fit this time, so the refusal comes from the number 99 alone.
    EXPECT_EQ(p->ask(concat({{19, 7}, {0, 0, 0, 0, 0, 99}, raw("1,2,3,1,1")})),
              refusal(7, Pairing::kErrorNoSuchPairing));
    EXPECT_EQ(p->ask(concat({{19, 7}, n, raw("1,2,3,1,1")})), (Bytes{19, 7, 1}));
    EXPECT_EQ(p->ask(concat({{19, 7}, n, raw("1,1,1,1,1")})), refusal(7, Pairing::kErrorAlreadyAnswered));

    const Bytes after = p->ask(concat({{19, 8}, n}));
    const auto both = textsOf(after);
    EXPECT_EQ(both[1], "1,2,3,1,1");
    ASSERT_EQ(both[2].size(), 9u);
    int agree = 0;
    // Nine characters are five digits and four commas, so steps of two meet only the digits. Each
    // agreement is worth 20: if the partner had 1,2,1,1,3 against the player's 1,2,3,1,1, three
    // would agree and the match would be 60.
    for (size_t i = 0; i < 9; i += 2) agree += both[1][i] == both[2][i];
    EXPECT_EQ(after[9], 1) << "own answered";
    EXPECT_EQ(after[10], 20 * agree) << "the match";

    EXPECT_EQ(p->ask({19, 14})[2], 1) << "complete once the result has been seen";
    // This message moves the day's state from 1 to 2; sending the answers and reading the result
    // with [19, 8] left it at 1.
    EXPECT_EQ(p->ask({19, 10}), (Bytes{19, 10, 1}));
    EXPECT_EQ(p->ask({19, 14})[2], 2);

    // Kept in the store, not in the object: a new one answers the same.
    rig.pairing = server::social::registerPairing(*rig.lobby, kBank, 5, kDaySeconds);
    auto again = rig.signIn();
    EXPECT_EQ(again->ask({19, 14})[2], 2);
    EXPECT_EQ(textsOf(again->ask(concat({{19, 8}, n})))[1], "1,2,3,1,1");
}

TEST(Pairing, ANewDayBringsANewPartnerWithItsNoticeAndTheHistoryTellsTheNewestFirst) {
    Rig rig;
    rig.tick(1);
    auto p = rig.signIn();
    p->ask(profile(1, 19'900'101, 3));
    p->ask({19, 3, 1});
    p->ask({19, 14});
    EXPECT_EQ(p->ask({19, 9}), (Bytes{19, 9, 1}));
    rig.tick(kDaySeconds);
    // The notice comes unasked, so it is read with next. Asking for the history first would drop
    // it, since ask skips every sub but its own.
    EXPECT_EQ(p->next(19), (Bytes{19, 13})) << "the turn of the day pairs the player again";
    const Bytes history = p->ask({19, 6});
    ASSERT_GT(history.size(), 3u);
    EXPECT_EQ(history[2], 2);
    EXPECT_EQ(history[8], uint8_t(*rig.pairing->todayOf(p->id))) << "today's first";

    // Switched off, the next day passes the player by; an unseen pairing is told again at the next sign-in.
    p->ask({19, 3, 0});
    rig.tick(kDaySeconds);
    EXPECT_TRUE(p->quiet(19));
    EXPECT_EQ(p->ask({19, 14})[2], 0);
    p->ask({19, 3, 1});
    EXPECT_EQ(p->ask({19, 14})[2], 1);
    // Unlike the first day's pairing, this one was not followed by a [19, 9], and the new
    // connection gets the notice unasked.
    auto again = rig.signIn();
    EXPECT_EQ(again->next(19), (Bytes{19, 13}));
}

TEST(Pairing, TheConditionIsCheckedKeptAndChoosesThePartner) {
    Rig rig;
    auto p = rig.signIn();
    p->ask(profile(1, 19'900'101, 3));
    const Bytes own = raw(std::to_string(p->id));
    EXPECT_EQ(p->ask(concat({{19, 11}, own})), refusal(11, Pairing::kErrorNoProfile)) << "none set yet";
    // The highest goes before the lowest in the message: 30, 40 is refused here and 99, 16 is
    // accepted below.
    EXPECT_EQ(p->ask({19, 2, 0, 30, 40, 0}), refusal(2, Pairing::kErrorBadCondition)) << "lowest above highest";
    EXPECT_EQ(p->ask({19, 2, 3, 55, 16, 0}), refusal(2, Pairing::kErrorBadCondition));
    EXPECT_EQ(p->ask({19, 2, 2, 99, 16, 0}), (Bytes{19, 2, 1}));
    EXPECT_EQ(p->ask(concat({{19, 11}, own})), concat({{19, 11, 1}, counted(std::to_string(p->id)), {2, 99, 16, 0}}));
    p->ask({19, 3, 1});
    p->ask({19, 14});
    const Bytes today = p->ask({19, 5});
    // The partner's sex follows its record (id, account, nickname, four bytes), level (2) and coins (4).
    base::ByteArray r(today);
    r.setPosition(13);
    const std::string partner = r.readStringByLength();
    r.readStringByLength();
    r.readStringByLength();
    // The strings vary in length, so the sex byte is found by reading all three and stepping 10
    // bytes on from their end. A fixed offset would break with another partner.
    r.setPosition(r.position() + 4 + 2 + 4);
    EXPECT_EQ(r.readUnsignedByte(), 2) << partner;
    EXPECT_NE(server::social::Cast::find(std::string_view(partner)), nullptr);
}

}  // namespace
