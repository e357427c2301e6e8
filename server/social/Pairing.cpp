/*
 * Pairs players with cast members, at most once a pairing day, and answers the client's requests
 * about it. handle() passes each request to a method that reads the payload, checks it against
 * stored rows and replies. New pairings come from pairToday() alone, which dayState(), joined()
 * and tick() call; the other requests work on rows that already exist. A cast member's pairing
 * profile is computed from the id when needed and not stored, so a change to castProfile() also
 * changes how old pairings read. Profiles, conditions, pairings and used days live in the store.
 */
#include "server/social/Pairing.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "base/Log.h"
#include "base/Utf16.h"
#include "base/protocol/PairingMessages.h"
#include "server/social/Cast.h"

namespace server::social {

namespace {

namespace wire = base::protocol::pairing;
constexpr uint8_t kRefused = 0;
constexpr uint8_t kDone = 1;
constexpr int kSexes = 2;
constexpr int kStarSigns = 12;

// Scrambles a number so that close inputs, such as neighbouring ids, give unrelated results. Each
// step can be undone, so two different inputs never give the same output; overflow simply wraps,
// as the type is unsigned.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The three bytes that open these replies: main number, sub, result. Callers append their own
// fields after them.
base::ByteArray answerOf(uint8_t sub, uint8_t result) {
    return base::ByteArray(base::Bytes{Pairing::kMain, sub, result});
}

// A refusal is the kRefused header followed by the message number in three bytes.
base::ByteArray refusal(uint8_t sub, int message) {
    base::ByteArray m = answerOf(sub, kRefused);
    m.writeI(message, 3);
    return m;
}

// Turns seconds since 1970 into a UTC calendar date written as one number: 86,400 gives 19700102.
// Such numbers sort in date order, which validDate() and ageOn() rely on. floor keeps moments
// before 1970 on their right day.
int64_t dateOf(int64_t seconds) {
    using namespace std::chrono;
    const year_month_day ymd{floor<days>(sys_seconds{std::chrono::seconds{seconds}})};
    return int64_t{static_cast<int>(ymd.year())} * 10'000 + static_cast<unsigned>(ymd.month()) * 100 +
           static_cast<unsigned>(ymd.day());
}

// Takes the number apart again, so 20230230 fails because February has no 30th. The age test adds
// 16 to the year part: with today at 20240615, a birthday of 20080615 gives 20240615 and passes,
// while 20080616 is a day too young.
bool validDate(int64_t date, int64_t today) {
    const int year = static_cast<int>(date / 10'000);
    const unsigned month = static_cast<unsigned>(date / 100 % 100);
    const unsigned day = static_cast<unsigned>(date % 100);
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    if (!ymd.ok() || year < Pairing::kFirstYear) return false;
    // At least the lowest age today.
    return date + int64_t{Pairing::kLowestAge} * 10'000 <= today;
}

// Subtracts the years, then takes one off while this year's birthday is still ahead. Born
// 20000615, a player is 23 on 20240614 (0614 is below 0615) and 24 the day after.
int ageOn(int64_t birthday, int64_t today) {
    int age = static_cast<int>(today / 10'000 - birthday / 10'000);
    if (today % 10'000 < birthday % 10'000) --age;
    return age;
}

// Keeps empty parts: an empty text gives one empty part and "1," gives "1" and an empty one.
// isAnswers() depends on this to turn down stray commas.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// Accepts exactly one answer for each question, with no spaces and no trailing comma. The text is
// stored as it came, and matchOf() later compares it part by part, so the form has to be exact
// here.
bool isAnswers(const std::string& text) {
    const auto parts = split(text);
    return parts.size() == wire::kQuestionsPerPairing &&
           std::all_of(parts.begin(), parts.end(),
                       [](const std::string& p) { return p == "1" || p == "2" || p == "3"; });
}

// The pairing profile of a cast member, fixed by the id.
struct CastProfile {
    int sex;
    int64_t birthday;
    int star;
    std::string area;
    std::string intro;
};
// Each field uses a different stretch of the same hash, so they vary independently; the star in
// particular is not worked out from the birthday. Only the sex comes straight from the id: a
// positive even id gives 1, an odd one 2.
CastProfile castProfile(const CastMember& member) {
    static const std::vector<std::string> intros{
        "Here for the bonus wheels and a good chat.", "Night owl, lucky sevens.", "Ask me about free spins!",
        "Collecting every machine on the map.",       "Small bets, big smiles.",  "Tea, music and a long session."};
    const uint64_t h = mix(static_cast<uint64_t>(member.id));
    // Years run from 1965 to 2004.
    const int64_t year = 1965 + static_cast<int64_t>(h % 40);
    const int64_t month = 1 + static_cast<int64_t>((h >> 8) % 12);
    // Stopping at day 28 makes the date valid in every month, February included.
    const int64_t day = 1 + static_cast<int64_t>((h >> 16) % 28);
    return {1 + static_cast<int>(member.id % kSexes), year * 10'000 + month * 100 + day,
            1 + static_cast<int>((h >> 24) % kStarSigns), member.country, intros[(h >> 32) % intros.size()]};
}

// Shared by the player's own profile reply and the partner part of a pairing record, so both carry
// these fields in the same order and widths.
void writeProfileFields(base::ByteArray& m, int sex, int64_t birthday, int star, const std::string& area,
                        const std::string& intro) {
    m.writeByte(sex);
    m.writeI(static_cast<int>(birthday), 4);
    m.writeByte(star);
    m.writeS(area, true);
    m.writeS(intro, true);
}

}  // namespace

// Reads the usable question numbers out of the bank text and prepares the tables. The day length
// is held to at least one second because dayOf() divides by it.
Pairing::Pairing(lobby::LobbyService& lobby, std::string_view questionBank, uint64_t seed, int64_t daySeconds)
    : m_lobby(lobby), m_seed(seed), m_daySeconds(std::max<int64_t>(daySeconds, 1)) {
    size_t start = 0;
    while (start < questionBank.size()) {
        size_t end = questionBank.find('\n', start);
        if (end == std::string_view::npos) end = questionBank.size();
        const std::string_view line = questionBank.substr(start, end - start);
        // Moves on before the line is checked, so a skipped line cannot stall the loop.
        start = end + 1;
        const size_t tab = line.find('\t');
        const size_t tab2 = tab == std::string_view::npos ? tab : line.find('\t', tab + 1);
        // A line needs two tabs, since the number and the switch are the fields that end at them.
        if (tab2 == std::string_view::npos) continue;
        // from_chars leaves its target alone when it finds no number, so these starting values
        // keep an unreadable line out: 0 is no valid number and 1 is not in use. A line starting
        // with 12, tab, 0, tab adds question 12.
        int number = 0;
        int inUse = 1;
        std::from_chars(line.data(), line.data() + tab, number);
        std::from_chars(line.data() + tab + 1, line.data() + tab2, inUse);
        if (number > 0 && inUse == 0) m_questions.push_back(number);
    }
    // The service still runs with a short bank; pairToday() makes the same comparison and pairs no
    // one.
    if (m_questions.size() < wire::kQuestionsPerPairing)
        base::log::warn("pairing: the question bank has {} questions in use; no one is paired", m_questions.size());
    // An empty `mine` marks a pairing the player has not answered. The condition columns need
    // their defaults because setProfile() inserts a row without naming them.
    m_lobby.store().ensureSchema(
        "CREATE TABLE IF NOT EXISTS pairing_profiles ("
        " player INTEGER PRIMARY KEY, sex INTEGER NOT NULL, birthday INTEGER NOT NULL, star INTEGER NOT NULL,"
        " area TEXT NOT NULL, intro TEXT NOT NULL, switch INTEGER NOT NULL, switched_day INTEGER NOT NULL,"
        " has_condition INTEGER NOT NULL DEFAULT 0, want_sex INTEGER NOT NULL DEFAULT 0,"
        " max_age INTEGER NOT NULL DEFAULT 55, min_age INTEGER NOT NULL DEFAULT 16,"
        " want_star INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS pairings ("
        " record INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, day INTEGER NOT NULL,"
        " date INTEGER NOT NULL, partner TEXT NOT NULL, questions TEXT NOT NULL, mine TEXT NOT NULL,"
        " theirs TEXT NOT NULL, seen INTEGER NOT NULL, result_seen INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS pairing_days (player INTEGER NOT NULL, day INTEGER NOT NULL,"
        " PRIMARY KEY (player, day));");
}

// ---- Stored state ----

std::optional<Pairing::Profile> Pairing::profileOf(int64_t player) {
    // None means the player has never stored a profile. The `switch` column comes back as
    // Profile::on.
    auto row = m_lobby.store().queryOne(
        "SELECT sex, birthday, star, area, intro, switch FROM pairing_profiles WHERE player = ?", {player});
    if (!row) return std::nullopt;
    return Profile{static_cast<int>(row->integer(0)),
                   row->integer(1),
                   static_cast<int>(row->integer(2)),
                   row->text(3),
                   row->text(4),
                   static_cast<int>(row->integer(5))};
}

// Searches only the player's own rows, so a record number belonging to someone else gives none.
// answer() counts on this check when it updates by record number alone.
std::optional<Pairing::Row> Pairing::rowOf(int64_t player, int64_t record) {
    for (const Row& row : rowsOf(player))
        if (row.record == record) return row;
    return std::nullopt;
}

// Newest first, an order history() needs because it cuts the list from the front.
std::vector<Pairing::Row> Pairing::rowsOf(int64_t player) {
    std::vector<Row> rows;
    for (const auto& r : m_lobby.store().query(
             "SELECT record, day, date, partner, questions, mine, theirs, seen, result_seen FROM pairings"
             " WHERE player = ? ORDER BY day DESC, record DESC",
             {player}))
        rows.push_back({r.integer(0), r.integer(1), r.integer(2), r.text(3), r.text(4), r.text(5), r.text(6),
                        static_cast<int>(r.integer(7)), static_cast<int>(r.integer(8))});
    return rows;
}

// Looks up by the pairing day number, not the calendar date; the two part ways when a pairing day
// is not 86,400 seconds long.
std::optional<int64_t> Pairing::todayOf(int64_t player) {
    auto row = m_lobby.store().queryOne("SELECT record FROM pairings WHERE player = ? AND day = ?",
                                        {player, dayOf(m_lobby.now())});
    if (!row) return std::nullopt;
    return row->integer(0);
}

// Twenty points for each position where both gave the same answer: "1,2,3,1,1" against "1,2,1,1,3"
// agrees at the first, second and fourth, so 60. It is also 0 while either side is unanswered,
// which is why callers send an answered flag beside it.
int Pairing::matchOf(const Row& row) {
    if (row.mine.empty() || row.theirs.empty()) return 0;
    const auto a = split(row.mine);
    const auto b = split(row.theirs);
    int match = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] == b[i]) match += 20;
    return match;
}

// Checks first, then marks the day as used, then draws the partner and questions and stores the
// row. It can be called as often as wanted: a repeat on the same day returns false and changes
// nothing.
bool Pairing::pairToday(int64_t player) {
    const int64_t now = m_lobby.now();
    const int64_t day = dayOf(now);
    if (todayOf(player)) return false;
    // A day pairs a player once, also when the switch goes off and on again.
    if (m_lobby.store().queryOne("SELECT 1 FROM pairing_days WHERE player = ? AND day = ?", {player, day}))
        return false;
    const auto profile = profileOf(player);
    // This comes before the day is marked as used, so a player who turns the switch on later in
    // the day can still be paired that day.
    if (!profile || profile->on != 1 || m_questions.size() < wire::kQuestionsPerPairing) return false;
    m_lobby.store().execute("INSERT OR IGNORE INTO pairing_days (player, day) VALUES (?, ?)", {player, day});

    // Read at the moment of pairing, so a changed condition counts from the next pairing and
    // leaves today's as it is.
    auto cond = m_lobby.store().queryOne(
        "SELECT has_condition, want_sex, max_age, min_age, want_star FROM pairing_profiles WHERE player = ?", {player});
    const int64_t today = dateOf(now);
    const auto& members = Cast::members();
    std::vector<const CastMember*> suited;
    for (const CastMember& member : members) {
        // With no condition stored, the whole cast suits.
        if (!cond || cond->integer(0) == 0) {
            suited.push_back(&member);
            continue;
        }
        const CastProfile p = castProfile(member);
        const int age = ageOn(p.birthday, today);
        // A wanted sex of 0 lets both through; the star below follows the same rule.
        if (cond->integer(1) != 0 && cond->integer(1) != p.sex) continue;
        // Both limits are included: with 20 to 30 wanted, members aged 20 and 30 stay in.
        if (age > cond->integer(2) || age < cond->integer(3)) continue;
        if (cond->integer(4) != 0 && cond->integer(4) != p.star) continue;
        suited.push_back(&member);
    }
    // The draw depends only on seed, player and day, so the same three give the same result after
    // a restart. Multiplying the player number keeps neighbours apart: player 7 on day 20,000
    // gives 7,020,021 and player 8 gives 8,020,024.
    const uint64_t draw = mix(m_seed ^ mix(static_cast<uint64_t>(player) * 1'000'003u + static_cast<uint64_t>(day)));
    // A condition nobody meets falls back to the whole cast instead of leaving the player
    // unpaired. The cast must not be empty, as its size is the divisor.
    const CastMember& partner = suited.empty() ? members[draw % members.size()] : *suited[draw % suited.size()];
    // Five different questions of the bank and the member's answers.
    std::vector<int> pool = m_questions;
    std::string questions;
    std::string theirs;
    uint64_t x = draw;
    for (int i = 0; i < wire::kQuestionsPerPairing; ++i) {
        x = mix(x);
        // Each picked question leaves the copied pool, so no entry is drawn twice. The bank check
        // above guarantees enough entries, which keeps the divisor above zero through the last
        // round.
        const size_t pick = x % pool.size();
        if (i) {
            questions += ',';
            theirs += ',';
        }
        questions += std::to_string(pool[pick]);
        // The answer uses higher bits of the same number than the pick does, and counts from 1 as
        // the client's answers do.
        theirs += std::to_string(1 + (x >> 20) % wire::kAnswersPerQuestion);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // The partner's answers are stored right away while `mine` starts empty; questionsOf() holds
    // them back until the player has answered.
    m_lobby.store().execute(
        "INSERT INTO pairings (player, day, date, partner, questions, mine, theirs, seen, result_seen)"
        " VALUES (?, ?, ?, ?, ?, '', ?, 0, 0)",
        {player, day, today, partner.idText(), questions, theirs});
    base::log::info("pairing: player {} paired with {} for day {}", player, partner.idText(), day);
    return true;
}

// Asking for the state can itself create today's pairing, as pairToday() runs first. An existing
// pairing is looked at before the switch, so a player who switches off after being paired still
// sees the pairing.
uint8_t Pairing::dayState(int64_t player) {
    pairToday(player);
    if (auto record = todayOf(player)) {
        const auto row = rowOf(player, *record);
        // Complete takes both steps: the player has answered and has reported the result as seen.
        return row && !row->mine.empty() && row->resultSeen ? wire::kPairedComplete : wire::kPairedNotComplete;
    }
    const auto profile = profileOf(player);
    return profile && profile->on == 1 ? wire::kNotPairedYet : wire::kNoPartnerToday;
}

// One pairing as today() and history() send it: record number, date, partner, the partner's
// profile, two answered flags and the match.
void Pairing::writeRecord(base::ByteArray& m, const Row& row) {
    social::writeUnsigned(m, static_cast<uint64_t>(row.record), wire::kRecordNumberBytes);
    m.writeI(static_cast<int>(row.date), 4);
    const CastMember* member = Cast::find(std::string_view(row.partner));
    if (member) {
        const CastProfile p = castProfile(*member);
        Cast::writeRecord(m, *member);
        m.writeI(member->level, 2);
        // The field holds four bytes, so a larger fortune is sent as 4,294,967,295 instead of
        // wrapping round to a small one.
        social::writeUnsigned(m, static_cast<uint64_t>(std::clamp<int64_t>(member->coins, 0, 0xFFFFFFFF)), 4);
        writeProfileFields(m, p.sex, p.birthday, p.star, p.area, p.intro);
    } else {
        // A partner the cast does not know still gets a record, made of zeros and empty texts.
        // history() has already written its count by then, so a row may not be left out.
        m.writeS("0", true);
        m.writeI(0, 2);
        m.writeI(0, 4);
        writeProfileFields(m, 0, 0, 0, "", "");
    }
    m.writeByte(row.mine.empty() ? 0 : 1);
    m.writeByte(row.theirs.empty() ? 0 : 1);
    // Five agreeing answers make 100, which fits the byte.
    m.writeByte(matchOf(row));
}

// ---- Requests ----

void Pairing::handle(lobby::Request& request) {
    switch (request.sub()) {
        case wire::kSetProfile:
            setProfile(request);
            break;
        case wire::kSetCondition:
            setCondition(request);
            break;
        case wire::kSetSwitch:
            setSwitch(request);
            break;
        case wire::kProfile:
            profile(request);
            break;
        case wire::kToday:
            today(request);
            break;
        case wire::kHistory:
            history(request);
            break;
        case wire::kAnswer:
            answer(request);
            break;
        case wire::kQuestions:
            questionsOf(request);
            break;
        // Both seen reports share one method; the flag tells which column is set.
        case wire::kPairingSeen:
            seen(request, false);
            break;
        case wire::kResultSeen:
            seen(request, true);
            break;
        case wire::kCondition:
            condition(request);
            break;
        case wire::kDayState:
            state(request);
            break;
        default:
            // An unknown sub is only logged; the client gets no reply.
            base::log::warn("pairing: unknown sub {}", request.sub());
            break;
    }
}

void Pairing::setProfile(lobby::Request& request) {
    base::ByteArray body = request.payload();
    // The first two bytes of the payload are the main number and the sub, so the fields start at
    // position 2, here and in the other handlers.
    body.setPosition(2);
    const int sex = body.readUnsignedByte();
    const int64_t birthday = body.readUInt(4);
    const int star = body.readUnsignedByte();
    std::string area;
    std::string intro;
    // A text that cannot be read is answered as a bad profile instead of letting the exception
    // leave the handler.
    try {
        area = body.readStringByLength();
        intro = body.readStringByLength();
    } catch (const std::exception&) {
        request.reply(refusal(wire::kSetProfile, kErrorBadProfile));
        return;
    }
    // Length is counted in UTF-16 units, not bytes: an accented letter such as é counts as one,
    // most emoji as two or more.
    const bool fits = base::toUtf16(area).size() <= kAreaLimit && base::toUtf16(intro).size() <= kIntroLimit;
    if (sex < 1 || sex > kSexes || star < 1 || star > kStarSigns || !validDate(birthday, dateOf(m_lobby.now())) ||
        !fits) {
        request.reply(refusal(wire::kSetProfile, kErrorBadProfile));
        return;
    }
    // A first profile starts with the switch off, so the player is not paired until setSwitch()
    // turns it on. Saving again replaces only the five named fields and leaves the switch and the
    // condition alone.
    m_lobby.store().execute(
        "INSERT INTO pairing_profiles (player, sex, birthday, star, area, intro, switch, switched_day)"
        " VALUES (?, ?, ?, ?, ?, ?, 0, ?) ON CONFLICT (player) DO UPDATE SET sex = excluded.sex,"
        " birthday = excluded.birthday, star = excluded.star, area = excluded.area, intro = excluded.intro",
        {request.playerId(), int64_t{sex}, birthday, int64_t{star}, area, intro, dayOf(m_lobby.now())});
    request.reply(answerOf(wire::kSetProfile, kDone));
}

void Pairing::setCondition(lobby::Request& request) {
    base::ByteArray body = request.payload();
    body.setPosition(2);
    const int sex = body.readUnsignedByte();
    const int maxAge = body.readUnsignedByte();
    const int minAge = body.readUnsignedByte();
    const int star = body.readUnsignedByte();
    // The condition lives in the profile's row, so without a profile the UPDATE below would change
    // nothing and still be reported as done.
    if (!profileOf(request.playerId())) {
        request.reply(refusal(wire::kSetCondition, kErrorNoProfile));
        return;
    }
    // Sex and star may be 0 here, meaning no preference, while setProfile() requires at least 1.
    // Equal ages are allowed and ask for exactly that age.
    if (sex > kSexes || star > kStarSigns || minAge < kLowestAge || maxAge > kHighestAge || minAge > maxAge) {
        request.reply(refusal(wire::kSetCondition, kErrorBadCondition));
        return;
    }
    m_lobby.store().execute(
        "UPDATE pairing_profiles SET has_condition = 1, want_sex = ?, max_age = ?, min_age = ?, want_star = ?"
        " WHERE player = ?",
        {int64_t{sex}, int64_t{maxAge}, int64_t{minAge}, int64_t{star}, request.playerId()});
    request.reply(answerOf(wire::kSetCondition, kDone));
}

void Pairing::setSwitch(lobby::Request& request) {
    // Only a third byte of 1 means on; a missing byte or another value means off.
    const bool on = request.payload().length() > 2 && request.payload()[2] == 1;
    const auto profile = profileOf(request.playerId());
    if (!profile) {
        request.reply(refusal(wire::kSetSwitch, kErrorNoProfile));
        return;
    }
    // Sending the value already stored leaves switched_day at the day of the last real change.
    if (profile->on != (on ? 1 : 0))
        m_lobby.store().execute("UPDATE pairing_profiles SET switch = ?, switched_day = ? WHERE player = ?",
                                {int64_t{on ? 1 : 0}, dayOf(m_lobby.now()), request.playerId()});
    request.reply(answerOf(wire::kSetSwitch, kDone));
}

void Pairing::profile(lobby::Request& request) {
    base::ByteArray body = request.payload();
    body.setPosition(2);
    const std::string id = body.readString();
    const auto self = request.player();
    const auto profile = profileOf(request.playerId());
    // A player can ask only for their own profile: the id sent must match the signed-in one. A
    // foreign id and a missing profile get the same refusal.
    if (!self || id != std::to_string(self->id) || !profile) {
        request.reply(refusal(wire::kProfile, kErrorNoProfile));
        return;
    }
    base::ByteArray m = answerOf(wire::kProfile, kDone);
    Cast::writeRecord(m, *self, true);
    m.writeI(std::clamp(self->level, 0, 0xFFFF), 2);
    social::writeUnsigned(m, static_cast<uint64_t>(std::clamp<int64_t>(self->coins, 0, 0xFFFFFFFF)), 4);
    writeProfileFields(m, profile->sex, profile->birthday, profile->star, profile->area, profile->intro);
    m.writeByte(profile->on == 1 ? 1 : 0);
    request.reply(m);
}

void Pairing::today(lobby::Request& request) {
    // Reads without pairing, so it finds nothing until the day state, a join or the turn of the
    // day has made the row. The refusal then carries no message number.
    const auto record = todayOf(request.playerId());
    const auto row = record ? rowOf(request.playerId(), *record) : std::nullopt;
    if (!row) {
        request.reply(answerOf(wire::kToday, kRefused));
        return;
    }
    base::ByteArray m = answerOf(wire::kToday, kDone);
    writeRecord(m, *row);
    request.reply(m);
}

void Pairing::history(lobby::Request& request) {
    const auto rows = rowsOf(request.playerId());
    // Thirty at most, so the count fits its single byte; the oldest pairings beyond that are left
    // out but stay stored.
    const size_t count = std::min(rows.size(), kHistoryKept);
    base::ByteArray m(base::Bytes{kMain, wire::kHistory, static_cast<uint8_t>(count)});
    for (size_t i = 0; i < count; ++i) writeRecord(m, rows[i]);
    request.reply(m);
}

void Pairing::answer(lobby::Request& request) {
    base::ByteArray body = request.payload();
    body.setPosition(2);
    // The record may be from an earlier day; a pairing stays open until it is answered.
    const auto record = static_cast<int64_t>(body.readULong(wire::kRecordNumberBytes));
    const std::string answers = body.readString();
    const auto row = rowOf(request.playerId(), record);
    if (!row) {
        request.reply(refusal(wire::kAnswer, kErrorNoSuchPairing));
        return;
    }
    // The first answers are final. By then questionsOf() shows the partner's answers, so a second
    // try could simply copy them.
    if (!row->mine.empty()) {
        request.reply(refusal(wire::kAnswer, kErrorAlreadyAnswered));
        return;
    }
    if (!isAnswers(answers)) {
        request.reply(refusal(wire::kAnswer, kErrorBadAnswers));
        return;
    }
    m_lobby.store().execute("UPDATE pairings SET mine = ? WHERE record = ?", {answers, record});
    request.reply(answerOf(wire::kAnswer, kDone));
}

void Pairing::questionsOf(lobby::Request& request) {
    base::ByteArray body = request.payload();
    body.setPosition(2);
    const auto record = static_cast<int64_t>(body.readULong(wire::kRecordNumberBytes));
    const auto row = rowOf(request.playerId(), record);
    if (!row) {
        request.reply(refusal(wire::kQuestions, kErrorNoSuchPairing));
        return;
    }
    base::ByteArray m = answerOf(wire::kQuestions, kDone);
    social::writeUnsigned(m, static_cast<uint64_t>(row->record), wire::kRecordNumberBytes);
    m.writeByte(row->mine.empty() ? 0 : 1);
    // Stays 0 until the player has answered, so the match gives away nothing early.
    m.writeByte(matchOf(*row));
    m.writeS(row->questions, true);
    m.writeS(row->mine, true);
    // The partner's answers only once the player has given their own.
    m.writeS(row->mine.empty() ? std::string() : row->theirs, true);
    request.reply(m);
}

void Pairing::seen(lobby::Request& request, bool result) {
    // Only today's pairing can be marked. A result counts as seen only after the player has
    // answered; the reply is kDone even when no row changed.
    if (const auto record = todayOf(request.playerId()))
        m_lobby.store().execute(result ? "UPDATE pairings SET result_seen = 1 WHERE record = ? AND mine != ''"
                                       : "UPDATE pairings SET seen = 1 WHERE record = ?",
                                {*record});
    request.reply(answerOf(result ? wire::kResultSeen : wire::kPairingSeen, kDone));
}

void Pairing::condition(lobby::Request& request) {
    base::ByteArray body = request.payload();
    body.setPosition(2);
    const std::string id = body.readString();
    // Filtering on has_condition means a player who never set one gets a refusal, not the table's
    // default ages.
    auto row = m_lobby.store().queryOne(
        "SELECT want_sex, max_age, min_age, want_star FROM pairing_profiles WHERE player = ? AND has_condition = 1",
        {request.playerId()});
    if (!row || id != std::to_string(request.playerId())) {
        request.reply(refusal(wire::kCondition, kErrorNoProfile));
        return;
    }
    base::ByteArray m = answerOf(wire::kCondition, kDone);
    m.writeS(id, true);
    // Sex, highest age, lowest age, star: the order in which setCondition() reads them.
    for (size_t i = 0; i < 4; ++i) m.writeByte(static_cast<int>(row->integer(i)));
    request.reply(m);
}

void Pairing::state(lobby::Request& request) {
    const uint8_t dayState = this->dayState(request.playerId());
    base::ByteArray m(base::Bytes{kMain, wire::kDayState, dayState});
    const int64_t now = m_lobby.now();
    // Seconds until the next pairing day, from 1 up to a full day. With 86,400-second days, moment
    // 100,000 is in day 1, day 2 starts at 172,800, and 72,800 are left.
    social::writeUnsigned(m, static_cast<uint64_t>(nextDayAt(now) - now), 4);
    request.reply(m);
}

// ---- Notices ----

void Pairing::joined(const Client& social, int64_t player) {
    if (social.service() != lobby::LobbyService::kSocialService) return;
    // Pairing comes before the lookup so that a row made just now is found. The notice is repeated
    // on each join until the client reports the pairing as seen.
    const bool paired = pairToday(player);
    const auto record = todayOf(player);
    const auto row = record ? rowOf(player, *record) : std::nullopt;
    if (paired || (row && !row->seen)) social.push(base::ByteArray(base::Bytes{kMain, wire::kPairingNotice}));
}

void Pairing::tick() {
    const int64_t day = dayOf(m_lobby.now());
    // Runs about once a second, so all but the first call of a day end here.
    if (day == m_lastTickDay) return;
    const bool first = m_lastTickDay < 0;
    // Stored before the early return below; otherwise each later call would count as the first
    // again.
    m_lastTickDay = day;
    if (first) return;  // the players signed in now were told when they joined
    for (const auto& [session, player] : m_lobby.signedIn())
        if (pairToday(player)) m_lobby.push(session, base::ByteArray(base::Bytes{kMain, wire::kPairingNotice}));
}

std::shared_ptr<Pairing> registerPairing(lobby::LobbyService& lobby, std::string_view questionBank, uint64_t seed,
                                         int64_t daySeconds) {
    // Both callbacks hold weak pointers, so the lobby does not keep the object alive. The caller
    // has to hold on to the returned pointer, or requests and joins are silently ignored.
    auto pairing = std::make_shared<Pairing>(lobby, questionBank, seed, daySeconds);
    lobby.handle(Pairing::kMain, [weak = std::weak_ptr(pairing)](lobby::Request& r) {
        if (auto p = weak.lock()) p->handle(r);
    });
    lobby.onServiceJoined([weak = std::weak_ptr(pairing)](const Client& c, int64_t player) {
        if (auto p = weak.lock()) p->joined(c, player);
    });
    return pairing;
}

}  // namespace server::social
