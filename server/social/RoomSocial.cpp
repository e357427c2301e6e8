/*
 * Keeps the rooms around the machines: cast members on a few seats, the sessions watching them,
 * and the likes, gifts and invitations between the two. A request enters through receive(), which
 * picks a handler by sub number; seats() has to place a session in a room before a like, gift or
 * invitation can succeed. tick() does the rest: it serves sessions that asked too early, drops
 * those whose game changed, seats invited members and lets liven() play one small event per room.
 * Seats hold indexes into m_cast, and rooms stay in m_rooms once opened.
 */
#include "server/social/RoomSocial.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "server/social/Cast.h"

namespace server::social {

namespace {
enum Sub : uint8_t {
    kSeatList = 0,
    kLike = 1,
    kGift = 2,
    kInviteList = 3,
    kInvite = 4,
    kUpdate = 5,
    kGood = 6,
    kEnter = 7
};
enum Update : uint8_t { kLeave = 0, kWin = 1, kMoney = 2 };
enum Good : uint8_t { kGoodLike = 1, kGoodGift = 2 };
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kRefused = 0;
constexpr uint8_t kOnline = 255;
constexpr int64_t kDay = 86'400;
constexpr int64_t kMoneyCap = 2'000'000'000;  // below 2^31, as the wire's decimal texts must stay
// Bounds more than the list on the screen: invite() accepts and liven() picks from the same nine
// at most.
constexpr int kInvitableShown = 9;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The whole text has to be consumed, so "12x" is no number. stoll throws on an empty text and on a
// value beyond 64 bits, and both end as nullopt too.
std::optional<int64_t> number(const std::string& text) {
    try {
        size_t used = 0;
        const int64_t value = std::stoll(text, &used);
        return used == text.size() ? std::optional<int64_t>(value) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void putPlayer(base::ByteArray& m, const RoomGuest& who) {
    m.writeS(who.id, true);
    m.writeS(who.account, true);
    m.writeS(who.nickname, true);
    m.writeI(who.head, 1);
    m.writeI(0, 1);  // head frame
    m.writeI(kOnline, 1);
    m.writeI(who.vip, 1);
}

base::ByteArray message(std::initializer_list<uint8_t> head) {
    return base::ByteArray(base::Bytes(head));
}

// The day is part of the key, so a new day needs no reset: day 20000 and id 77 give
// "room.liked.20000.77".
std::string likedKey(int64_t day, const std::string& id) {
    return "room.liked." + std::to_string(day) + "." + id;
}
std::string likesKey(int64_t day) {
    return "room.likes." + std::to_string(day);
}
}  // namespace

// The cast is read once, here. Seats and arrivals store indexes into this copy, so m_cast must not
// be reordered or shortened afterwards, and members who come online later do not appear in the
// rooms.
RoomSocial::RoomSocial(store::Players& players, const RoomCast& cast, std::map<int, Gift> gifts, uint64_t seed,
                       GameOf gameOf, Send send, FriendsOf friendsOf)
    : m_players(players),
      m_cast(cast.members()),
      m_gifts(std::move(gifts)),
      m_seed(seed),
      m_random(seed | 1),
      m_gameOf(std::move(gameOf)),
      m_send(std::move(send)),
      m_friendsOf(std::move(friendsOf)) {}

// Each line holds a number, a "kind,amount" price and a switch, parted by tabs: 7, "2,50" and 1
// become gift 7 for 50 diamonds. Lines that are short, unreadable, switched off or priced at 0 or
// less are skipped, and for a repeated number try_emplace keeps the first.
std::map<int, RoomSocial::Gift> RoomSocial::readGifts(std::string_view table) {
    std::map<int, Gift> gifts;
    for (const std::string& line : split(std::string(table), '\n')) {
        const std::vector<std::string> f = split(line, '\t');
        if (f.size() < 3) continue;
        const std::vector<std::string> price = split(f[1], ',');
        const auto no = number(f[0]);
        const auto on = number(f[2]);
        if (!no || !on || *on != 1 || price.size() != 2) continue;
        const auto kind = number(price[0]);
        const auto amount = number(price[1]);
        if (kind && amount && *amount > 0) gifts.try_emplace(static_cast<int>(*no), Gift{*kind == 2, *amount});
    }
    return gifts;
}

// Reads game numbers from the second column of both tables. A game listed in both counts as a coin
// room.
std::set<int> RoomSocial::readGemRooms(std::string_view coinTable, std::string_view gemTable) {
    const auto games = [](std::string_view table) {
        std::set<int> found;
        for (const std::string& line : split(std::string(table), '\n')) {
            const std::vector<std::string> f = split(line, '\t');
            if (f.size() > 1)
                if (const auto game = number(f[1])) found.insert(static_cast<int>(*game));
        }
        return found;
    };
    std::set<int> gems = games(gemTable);
    for (int coins : games(coinTable)) gems.erase(coins);
    return gems;
}

// ---- rooms ----

int64_t RoomSocial::startMoney(int key, int member) const {
    const RoomGuest& guest = m_cast[size_t(member)];
    return diamondRoom(key) ? guest.diamonds : guest.money;
}

RoomSocial::Room& RoomSocial::room(int key) {
    auto found = m_rooms.find(key);
    if (found != m_rooms.end()) return found->second;
    Room& r = m_rooms[key];
    // Each room opens with two members of its own, chosen by the seed and the room, on seats 1 and 2 or 2 and 3.
    std::mt19937_64 pick(m_seed ^ (uint64_t(int64_t(key)) * 0x9E3779B97F4A7C15ull));
    // Members seated in another room are left out, so what a room opens with depends on the rooms
    // opened before it as well as on the seed.
    std::vector<int> free;
    for (int m = 0; m < int(m_cast.size()); ++m)
        if (!seatedAnywhere(m)) free.push_back(m);
    std::shuffle(free.begin(), free.end(), pick);
    // Gives 0 or 1, which needs at least three seats for the pair. With fewer than two free
    // members the room opens with one or none.
    const int first = int(pick() % 2);
    for (int i = 0; i < 2 && i < int(free.size()); ++i)
        r.seats[size_t(first + i)] = {free[size_t(i)], startMoney(key, free[size_t(i)])};
    return r;
}

std::optional<int> RoomSocial::seatOf(const Room& r, const std::string& id) const {
    for (int s = 0; s < kSeats; ++s)
        if (r.seats[size_t(s)].member >= 0 && m_cast[size_t(r.seats[size_t(s)].member)].id == id) return s;
    return std::nullopt;
}

bool RoomSocial::seatedAnywhere(int member) const {
    for (const auto& [game, r] : m_rooms)
        for (const Seat& seat : r.seats)
            if (seat.member == member) return true;
    return false;
}

std::vector<int> RoomSocial::invitable(const Room& r, int64_t player) const {
    const auto free = [&](int m) {
        const bool here = std::any_of(r.seats.begin(), r.seats.end(), [m](const Seat& s) { return s.member == m; });
        const bool coming =
            std::any_of(r.arrivals.begin(), r.arrivals.end(), [m](const auto& a) { return a.second == m; });
        return !here && !coming && !seatedAnywhere(m);
    };
    // The player's friends first, then the others who are about.
    std::vector<int> found;
    const auto add = [&](int m) {
        if (int(found.size()) < kInvitableShown && free(m) && std::find(found.begin(), found.end(), m) == found.end())
            found.push_back(m);
    };
    if (m_friendsOf)
        for (const std::string& id : m_friendsOf(player))
            for (int m = 0; m < int(m_cast.size()); ++m)
                if (m_cast[size_t(m)].id == id) add(m);
    for (int m = 0; m < int(m_cast.size()); ++m) add(m);
    return found;
}

// The seats passed in must be taken, because the member is used as an index without a test. They
// go out counted from 1, so index 0 is told as 1.
base::ByteArray RoomSocial::seatList(uint8_t sub, const Room& r, const std::vector<int>& seats) const {
    base::ByteArray m = message({kMain, sub});
    m.writeI(static_cast<int>(seats.size()), 1);
    for (int s : seats) {
        const Seat& seat = r.seats[size_t(s)];
        m.writeI(s + 1, 1);
        putPlayer(m, m_cast[size_t(seat.member)]);
        m.writeI(static_cast<int>(std::clamp<int64_t>(seat.money, 0, kMoneyCap)), 4);
    }
    return m;
}

void RoomSocial::tell(const Room& r, const base::ByteArray& m) {
    for (uint32_t session : r.sessions) m_send(session, m);
}

void RoomSocial::sitDown(int key, int seat, int member) {
    Room& r = room(key);
    r.seats[size_t(seat)] = {member, startMoney(key, member)};
    tell(r, seatList(kEnter, r, {seat}));
}

// ---- requests ----

void RoomSocial::receive(uint32_t session, int64_t player, const base::ByteArray& payload, int64_t now) {
    if (payload.length() < 2) return;
    base::ByteArray body = payload;
    body.setPosition(2);
    try {
        switch (payload[1]) {
            case kSeatList:
                seats(session, player);
                return;
            case kLike:
                like(session, player, body, now);
                return;
            case kGift:
                gift(session, player, body);
                return;
            case kInviteList:
                inviteList(session);
                return;
            case kInvite:
                invite(session, body, now);
                return;
            default:
                base::log::warn("room: unknown request [18, {}]", payload[1]);
        }
    } catch (const std::exception& e) {
        base::log::warn("room: a short request [18, {}] ({})", payload[1], e.what());
    }
}

void RoomSocial::seats(uint32_t session, int64_t player) {
    const int game = m_gameOf(session);
    const auto old = m_visitors.find(session);
    const bool stays = old != m_visitors.end() && old->second.game == game;
    // Must run before the session is put on the waiting list below, because left() also takes it
    // off that list.
    if (old != m_visitors.end() && !stays) left(session);
    if (game <= 0) {
        // The panel may ask before its game has joined: the seats follow once it has.
        m_waiting[session] = player;
        m_send(session, message({kMain, kSeatList, 0}));
        return;
    }
    m_waiting.erase(session);
    // Without a note from entered() the game number itself is the room. A note counts only if it
    // names this game, and it is used up either way, so it cannot steer a later visit.
    int key = game;
    if (stays) {
        key = m_visitors[session].room;
    } else if (auto entry = m_entries.find(session); entry != m_entries.end()) {
        if (entry->second.game == game) key = roomKey(game, entry->second.vip);
        m_entries.erase(entry);
    }
    m_visitors[session] = {player, game, key};
    Room& r = room(key);
    r.sessions.insert(session);
    std::vector<int> taken;
    for (int s = 0; s < kSeats; ++s)
        if (r.seats[size_t(s)].member >= 0) taken.push_back(s);
    m_send(session, seatList(kSeatList, r, taken));
}

void RoomSocial::like(uint32_t session, int64_t player, base::ByteArray& body, int64_t now) {
    const std::string id = body.readStringByLength();
    const auto visitor = m_visitors.find(session);
    const auto refuse = [&](int messageNo, int count) {
        base::ByteArray m = message({kMain, kLike, kRefused});
        m.writeI(messageNo, 3);
        m.writeI(count, 2);
        m_send(session, m);
    };
    const int64_t day = now / kDay;
    const int64_t used = number(m_players.value(player, likesKey(day))).value_or(0);
    if (visitor == m_visitors.end() || !seatOf(room(visitor->second.room), id)) return refuse(kMessageNotSeated, 0);
    if (!m_players.value(player, likedKey(day, id)).empty()) return refuse(kMessageAlreadyLiked, 0);
    if (used >= kLikesPerDay) return refuse(kMessageNoLikesLeft, 0);
    // Both values are written in one transaction, so the mark on the member and the day's count
    // cannot drift apart.
    m_players.store().transaction([&] {
        m_players.setValue(player, likedKey(day, id), "1");
        m_players.setValue(player, likesKey(day), std::to_string(used + 1));
    });
    base::ByteArray m = message({kMain, kLike, kAccepted});
    // The count in used is from before this like: with 3 spent earlier, the answer is the
    // allowance less 4.
    m.writeI(static_cast<int>(kLikesPerDay - used - 1), 2);
    m_send(session, m);
}

void RoomSocial::gift(uint32_t session, int64_t player, base::ByteArray& body) {
    const std::string id = body.readStringByLength();
    const int number = static_cast<int>(body.readUInt(2));
    const auto refuse = [&](int messageNo) {
        base::ByteArray m = message({kMain, kGift, kRefused});
        m.writeI(messageNo, 3);
        m_send(session, m);
    };
    const auto visitor = m_visitors.find(session);
    if (visitor == m_visitors.end() || !seatOf(room(visitor->second.room), id)) return refuse(kMessageNotSeated);
    const auto offered = m_gifts.find(number);
    if (offered == m_gifts.end()) return refuse(kMessageNoSuchGift);
    const Gift& g = offered->second;
    // Paid in one step, committed with the gift's count: the balance must hold the price, and the answer reports
    // what was committed.
    std::optional<int64_t> balance;
    store::Store& db = m_players.store();
    const auto pay = [&] {
        const std::string column = g.diamonds ? "diamonds" : "coins";
        // Check and debit are one statement: a balance of 40 against a price of 50 matches no row,
        // the count is not 1, and balance stays empty. That empty optional is what later leads to
        // the refusal.
        if (db.execute("UPDATE players SET " + column + " = " + column + " - ? WHERE id = ? AND " + column + " >= ?",
                       {g.price, player, g.price}) != 1)
            return false;
        balance = db.queryOne("SELECT " + column + " FROM players WHERE id = ?", {player})->integer(0);
        return true;
    };
    // When m_countGift is set it has to run pay itself; if it does not, balance stays empty and
    // the player is refused as though short of money.
    if (m_countGift)
        m_countGift(player, pay);
    else
        db.transaction([&] { pay(); });
    if (!balance) return refuse(g.diamonds ? kMessageNoDiamonds : kMessageNoCoins);
    base::ByteArray m = message({kMain, kGift, kAccepted, static_cast<uint8_t>(g.diamonds ? 2 : 1)});
    writeUnsigned(m, static_cast<uint64_t>(std::clamp<int64_t>(*balance, 0, 0xFFFFFFFF)), 4);  // the whole u32
    // The clamp limits what is told, not what was charged: 20,000,000 is reported as 16,777,215,
    // the most three bytes hold.
    writeUnsigned(m, static_cast<uint64_t>(std::clamp<int64_t>(g.price, 0, 0xFFFFFF)), 3);
    m_send(session, m);
}

void RoomSocial::inviteList(uint32_t session) {
    const auto visitor = m_visitors.find(session);
    std::vector<int> members;
    if (visitor != m_visitors.end()) members = invitable(room(visitor->second.room), visitor->second.player);
    base::ByteArray m = message({kMain, kInviteList});
    m.writeI(static_cast<int>(members.size()), 1);
    for (int member : members) putPlayer(m, m_cast[size_t(member)]);
    m_send(session, m);
}

void RoomSocial::invite(uint32_t session, base::ByteArray& body, int64_t now) {
    const std::string id = body.readStringByLength();
    const auto refuse = [&](int code) {
        base::ByteArray m = message({kMain, kInvite, kRefused});
        m.writeI(code, 3);
        m_send(session, m);
    };
    const auto visitor = m_visitors.find(session);
    if (visitor == m_visitors.end()) return refuse(kRefusedNotInvitable);
    Room& r = room(visitor->second.room);
    const std::vector<int> can = invitable(r, visitor->second.player);
    const auto member = std::find_if(can.begin(), can.end(), [&](int m) { return m_cast[size_t(m)].id == id; });
    if (member == can.end()) return refuse(kRefusedNotInvitable);
    const auto empty = std::count_if(r.seats.begin(), r.seats.end(), [](const Seat& s) { return s.member < 0; });
    // Members already on their way hold a seat each: two empty seats with one arrival still take
    // an invitation, one empty seat with one arrival does not.
    if (empty <= static_cast<long>(r.arrivals.size())) return refuse(kRefusedRoomFull);
    // Sent before the arrival is queued, so that in invite practice, where tick() seats the member
    // at once, the acceptance precedes the push of the entry.
    m_send(session, message({kMain, kInvite, kAccepted}));
    r.arrivals.emplace_back(m_practice == Practice::Invite ? now : now + kInviteSeconds, *member);
    if (m_practice == Practice::Invite) tick(now);
}

// ---- the room's own life ----

void RoomSocial::left(uint32_t session) {
    m_waiting.erase(session);
    const auto visitor = m_visitors.find(session);
    if (visitor == m_visitors.end()) return;
    room(visitor->second.room).sessions.erase(session);
    m_visitors.erase(visitor);
}

void RoomSocial::entered(uint32_t session, int game, bool vip) {
    m_entries[session] = {game, vip};
}

// The note from entered() goes too, since left() keeps it for sessions that merely change
// machines.
void RoomSocial::signedOut(uint32_t session) {
    left(session);
    m_entries.erase(session);
}

// Outside like and gift practice this does nothing. The message goes to the session that spun, not
// to the whole room.
void RoomSocial::spun(uint32_t session) {
    const auto visitor = m_visitors.find(session);
    if (visitor == m_visitors.end() || (m_practice != Practice::Like && m_practice != Practice::Gift)) return;
    // Practice: a member of the room likes the player, or sends a gift, after each spin.
    Room& r = room(visitor->second.room);
    std::vector<int> seated;
    for (int s = 0; s < kSeats; ++s)
        if (r.seats[size_t(s)].member >= 0) seated.push_back(s);
    if (seated.empty()) return;
    const RoomGuest& from = m_cast[size_t(r.seats[size_t(seated[m_random() % seated.size()])].member)];
    const bool isGift = m_practice == Practice::Gift;
    base::ByteArray m = message({kMain, kGood, isGift ? kGoodGift : kGoodLike});
    m.writeS(from.id, true);
    m.writeS(std::to_string(visitor->second.player), true);
    if (isGift)
        m.writeS(std::to_string(m_gifts.empty() ? 1 : m_gifts.begin()->first + int(m_random() % m_gifts.size())), true);
    m_send(session, m);
}

void RoomSocial::tick(int64_t now) {
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        // Copied, with the iterator moved on first, because seats() erases the session's entry
        // from m_waiting. The loop below does the same for left() and m_visitors.
        const auto [session, player] = *it;
        ++it;
        if (m_gameOf(session) > 0) seats(session, player);
    }
    // A player who has left the machine hears nothing more of its room.
    for (auto it = m_visitors.begin(); it != m_visitors.end();) {
        const auto [session, visitor] = *it;
        ++it;
        if (m_gameOf(session) != visitor.game) left(session);
    }
    for (auto& [key, r] : m_rooms) {
        // Invited players sit down on the first empty seat once their time has come.
        for (auto it = r.arrivals.begin(); it != r.arrivals.end();) {
            // Searched anew for every arrival, so two who are due together get different seats.
            // With no seat empty the arrival stays queued and is tried again at the next tick.
            const auto empty = std::find_if(r.seats.begin(), r.seats.end(), [](const Seat& s) { return s.member < 0; });
            if (it->first > now || empty == r.seats.end()) {
                ++it;
                continue;
            }
            const int member = it->second;
            it = r.arrivals.erase(it);
            sitDown(key, int(empty - r.seats.begin()), member);
        }
        // Arrivals above are seated even without listeners; the events below need at least one.
        if (r.sessions.empty()) continue;
        // 0 means nothing was scheduled yet, so the first event comes kEventSeconds after the
        // first tick with a visitor. A room that stood empty past its time plays one at the next
        // tick after somebody returns.
        if (r.nextEvent == 0) r.nextEvent = now + kEventSeconds;
        if (now < r.nextEvent) continue;
        r.nextEvent = now + kEventSeconds;
        liven(key, r);
    }
}

// Draws one of ten outcomes: 0 fills a seat, 1 empties one in a full room, 2 and 3 are wins, 4 a
// loss, 5 to 7 likes, 8 and 9 gifts. A 0 or 1 whose condition fails runs on into the wins, and 8
// or 9 becomes a like when the gift table is empty.
void RoomSocial::liven(int key, Room& r) {
    std::vector<int> seated;
    for (int s = 0; s < kSeats; ++s)
        if (r.seats[size_t(s)].member >= 0) seated.push_back(s);
    const auto idOf = [&](int seat) { return m_cast[size_t(r.seats[size_t(seat)].member)].id; };
    const int roll = int(m_random() % 10);
    // Somebody new sits down on an empty seat, now and then, or somebody leaves a full room. A practice room keeps a
    // seat free, so that the player it is practising for always has one to invite a friend to.
    const size_t seatsToFill = m_practice == Practice::None ? size_t(kSeats) : size_t(kSeats) - 1;
    if (roll == 0 && seated.size() < seatsToFill) {
        std::vector<int> can = invitable(r, 0);
        if (can.empty()) return;
        // The search needs no bound: fewer members are seated than there are seats, so an empty
        // one exists.
        int seat = 0;
        while (r.seats[size_t(seat)].member >= 0) ++seat;
        sitDown(key, seat, can[m_random() % can.size()]);
        return;
    }
    if (seated.empty()) return;
    const int who = seated[m_random() % seated.size()];
    if (roll == 1 && seated.size() == size_t(kSeats)) {
        // The id has to be written before the seat is cleared, since idOf reads the member from
        // that seat.
        base::ByteArray m = message({kMain, kUpdate, kLeave});
        m.writeS(idOf(who), true);
        m.writeS(std::to_string(who), true);  // the seat counts from 0 here
        r.seats[size_t(who)] = {};
        tell(r, m);
        return;
    }
    Seat& seat = r.seats[size_t(who)];
    // A coin bet is a two-hundredth of the balance cut to whole hundreds, at least 100: 1,234,567
    // / 200 = 6,172 gives 6,100. A win pays 2 to 21 bets; at 2 the balance becomes 1,234,567 -
    // 6,100 + 12,200 = 1,240,667 and the text "12200,1240667". A bet above the balance leaves 0.
    if (roll <= 4) {
        // A spin of theirs: a win, or the bet gone.
        const int64_t bet = diamondRoom(key) ? std::max<int64_t>(1, seat.money / 200)
                                             : std::max<int64_t>(100, seat.money / 200 / 100 * 100);
        const bool won = roll <= 3;
        const int64_t win = won ? bet * int64_t(2 + m_random() % 20) : 0;
        seat.money = std::clamp<int64_t>(seat.money - bet + win, 0, kMoneyCap);
        base::ByteArray m = message({kMain, kUpdate, won ? kWin : kMoney});
        m.writeS(idOf(who), true);
        m.writeS(won ? std::to_string(win) + "," + std::to_string(seat.money) : std::to_string(seat.money), true);
        tell(r, m);
        return;
    }
    // A like or a gift, to another seat or to a player in the room.
    const bool isGift = roll >= 8 && !m_gifts.empty();
    // Drawn afresh for each session, so two visitors may be told of different targets; a player
    // named as target is the one being told.
    for (uint32_t session : r.sessions) {
        std::string target;
        if (seated.size() > 1 && m_random() % 2 == 0) {
            int other = seated[m_random() % seated.size()];
            // Keeps a member from choosing itself by taking the next seated one, wrapping round:
            // with seats 0, 2 and 3 taken and 3 acting, (2 + 1) modulo 3 gives seat 0.
            if (other == who)
                other = seated[(std::find(seated.begin(), seated.end(), who) - seated.begin() + 1) % seated.size()];
            target = idOf(other);
        } else {
            // A session in r.sessions has its entry in m_visitors, as seats() adds both and left()
            // removes both, so this lookup creates nothing.
            target = std::to_string(m_visitors[session].player);
        }
        base::ByteArray m = message({kMain, kGood, isGift ? kGoodGift : kGoodLike});
        m.writeS(idOf(who), true);
        m.writeS(target, true);
        if (isGift) {
            auto it = m_gifts.begin();
            std::advance(it, m_random() % m_gifts.size());
            m.writeS(std::to_string(it->first), true);
        }
        m_send(session, m);
    }
}

// ---- registration ----

std::shared_ptr<RoomSocial> registerRoomSocial(lobby::LobbyService& service, const RoomCast& cast,
                                               const std::filesystem::path& tables, uint64_t seed,
                                               RoomSocial::GameOf gameOf, RoomSocial::FriendsOf friendsOf) {
    // A table that cannot be opened is logged and read as empty text, so registration goes on, for
    // instance without any gifts.
    const auto read = [&tables](const char* name) {
        std::ifstream file(tables / name);
        std::stringstream text;
        text << file.rdbuf();
        if (!file) base::log::warn("room: no table {} in {}", name, tables.string());
        return text.str();
    };
    auto social = std::make_shared<RoomSocial>(
        service.players(), cast, RoomSocial::readGifts(read("readSocialGift.ver")), seed, std::move(gameOf),
        [&service](uint32_t session, const base::ByteArray& m) { service.push(session, m); }, std::move(friendsOf));
    social->setGemRooms(RoomSocial::readGemRooms(read("readLobbys.ver"), read("readGemLobby.ver")));
    // The handlers hold weak pointers, so the caller has to keep the returned pointer; once the
    // object is gone they do nothing. The service is captured by reference and must outlive them.
    // Requests and logouts are connected here, while calling tick(), entered() and spun() remains
    // with the caller.
    std::weak_ptr<RoomSocial> weak = social;
    service.handle(RoomSocial::kMain, [weak, &service](lobby::Request& request) {
        if (auto room = weak.lock())
            room->receive(request.client().session(), request.playerId(), request.payload(), service.now());
    });
    service.onLogout([weak](uint32_t session, int64_t) {
        if (auto room = weak.lock()) room->signedOut(session);
    });
    return social;
}

}  // namespace server::social
