/*
 * Keeps the day and week rankings, their prize pools and the jackpot messages. spun() adds each
 * coin spin to stored scores and pools; page() merges these with the cast's scores, which
 * standings() computes from elapsed time and does not store. Period numbers come from dividing the
 * time, so a new period starts with no rows and needs no reset. tick() has to be called regularly:
 * it notices the turn of the day, announces the end of settling and pushes the pools to signed-in
 * sessions.
 */
#include "server/social/Ranking.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "server/Xorshift.h"
#include "server/social/Cast.h"

namespace server::social {

namespace {
// The next three are values of a message's third byte: a filled page, a page still settling, and
// the notice that pages have changed.
constexpr uint8_t kPageReply = 1;
constexpr uint8_t kStatistics = 0;
constexpr uint8_t kPagesChanged = 2;
constexpr int kScoreBytes = 6;
constexpr int kPrizeBytes = 4;
constexpr int kSecondsBytes = 3;
// The most that three bytes hold, 16,777,215 seconds.
constexpr int64_t kMaxSeconds = 0xFFFFFF;
// Indexed by kind, as is the rate below: 0 is the day, 1 the week.
constexpr int64_t kPoolStart[2] = {2'000'000, 15'000'000};  // day, week
constexpr int64_t kPoolPerSecond[2] = {120, 700};
constexpr int kBetShareDivisor = 20;  // a twentieth of each coin bet goes to each pool
constexpr int64_t kTold = -1;         // a session that has heard the pools
// The shares add up to 100, so the ten prizes together pay out the pool, apart from rounding.
constexpr std::array<int, 10> kPrizeShare{30, 18, 12, 8, 7, 6, 5, 5, 5, 4};  // percent of the pool by rank

// A member's climb in coins a second: a draw of its own, the same for the same seed.
int64_t rateOf(uint64_t seed, int64_t member) {
    Xorshift draw(seed ^ (static_cast<uint64_t>(member) * 0x9E3779B97F4A7C15ull));
    draw();
    // Gives 40 to 439 coins a second.
    return 40 + static_cast<int64_t>(draw() % 400);
}
}  // namespace

// A day lasts at least twice the settling time, so the pages are open for at least half of it.
Ranking::Ranking(lobby::LobbyService& lobby, uint64_t seed, int64_t daySeconds)
    : m_lobby(lobby), m_seed(seed), m_daySeconds(std::max<int64_t>(daySeconds, kSettleSeconds * 2)) {
    m_lobby.store().ensureSchema(
        "CREATE TABLE IF NOT EXISTS ranking_scores (player INTEGER NOT NULL, kind INTEGER NOT NULL,"
        " number INTEGER NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (player, kind, number));"
        "CREATE TABLE IF NOT EXISTS ranking_pools (kind INTEGER NOT NULL, number INTEGER NOT NULL,"
        " amount INTEGER NOT NULL, PRIMARY KEY (kind, number));");
}

// Periods are counted from moment 0. With a period of 86,400 seconds, moment 100,000 is in period
// 1, which periodStart() puts at 86,400.
int64_t Ranking::periodOf(int kind, int64_t now) const {
    return now / periodSeconds(kind);
}

int64_t Ranking::periodStart(int kind, int64_t number) const {
    return number * periodSeconds(kind);
}

// Covers the first kSettleSeconds of each day. It looks at the day alone, yet the week's pages and
// the jackpot wait for it too.
bool Ranking::settling(int64_t now) const {
    return (now - periodStart(0, periodOf(0, now))) < kSettleSeconds;
}

// The first score of a period creates the row and later ones add to it; the table's primary key
// makes this work. addPool() does the same for the pools.
void Ranking::addScore(int kind, int64_t number, int64_t player, int64_t score) {
    m_lobby.store().execute(
        "INSERT INTO ranking_scores (player, kind, number, score) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (player, kind, number) DO UPDATE SET score = score + excluded.score",
        {player, int64_t(kind), number, score});
}

void Ranking::addPool(int kind, int64_t number, int64_t amount) {
    m_lobby.store().execute(
        "INSERT INTO ranking_pools (kind, number, amount) VALUES (?, ?, ?)"
        " ON CONFLICT (kind, number) DO UPDATE SET amount = amount + excluded.amount",
        {int64_t(kind), number, amount});
}

// Each coin spin counts for both the day and the week. The score is the sum of wins with bets not
// taken off.
void Ranking::spun(int64_t player, int64_t bet, int64_t win, bool coins) {
    if (!coins || player == 0) return;
    const int64_t now = m_lobby.now();
    for (int kind = 0; kind < 2; ++kind) {
        if (win > 0) addScore(kind, periodOf(kind, now), player, win);
        // Whole division: a bet of 50 adds 2 to each pool, a bet under 20 adds nothing.
        if (bet > 0) addPool(kind, periodOf(kind, now), bet / kBetShareDivisor);
    }
}

int64_t Ranking::pool(int kind, int64_t number) {
    const auto row = m_lobby.store().queryOne("SELECT amount FROM ranking_pools WHERE kind = ? AND number = ?",
                                              {int64_t(kind), number});
    // Only the players' share is stored, so a period without bets has no row and stands at its
    // starting amount.
    return kPoolStart[kind] + (row ? row->integer(0) : 0);
}

// Rounded down to whole coins: rank 1 of a 2,000,000 pool gets 600,000. Ranks outside the table
// get 0.
int64_t Ranking::prizeOf(int rank, int64_t pool) {
    if (rank < 1 || size_t(rank) > kPrizeShare.size()) return 0;
    return pool * kPrizeShare[size_t(rank - 1)] / 100;
}

std::vector<Ranking::Standing> Ranking::standings(int kind, int64_t number, int64_t now) {
    const int64_t start = periodStart(kind, number);
    // Capped at the period's length, so a member's score stops growing at its end. At a rate of
    // 100, 600 seconds in give 60,000.
    const int64_t played = std::clamp<int64_t>(now - start, 0, periodSeconds(kind));
    std::vector<Standing> all;
    // Adding the kind to the seed gives a member separate climbs for day and week.
    for (const CastMember& member : Cast::members())
        all.push_back({member.idText(), rateOf(m_seed + uint64_t(kind), member.id) * played});
    for (const auto& r :
         m_lobby.store().query("SELECT player, score FROM ranking_scores WHERE kind = ? AND number = ? AND score > 0",
                               {int64_t(kind), number}))
        all.push_back({std::to_string(r.integer(0)), r.integer(1)});
    // A stable sort keeps equal scores in the order they were added, which puts cast members ahead
    // of players.
    std::stable_sort(all.begin(), all.end(), [](const Standing& a, const Standing& b) { return a.score > b.score; });
    std::erase_if(all, [](const Standing& s) { return s.score <= 0; });
    return all;
}

base::ByteArray Ranking::page(int page, int64_t player, int64_t now) {
    const uint8_t sub = static_cast<uint8_t>(kFirstPage + page);
    // While settling, all four pages get this short reply, with kSettling where the seconds would
    // be.
    if (settling(now)) {
        base::ByteArray m(base::Bytes{kMain, sub, kStatistics});
        writeUnsigned(m, kSettling, kSecondsBytes);
        return m;
    }
    // The remainder picks the period: pages 0 and 2 show the running one, 1 and 3 the one before.
    const int kind = page / 2;           // 0, 1 the day; 2, 3 the week
    const bool running = page % 2 == 0;  // today, this week
    const int64_t number = periodOf(kind, now) - (running ? 0 : 1);
    // A past period is read at its end, the running one now.
    const int64_t at = running ? now : periodStart(kind, number + 1);
    const std::vector<Standing> all = standings(kind, number, at);
    const int64_t prizePool = pool(kind, number);
    const int64_t left = running ? periodStart(kind, number + 1) - now : 0;
    base::ByteArray m(base::Bytes{kMain, sub, kPageReply});
    writeUnsigned(m, static_cast<uint64_t>(std::clamp<int64_t>(left, 0, kMaxSeconds)), kSecondsBytes);
    const size_t count = std::min(all.size(), kListed);
    m.writeByte(static_cast<int>(count));
    const std::string own = std::to_string(player);
    for (size_t i = 0; i < count; ++i) {
        const int rank = int(i) + 1;
        m.writeByte(rank);
        const Standing& s = all[i];
        if (const CastMember* member = Cast::find(std::string_view(s.id))) {
            Cast::writeRecord(m, *member);
        } else {
            int64_t id = 0;
            // An id that is no number leaves 0 in place, and a player who is not found is sent as
            // an empty record. The row must stay, because the count is already written.
            try {
                id = std::stoll(s.id);
            } catch (const std::exception&) {
            }
            const auto record = m_lobby.players().find(id);
            if (record)
                Cast::writeRecord(m, *record, !m_lobby.sessionsOf(id).empty());
            else
                Cast::writeRecord(m, store::PlayerRecord{}, false);
        }
        writeUnsigned(m, static_cast<uint64_t>(s.score), kScoreBytes);
        writeUnsigned(m, static_cast<uint64_t>(prizeOf(rank, prizePool)), kPrizeBytes);
    }
    // An empty list ends the message here, without the byte for the player's own rank.
    if (count == 0) return m;
    int ownRank = 0;
    int64_t ownScore = 0;
    // Searches the full standings, so a player below the listed rows still learns their rank.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].id == own) {
            ownRank = int(i) + 1;
            ownScore = all[i].score;
            break;
        }
    // Ranks past what a byte holds stay unranked on the wire.
    if (ownRank > 255) ownRank = 0;
    m.writeByte(ownRank);
    // Rank 0 means unranked and is the last byte; score and prize follow only a real rank.
    if (ownRank != 0) {
        writeUnsigned(m, static_cast<uint64_t>(ownScore), kScoreBytes);
        writeUnsigned(m, static_cast<uint64_t>(prizeOf(ownRank, prizePool)), kPrizeBytes);
    }
    return m;
}

base::ByteArray Ranking::jackpot(int64_t now) {
    if (settling(now)) return base::ByteArray(base::Bytes{kMain, kJackpot, 0});
    base::ByteArray m(base::Bytes{kMain, kJackpot, 1});
    // The week is written before the day. Each pool also grows with time: 600 seconds into a day
    // adds 72,000 to the day's 2,000,000 and the players' share.
    for (int kind : {1, 0}) {
        const int64_t number = periodOf(kind, now);
        const int64_t grown = (now - periodStart(kind, number)) * kPoolPerSecond[kind];
        writeUnsigned(m, static_cast<uint64_t>(pool(kind, number) + grown), kScoreBytes);
    }
    return m;
}

void Ranking::handle(lobby::Request& request) {
    const int page = int(request.sub()) - kFirstPage;
    // A sub outside the pages gets no reply.
    if (page < 0 || page >= kPages) return;
    request.reply(this->page(page, request.playerId(), m_lobby.now()));
}

void Ranking::pushAll(const base::ByteArray& message) {
    for (const auto& [session, player] : m_lobby.signedIn()) m_lobby.push(session, message);
}

void Ranking::tick() {
    const int64_t now = m_lobby.now();
    const int64_t day = periodOf(0, now);
    // A negative m_lastDay is no day to compare with, so it does not count as a turn of the day.
    if (m_lastDay >= 0 && day != m_lastDay) {
        base::log::info("ranking: day {} ends; settling", m_lastDay);
        m_settledAt = now;
        m_toldChange = false;
        pushAll(jackpot(now));
    }
    m_lastDay = day;
    // Happens once after each turn of the day, when settling is over: clients hear that the pages
    // changed and get the new pools. Setting m_lastPush keeps the regular push from following at
    // once.
    if (!m_toldChange && !settling(now)) {
        m_toldChange = true;
        pushAll(base::ByteArray(base::Bytes{kMain, kFirstPage, kPagesChanged}));
        pushAll(jackpot(now));
        m_lastPush = now;
    }
    // A new sign-in hears the pools soon and again a few times while its lobby may still be loading (a push
    // before the panel is up is lost); everyone every minute.
    std::map<uint32_t, int64_t> seen;
    for (const auto& [session, player] : m_lobby.signedIn()) {
        auto it = m_seen.find(session);
        const int64_t first = it == m_seen.end() ? now : it->second;
        const int64_t age = now - first;
        // The age must be an exact multiple at the moment of the call, so these early pushes rely
        // on tick() running about every second.
        if (age > 0 && age <= kEarlyPushesFor && age % kFirstPushSeconds == 0) m_lobby.push(session, jackpot(now));
        seen[session] = first;
    }
    m_seen = std::move(seen);
    if (now - m_lastPush >= kPushSeconds) {
        m_lastPush = now;
        pushAll(jackpot(now));
    }
}

std::shared_ptr<Ranking> registerRanking(lobby::LobbyService& lobby, uint64_t seed, int64_t daySeconds) {
    auto ranking = std::make_shared<Ranking>(lobby, seed, daySeconds);
    // Each page has its own sub, all served by handle(). The weak pointer leaves ownership with
    // the caller, who must keep the result alive and tick it.
    for (int page = 0; page < Ranking::kPages; ++page)
        lobby.handle(Ranking::kMain, static_cast<uint8_t>(Ranking::kFirstPage + page),
                     [weak = std::weak_ptr(ranking)](lobby::Request& r) {
                         if (auto p = weak.lock()) p->handle(r);
                     });
    return ranking;
}

}  // namespace server::social
