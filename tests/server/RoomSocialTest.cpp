// A machine room's social life on the practice server: the seats, likes with their daily limits, paid gifts,
// invitations and the notices of the room, through the handler with a stand-in connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "server/social/RoomCast.h"
#include "server/social/RoomSocial.h"
#include "server/store/Players.h"
#include "server/store/Store.h"

using base::Bytes;
using server::social::RoomGuest;
using server::social::RoomSocial;

namespace {

constexpr uint32_t kSession = 7;
// Day number 20,000, which is also the end of the key that counts that day's likes. Noon leaves
// twelve hours, so the longest run of ticks here, 2,800 seconds, stays within one day.
constexpr int64_t kNoon = 20'000 * 86'400 + 43'200;  // seconds since 1970: noon of some day
// One gift a line: its number, then kind and price, then whether it is on. Gift 1 costs 500 coins
// (kind 1), gift 2 costs 5 diamonds (kind 2), gift 3 would cost 900 coins but is off.
constexpr const char* kGifts = "1\t1,500\t1\n2\t2,5\t1\n3\t1,900\t0\n";

// Four members for three seats, so with two seated there are two left to invite. Coins and
// diamonds follow from the last digit n of the id, 4000 + 1000n and 40 + 10n, which lets a test
// work out a guest's money from the id alone.
class Cast final : public server::social::RoomCast {
public:
    std::vector<RoomGuest> members() const override {
        return {{"900001", "3@a", "Ann", 1, 0, 5000, 50},
                {"900002", "3@b", "Bob", 2, 0, 6000, 60},
                {"900003", "3@c", "Cy", 3, 0, 7000, 70},
                {"900004", "3@d", "Di", 4, 0, 8000, 80}};
    }
};

// The handler with its surroundings replaced by plain members: `games` says which machine a
// session is in, `sent` collects what would go to the connection, `friends` is the player's list.
// The callbacks hold `this` and read these at call time, so a test changes them between calls, and
// a Room must not be moved. `store`, `players` and `cast` are declared before `social` because it
// is built from them.
struct Room {
    Room() : players(store) {
        player = players.create("3@me", "Me", 0).id;
        social = std::make_unique<RoomSocial>(
            players, cast, RoomSocial::readGifts(kGifts), 42, [this](uint32_t s) { return games[s]; },
            [this](uint32_t s, const base::ByteArray& m) { sent.push_back({s, m.bytes()}); },
            [this](int64_t) { return friends; });
        games[kSession] = 3;
    }
    // Sends a request and hands back what came to the connection.
    std::vector<Bytes> ask(Bytes request, int64_t now = kNoon) {
        // Emptied first, so the result holds this request's answers alone. Anything a test still
        // wants from `sent` has to be read before the next ask, and seated() and someoneSeated()
        // ask too.
        sent.clear();
        social->receive(kSession, player, base::ByteArray(std::move(request)), now);
        std::vector<Bytes> replies;
        for (const auto& [session, bytes] : sent) replies.push_back(bytes);
        return replies;
    }
    static Bytes withId(Bytes head, const std::string& id) {
        base::ByteArray m(std::move(head));
        m.writeS(id, true);
        return m.bytes();
    }
    // The ids on the seats of a seat list, "" for an empty seat.
    static std::vector<std::string> seatIds(const Bytes& list) {
        // Three entries even when fewer are taken. Seats count from 1 on the wire, so seat 3 goes
        // to index 2, and a seat number out of range throws.
        std::vector<std::string> ids(3);
        base::ByteArray r(list);
        r.setPosition(2);
        const int n = r.readUnsignedByte();
        for (int i = 0; i < n; ++i) {
            const int seat = r.readUnsignedByte();
            ids.at(size_t(seat - 1)) = r.readStringByLength();
            // Fields of no interest still have to be read, or the next entry would start at the
            // wrong byte.
            for (int k = 0; k < 2; ++k) r.readStringByLength();
            r.readUInt(4);  // head, frame, online, VIP
            r.readUInt(4);  // money
        }
        return ids;
    }
    std::vector<std::string> seated() { return seatIds(ask({18, 0}).at(0)); }
    std::string someoneSeated() {
        for (const std::string& id : seated())
            if (!id.empty()) return id;
        return {};
    }

    server::store::Store store{":memory:"};
    server::store::Players players;
    Cast cast;
    std::unique_ptr<RoomSocial> social;
    int64_t player = 0;
    // A session without an entry reads as 0, which stands for no machine.
    std::map<uint32_t, int> games;
    std::vector<std::pair<uint32_t, Bytes>> sent;
    std::vector<std::string> friends;  // the player's, oldest first
};

TEST(RoomSocial, SeatsAreTheCastsAndOnlyAPlayerInAMachineGetsThem) {
    Room room;
    const std::vector<std::string> ids = room.seated();
    int taken = 0;
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        ++taken;
        EXPECT_NE(id, std::to_string(room.player)) << "the player never sits on a seat";
        EXPECT_EQ(id.substr(0, 4), "9000");
    }
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(room.seated(), ids) << "a room keeps its seats";

    // Asked before its game has joined, the panel hears an empty room, then its seats once the game is there.
    room.games[kSession] = 0;
    // With no machine the count byte is 0. The request is not lost: the tick below sends the list
    // unasked once the game is there.
    EXPECT_EQ(room.ask({18, 0}), std::vector<Bytes>{Bytes({18, 0, 0})});
    room.games[kSession] = 3;
    room.sent.clear();
    room.social->tick(kNoon);
    ASSERT_EQ(room.sent.size(), 1u);
    EXPECT_EQ(Room::seatIds(room.sent[0].second), ids);
}

TEST(RoomSocial, LikesAreLimitedAndCommittedBeforeTheAnswer) {
    Room room;
    const std::string id = room.someoneSeated();
    // Accepted (1), with nine of the day's ten likes left.
    EXPECT_EQ(room.ask(Room::withId({18, 1}, id)), std::vector<Bytes>{Bytes({18, 1, 1, 0, 9})});
    // Read from the player's stored values, under day 20,000 = kNoon / 86,400.
    EXPECT_EQ(room.players.value(room.player, "room.likes.20000"), "1");

    // A refusal is a 0, a message number in three bytes and a count in two: 0x07EE is message
    // 2030. The count is 0 even in the first case, where nine likes are left. The last case falls
    // on day 20,001, which has a count of its own and lets the same player be liked again.
    struct Case {
        const char* what;
        std::string target;
        int64_t now;
        Bytes answer;
    } cases[] = {
        {"the same player again today", id, kNoon, {18, 1, 0, 0, 0, 12, 0, 0}},
        {"somebody not at the machine", "900099", kNoon, {18, 1, 0, 0, 0x07, 0xEE, 0, 0}},
        {"the same player the next day", id, kNoon + 86'400, {18, 1, 1, 0, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(room.ask(Room::withId({18, 1}, c.target), c.now).at(0), c.answer) << c.what;

    // Ten likes a day, then none left (message 36, count 0).
    room.players.setValue(room.player, "room.likes.20002", "10");
    EXPECT_EQ(room.ask(Room::withId({18, 1}, id), kNoon + 2 * 86'400).at(0), Bytes({18, 1, 0, 0, 0, 36, 0, 0}));
}

TEST(RoomSocial, AGiftIsPaidOnTheServerOrRefused) {
    Room room;
    const std::string id = room.someoneSeated();
    // The request is the head, the receiver's id and the gift's number in two bytes.
    const auto gift = [&](int number) {
        base::ByteArray m(Room::withId({18, 2}, id));
        m.writeI(number, 2);
        return room.ask(m.bytes()).at(0);
    };
    // 10,000 coins and no diamonds to start with: kind 1, final balance 9,500 (4 bytes), cost 500 (3 bytes).
    EXPECT_EQ(gift(1), Bytes({18, 2, 1, 1, 0, 0, 0x25, 0x1C, 0, 0x01, 0xF4}));
    EXPECT_EQ(room.players.find(room.player)->coins, 9'500);
    EXPECT_EQ(gift(2), Bytes({18, 2, 0, 0, 0, 30})) << "no diamonds";
    EXPECT_EQ(gift(3), Bytes({18, 2, 0, 0, 0x07, 0xEF})) << "switched off in the table";
    // `me` is a copy: it must be saved to count, and read again after a gift, or the next save
    // would bring back the old balance.
    auto me = *room.players.find(room.player);
    me.diamonds = 7;
    room.players.save(me);
    EXPECT_EQ(gift(2), Bytes({18, 2, 1, 2, 0, 0, 0, 2, 0, 0, 5}));
    me = *room.players.find(room.player);
    EXPECT_EQ(me.diamonds, 2);
    EXPECT_EQ(me.coins, 9'500) << "a diamond gift leaves the coins alone";
    // The balance field is four bytes unsigned: 3,000,000,000 coins less 500 are told whole.
    me.coins = 3'000'000'000;
    room.players.save(me);
    // 2,999,999,500 is 0xB2D05C0C, above the largest signed 32-bit number, 2,147,483,647.
    EXPECT_EQ(gift(1), Bytes({18, 2, 1, 1, 0xB2, 0xD0, 0x5C, 0x0C, 0, 0x01, 0xF4}));
}

TEST(RoomSocial, AnInvitedPlayerSitsDownOnAFreeSeatAndIsToldToTheRoom) {
    Room room;
    const std::vector<std::string> seats0 = room.seated();
    // Takes the last in the cast's order on purpose: when this one heads the invitation list, it
    // is there as a friend and not by that order.
    std::string friendAway;  // the last member not at the machine
    for (const char* id : {"900001", "900002", "900003", "900004"})
        if (std::find(seats0.begin(), seats0.end(), id) == seats0.end()) friendAway = id;
    // 100777 is a friend but not of the cast, so the list below still counts two.
    room.friends = {"100777", friendAway};
    const std::vector<Bytes> list = room.ask({18, 3});
    ASSERT_EQ(list.size(), 1u);
    base::ByteArray reader(list[0]);
    reader.setPosition(2);
    ASSERT_EQ(reader.readUnsignedByte(), 2) << "the two members not at the machine";
    const std::string guest = reader.readStringByLength();
    EXPECT_EQ(guest, friendAway) << "the player's friends come first";

    EXPECT_EQ(room.ask(Room::withId({18, 4}, guest)).at(0), Bytes({18, 4, 1}));
    EXPECT_EQ(room.ask(Room::withId({18, 4}, guest)).at(0), Bytes({18, 4, 0, 0, 0, 1})) << "already on the way";
    EXPECT_EQ(room.ask(Room::withId({18, 4}, room.someoneSeated())).at(0), Bytes({18, 4, 0, 0, 0, 1}));

    room.sent.clear();
    // The last second before the guest is due; the room must send nothing at all until then.
    room.social->tick(kNoon + RoomSocial::kInviteSeconds - 1);
    EXPECT_TRUE(room.sent.empty()) << "not yet";
    room.social->tick(kNoon + RoomSocial::kInviteSeconds);
    ASSERT_FALSE(room.sent.empty());
    EXPECT_EQ(room.sent[0].second[1], 7);
    const std::vector<std::string> seats = room.seated();
    // The guest has one seat, not two, and with the two earlier guests the three seats are full.
    EXPECT_EQ(std::count(seats.begin(), seats.end(), guest), 1);
    EXPECT_EQ(std::count(seats.begin(), seats.end(), ""), 0);

    // A full room takes no one more.
    const std::vector<Bytes> rest = room.ask({18, 3});
    reader = base::ByteArray(rest.at(0));
    reader.setPosition(2);
    ASSERT_EQ(reader.readUnsignedByte(), 1);
    // Reason 2 is a full room; reason 1 above was a player already seated or on the way.
    EXPECT_EQ(room.ask(Room::withId({18, 4}, reader.readStringByLength())).at(0), Bytes({18, 4, 0, 0, 0, 2}));
}

TEST(RoomSocial, TheRoomLivesOnItsTimerAndNeverEchoesThePlayer) {
    Room room;
    room.seated();
    room.sent.clear();
    int likes = 0, gifts = 0, money = 0;
    // 1,400 ticks, a second apart. The notices are gathered first and checked afterwards.
    for (int second = 0; second < 7 * 200; ++second) room.social->tick(kNoon + second);
    for (const auto& [session, m] : room.sent) {
        ASSERT_EQ(session, kSession);
        ASSERT_GE(m.size(), 3u);
        ASSERT_EQ(m[0], 18);
        base::ByteArray r(m);
        // Skips the 18, the notice's type and its category.
        r.setPosition(3);
        // Type 6 is a like (category 1) or a gift (2): the giver's id, the receiver's id and, for
        // a gift, a number.
        if (m[1] == 6) {
            const std::string source = r.readStringByLength();
            EXPECT_NE(source, std::to_string(room.player)) << "the player's own likes and gifts are not told back";
            // This check also reads the receiver's id off the message; without it the gift's
            // number below would be read from the wrong place.
            EXPECT_NE(source, r.readStringByLength()) << "nobody likes themselves";
            (m[2] == 1 ? likes : gifts)++;
            if (m[2] == 2) EXPECT_GT(std::stoi(r.readStringByLength()), 0);
        } else if (m[1] == 5 && m[2] != 0) {
            r.readStringByLength();
            const std::string text = r.readStringByLength();
            // Category 1 puts the value behind a comma, so "5,1200" gives 1200; the others hold
            // the value alone.
            const std::string value = m[2] == 1 ? text.substr(text.find(',') + 1) : text;
            // Parsed in 64 bits, so that a value too large fails the check instead of throwing.
            EXPECT_LT(std::stoll(value), int64_t{1} << 31);
            ++money;
        }
    }
    // Without at least one of each, the checks in the loop would have passed on nothing.
    EXPECT_GT(likes, 0);
    EXPECT_GT(gifts, 0);
    EXPECT_GT(money, 0);

    // Gone from the machine: the room is quiet for that connection.
    room.games[kSession] = 0;
    // What the first tick after leaving sends is thrown away; the 59 seconds after it must be
    // silent.
    room.social->tick(kNoon + 7 * 200);
    room.sent.clear();
    for (int second = 1; second < 60; ++second) room.social->tick(kNoon + 7 * 200 + second);
    EXPECT_TRUE(room.sent.empty());
}

// A room fills now and then; a practice room always keeps a seat for the player's invitation.
TEST(RoomSocial, APracticeRoomKeepsASeatFreeWhereAPlainOneFills) {
    // The plain room has to reach three guests at some point, the practice room must never be seen
    // with three; the comparison at the end tests both ways.
    for (auto [practice, fills] : {std::pair{RoomSocial::Practice::None, true}, {RoomSocial::Practice::Gift, false}}) {
        Room room;
        room.social->setPractice(practice);
        room.seated();
        int most = 0;
        // Looks at the seats after each seventh second, 400 times, and keeps the highest number
        // taken.
        for (int second = 0; second < 7 * 400; second += 7) {
            room.social->tick(kNoon + second);
            const auto ids = room.seated();
            most = std::max(most, int(std::count_if(ids.begin(), ids.end(), [](auto& id) { return !id.empty(); })));
        }
        EXPECT_EQ(most == 3, fills) << "practice " << int(practice) << ": at most " << most << " seated";
    }
}

// The seats of a seat list by id, with the money each one shows.
std::map<std::string, uint32_t> moneyBySeat(const Bytes& seats) {
    // Reads the same list as Room::seatIds but drops the seat numbers, so two lists compare equal
    // by guests and money. An id seated twice would collapse into one entry, which the size checks
    // would show.
    base::ByteArray list(seats);
    list.setPosition(2);
    std::map<std::string, uint32_t> found;
    const int n = list.readUnsignedByte();
    for (int i = 0; i < n; ++i) {
        list.readUnsignedByte();
        const std::string id = list.readStringByLength();
        for (int k = 0; k < 2; ++k) list.readStringByLength();
        list.readUInt(4);
        found[id] = list.readUInt(4);
    }
    return found;
}

TEST(RoomSocial, ARoomPlayedForDiamondsShowsItsGuestsDiamonds) {
    // Room 31 is in the second table alone and counts in diamonds. Room 10 is in both and keeps
    // coins, and room 3 is not in the second table at all.
    EXPECT_EQ(RoomSocial::readGemRooms("1\t3\t25003\n2\t10\t25010\n", "1\t10\t25010\n2\t31\t25031\n"),
              std::set<int>{31})
        << "a game offered for coins too keeps its coins";
    // 900001 has 5000 coins and 50 diamonds, 900002 6000 and 60, and so on.
    const auto diamonds = [](const std::string& id) { return uint32_t(std::stoi(id.substr(5)) * 10 + 40); };
    const auto coins = [](const std::string& id) { return uint32_t(std::stoi(id.substr(5)) * 1000 + 4000); };
    {
        Room room;
        room.social->setGemRooms({3});
        const auto seats = moneyBySeat(room.ask({18, 0}).at(0));
        ASSERT_EQ(seats.size(), 2u) << "a game with a VIP room alone";
        for (const auto& [id, money] : seats) EXPECT_EQ(money, diamonds(id)) << id;
    }
    // Game 3 has both rooms: the VIP entry seats the player in the VIP room, in diamonds, with guests of its own;
    // the next visit from the map is in the coin room again.
    Room room;
    // Has to come before the seat list is asked for, as it decides which of game 3's two rooms the
    // list shows.
    room.social->entered(kSession, 3, true);
    const auto vip = moneyBySeat(room.ask({18, 0}).at(0));
    ASSERT_EQ(vip.size(), 2u);
    for (const auto& [id, money] : vip) EXPECT_EQ(money, diamonds(id)) << id;
    // The tick has to see the session without a game: that ends the VIP visit. Returning to game 3
    // without a new entered() then leads to the coin room.
    room.games[kSession] = 0;
    room.social->tick(kNoon);
    room.games[kSession] = 3;
    const auto coinRoom = moneyBySeat(room.ask({18, 0}).at(0));
    ASSERT_EQ(coinRoom.size(), 2u);
    for (const auto& [id, money] : coinRoom) {
        EXPECT_EQ(money, coins(id)) << id;
        // Two guests in each room use up the cast of four, with none in both.
        EXPECT_FALSE(vip.contains(id)) << id << " sits in both rooms";
    }
    room.social->entered(kSession, 3, false);
    room.games[kSession] = 0;
    room.social->tick(kNoon + 1);
    room.games[kSession] = 3;
    // The same guests with the same coins as on the visit before: leaving does not reseat the
    // room.
    EXPECT_EQ(moneyBySeat(room.ask({18, 0}).at(0)), coinRoom) << "an entry to the coin room";
}

TEST(RoomSocial, PracticeBringsALikeOrAGiftForThePlayerAfterEachSpin) {
    for (auto [practice, category] : {std::pair{RoomSocial::Practice::Like, 1}, {RoomSocial::Practice::Gift, 2}}) {
        Room room;
        room.social->setPractice(practice);
        room.seated();
        room.sent.clear();
        // No tick in between: the notice must come from the spin itself, and be the only one.
        room.social->spun(kSession);
        ASSERT_EQ(room.sent.size(), 1u);
        const Bytes& m = room.sent[0].second;
        EXPECT_EQ(m[1], 6);
        EXPECT_EQ(m[2], category);
        base::ByteArray r(m);
        r.setPosition(3);
        // The giver comes first and is skipped; the second id, the receiver, must be the player.
        r.readStringByLength();
        EXPECT_EQ(r.readStringByLength(), std::to_string(room.player));
    }
}

}  // namespace
