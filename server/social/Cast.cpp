/*
 * Serves a fixed table of made-up players and turns its entries into bytes for the client. Lookups
 * and the seeded draw hand out pointers into that one static table, so callers never own or free
 * them. The public record has the same layout for made-up and real players, and the profile is
 * meant to follow it, with many figures worked out from the member's id, level and coins. Nothing
 * here changes between calls, so equal input gives equal output.
 */
#include "server/social/Cast.h"

#include <algorithm>
#include <charconv>

#include "server/games/Games.h"

namespace server::social {

namespace {

// A small mixer for seeded draws: the same draw always gives the same sequence.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

constexpr int kLottoTickets = 3;
constexpr int kAchievements = 12;

}  // namespace

uint8_t CastMember::onlineStatus() const {
    // The clamp keeps an offline member inside 1 to 254, so the byte can't collide with the 255
    // that means online. A daysAway of 0 is sent as 1.
    return online ? Cast::kOnline : static_cast<uint8_t>(std::clamp(daysAway, 1, 254));
}

// The list is built on the first call and lives until the program ends, which is why the other
// methods may return bare pointers to its entries.
const std::vector<CastMember>& Cast::members() {
    // Two players called Mia (900003 and 900008) on purpose: lists that pick players by name pick the wrong one.
    static const std::vector<CastMember> list{
        {900'001, "Rosa", 4, 1, 3, 46, 2'450'000, 120, 318, 96, true, 0, "PT"},
        {900'002, "Kenji", 9, 0, 1, 23, 384'500, 15, 77, 51, true, 0, "JP"},
        {900'003, "Mia", 16, 2, 5, 88, 12'800'000, 940, 1'204, 201, true, 0, "DE"},
        {900'004, "Tobias", 1, 0, 0, 7, 41'200, 0, 9, 14, true, 0, "AT"},
        {900'005, "Lucía", 19, 1, 2, 35, 905'000, 60, 142, 70, true, 0, "ES"},
        {900'006, "小雨", 13, 0, 4, 61, 5'120'000, 310, 655, 133, true, 0, "TW"},
        {900'007, "Amara", 7, 3, 6, 102, 48'000'000, 2'800, 3'010, 244, false, 1, "NG"},
        {900'008, "Mia", 2, 0, 1, 18, 156'000, 5, 31, 38, true, 0, "US"},
        {900'009, "Björn", 11, 0, 0, 12, 88'700, 0, 20, 22, false, 4, "SE"},
        {900'010, "Noor", 5, 2, 3, 54, 3'300'000, 205, 509, 118, true, 0, "AE"},
        {900'011, "Dimitri", 17, 0, 2, 29, 612'000, 42, 96, 60, false, 31, "GR"},
        {900'012, "Ilse", 20, 1, 1, 40, 1'075'000, 88, 230, 85, true, 0, "NL"},
    };
    return list;
}

const CastMember* Cast::find(int64_t id) {
    const auto& all = members();
    auto it = std::find_if(all.begin(), all.end(), [id](const CastMember& m) { return m.id == id; });
    return it == all.end() ? nullptr : &*it;
}

const CastMember* Cast::find(std::string_view id) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // Accepts just the text idText would produce. "900001x" stops before the end, "0900001" has a
    // leading zero, and a number too big for 64 bits sets the error; all give null.
    if (error != std::errc{} || end != id.data() + id.size() || id.empty() || id.front() == '0') return nullptr;
    return find(value);
}

std::vector<const CastMember*> Cast::online() {
    std::vector<const CastMember*> found;
    for (const CastMember& m : members())
        if (m.online) found.push_back(&m);
    return found;
}

void Cast::writeRecord(base::ByteArray& m, const CastMember& member) {
    m.writeS(member.idText(), true);
    m.writeS(member.account(), true);
    m.writeS(member.nickname, true);
    m.writeByte(member.head);
    m.writeByte(member.headFrame);
    m.writeByte(member.onlineStatus());
    m.writeByte(member.vip);
}

void Cast::writeRecord(base::ByteArray& m, const store::PlayerRecord& player, bool online) {
    // An offline real player is sent as this fixed number of days, whatever the true absence.
    constexpr uint8_t kLongAway = 31;
    m.writeS(std::to_string(player.id), true);
    m.writeS(player.account, true);
    m.writeS(player.nickname, true);
    m.writeByte(player.head);
    m.writeByte(player.headFrame);
    m.writeByte(online ? kOnline : kLongAway);
    m.writeByte(player.vip);
}

// Fields go out bare, one after another, so their order and byte widths are the format; changing
// one shifts everything after it.
void Cast::writeProfile(base::ByteArray& m, const CastMember& member) {
    // The base numbers.
    writeUnsigned(m, member.level, 2);
    // Capped because writeUnsigned keeps just the low bytes: 4,294,967,296 coins would otherwise
    // go out as 0.
    writeUnsigned(m, static_cast<uint64_t>(std::min<int64_t>(member.coins, 0xFFFFFFFF)), 4);
    writeUnsigned(m, static_cast<uint64_t>(member.diamonds), 4);
    writeUnsigned(m, kLottoTickets, 2);
    // Gives 5 to 11, steady for each member: 900001 % 7 is 4, so 9 friends.
    writeUnsigned(m, 5 + member.id % 7, 2);  // friends
    writeUnsigned(m, member.stars, 2);
    writeUnsigned(m, kAchievements + member.level / 10, 2);
    // The play history: games, total bet, total win, the best coin and diamond wins, daily and weekly ranks, the
    // three machines won most in with what each paid.
    const uint64_t games = 120 + static_cast<uint64_t>(member.level) * 37;
    // For level 46, games is 120 + 46 * 37 = 1,822, the bet 4,555,000 and the win below 4,372,800.
    const uint64_t bet = games * 2'500;
    writeUnsigned(m, games, 6);
    writeUnsigned(m, bet, 6);
    writeUnsigned(m, bet * 96 / 100, 6);
    writeUnsigned(m, static_cast<uint64_t>(member.coins / 8), 4);
    writeUnsigned(m, static_cast<uint64_t>(member.diamonds / 4), 4);
    // Ranks start at 1 and stay within 90. Id 900001 gets 2, 15 and 28.
    for (int day = 0; day < 3; ++day) writeUnsigned(m, (member.id + day * 13) % 90 + 1, 2);
    for (int week = 0; week < 3; ++week) writeUnsigned(m, (member.id + week * 7) % 40 + 1, 1);
    const auto kinds = server::games::dealerKinds();  // the machines won in: the games the server deals
    for (int i = 0; i < 3; ++i) {
        // Takes three neighbouring entries, wrapping at the end of the list. The list must not be
        // empty, as its size is the divisor.
        writeUnsigned(m, static_cast<uint64_t>(kinds[static_cast<size_t>(member.id + i) % kinds.size()].game), 2);
        writeUnsigned(m, static_cast<uint64_t>(member.coins / (i + 3)), 4);
    }
    writeUnsigned(m, member.likes, 3);
}

std::vector<const CastMember*> Cast::pick(uint64_t draw, size_t count) {
    std::vector<const CastMember*> pool = online();
    std::vector<const CastMember*> chosen;
    uint64_t state = draw;
    // Each chosen member leaves the pool, so nobody is drawn twice, and an emptied pool ends the
    // loop early. The state is mixed again for each step, since the pool shrinks by one each time.
    while (chosen.size() < count && !pool.empty()) {
        state = mix(state);
        const size_t at = static_cast<size_t>(state % pool.size());
        chosen.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return chosen;
}

void writeUnsigned(base::ByteArray& m, uint64_t value, int bytes) {
    // With 2 bytes, 258 becomes 1 then 2. Higher bits are dropped, so callers must pick a width
    // that holds the value.
    for (int i = bytes - 1; i >= 0; --i) m.writeByte(static_cast<int>((value >> (8 * i)) & 0xFF));
}

}  // namespace server::social
