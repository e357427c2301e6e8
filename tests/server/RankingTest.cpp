// The world ranking's pages and jackpot pools: real coin wins against the cast's climb, the past periods read at
// their end, the settling seconds after a day turns, and the pools fed by bets.
#include <gtest/gtest.h>
#include <atomic>

#include "server/lobby/LobbyService.h"
#include "server/social/Cast.h"
#include "server/social/Ranking.h"

using base::Bytes;
using server::lobby::LobbyService;
using server::social::Ranking;

namespace {

constexpr int64_t kDaySeconds = 100;
constexpr int64_t kStart = 1'000 * kDaySeconds * Ranking::kDaysAWeek + 50;  // mid-day, first day of a week

struct Rig {
    Rig()
        : lobby(std::make_shared<LobbyService>(store, [this] { return now.load(); })),
          ranking(*lobby, 7, kDaySeconds) {}
    int64_t player(const std::string& name) { return lobby->players().create("3@" + name, name, now).id; }
    std::atomic<int64_t> now{kStart};
    server::store::Store store{":memory:"};
    std::shared_ptr<LobbyService> lobby;
    Ranking ranking;
};

uint64_t readAt(const Bytes& m, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | m.at(at + size_t(i));
    return v;
}

// The own standing at the end of a page: rank, score (6), prize (4).
struct Own {
    int rank;
    uint64_t score;
    uint64_t prize;
};
Own ownOf(const Bytes& m, bool ranked) {
    if (!ranked) return {m.back(), 0, 0};
    const size_t at = m.size() - 11;
    return {m[at], readAt(m, at + 1, 6), readAt(m, at + 7, 4)};
}

}  // namespace

TEST(Ranking, CoinWinsRankThePlayerAmongTheCastAndPastPeriodsAreReadAtTheirEnd) {
    Rig rig;
    const int64_t me = rig.player("Me");
    Bytes today = rig.ranking.page(0, me, rig.now).bytes();
    ASSERT_GE(today.size(), 7u);
    EXPECT_EQ((Bytes{today[0], today[1], today[2]}), (Bytes{253, 100, 1}));
    EXPECT_EQ(readAt(today, 3, 3), 50u) << "seconds left today";
    EXPECT_EQ(today[6], server::social::Cast::members().size()) << "every member has climbed for 50 s";
    EXPECT_EQ(ownOf(today, false).rank, 0) << "unranked: nothing after the own rank";

    // A win far above the cast's 50 s puts the player first, with the first prize of the day's pool.
    rig.ranking.spun(me, 2'000, 10'000'000, true);
    rig.ranking.spun(me, 2'000, 99'000'000, false);  // diamonds count for nothing
    today = rig.ranking.page(0, me, rig.now).bytes();
    const Own own = ownOf(today, true);
    EXPECT_EQ(own.rank, 1);
    EXPECT_EQ(own.score, 10'000'000u);
    EXPECT_EQ(own.prize, uint64_t(Ranking::prizeOf(1, rig.ranking.pool(0, rig.now / kDaySeconds))));
    EXPECT_EQ(today[7], 1) << "the first entry's rank";

    const auto standings = rig.ranking.standings(0, rig.now / kDaySeconds, rig.now);
    ASSERT_FALSE(standings.empty());
    EXPECT_EQ(standings[0].id, std::to_string(me));
    for (size_t i = 1; i < standings.size(); ++i) EXPECT_GE(standings[i - 1].score, standings[i].score);

    // The next day: today starts afresh, yesterday keeps the player's win and the cast's whole day.
    rig.now += kDaySeconds;
    const Bytes yesterday = rig.ranking.page(1, me, rig.now).bytes();
    EXPECT_EQ(readAt(yesterday, 3, 3), 0u) << "a past period has no time left";
    EXPECT_EQ(ownOf(yesterday, true).score, 10'000'000u);
    const auto lastDay = rig.ranking.standings(0, rig.now / kDaySeconds - 1, rig.now + 5 * kDaySeconds);
    const auto atItsEnd = rig.ranking.standings(0, rig.now / kDaySeconds - 1, rig.now);
    ASSERT_EQ(lastDay.size(), atItsEnd.size());
    for (size_t i = 0; i < lastDay.size(); ++i) EXPECT_EQ(lastDay[i].score, atItsEnd[i].score) << "frozen at the end";
    EXPECT_EQ(ownOf(rig.ranking.page(2, me, rig.now).bytes(), true).score, 10'000'000u) << "the week keeps it";
}

TEST(Ranking, TheFirstSecondsOfADaySettleTheRankingAndThePoolsGrowByBets) {
    Rig rig;
    const int64_t me = rig.player("Me");
    const Bytes before = rig.ranking.jackpot(rig.now).bytes();
    ASSERT_EQ(before.size(), 15u);
    EXPECT_EQ((Bytes{before[0], before[1], before[2]}), (Bytes{253, 99, 1}));
    rig.ranking.spun(me, 20'000, 0, true);
    const Bytes after = rig.ranking.jackpot(rig.now).bytes();
    EXPECT_EQ(readAt(after, 3, 6) - readAt(before, 3, 6), 1'000u) << "a twentieth of the bet, weekly";
    EXPECT_EQ(readAt(after, 9, 6) - readAt(before, 9, 6), 1'000u) << "and daily";
    rig.now += 10;
    EXPECT_GT(readAt(rig.ranking.jackpot(rig.now).bytes(), 9, 6), readAt(after, 9, 6)) << "the pools grow alone";

    rig.now = (rig.now / kDaySeconds + 1) * kDaySeconds + 1;
    EXPECT_TRUE(rig.ranking.settling(rig.now));
    EXPECT_EQ(rig.ranking.page(3, me, rig.now).bytes(), (Bytes{253, 103, 0, 0, 0, 255}));
    EXPECT_EQ(rig.ranking.jackpot(rig.now).bytes(), (Bytes{253, 99, 0}));
    rig.now += Ranking::kSettleSeconds;
    EXPECT_FALSE(rig.ranking.settling(rig.now));
    EXPECT_EQ(rig.ranking.page(0, me, rig.now).bytes()[2], 1);
}
