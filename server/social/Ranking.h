#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "server/lobby/LobbyService.h"

namespace server::social {

/// The world ranking and its two jackpot pools, main number 253 on the social service. A player's score in a period
/// is what his coin spins won in it; the cast climbs at rates of its own drawn from the seed. The pools grow by a
/// share of every coin bet and a little of their own each second; a period's prizes are its pool shared by rank.
///
/// [253, 100 + page] (0 today, 1 yesterday, 2 this week, 3 last week) is answered [253, sub, 1, seconds left (3),
/// count, count × (rank, record, score (6), prize (4)), own rank, own score (6), own prize (4)], the own score and
/// prize only for a ranked player and nothing after the count when it is 0. For a few seconds after a period has
/// ended the ranking is settled: pages are answered [253, sub, 0, 255 (3)] and the jackpot push is [253, 99, 0]; then
/// [253, 100, 2] tells that the pages changed. [253, 99, 1, weekly (6), daily (6)] goes out about every minute, and
/// every few seconds in a player's first half minute after signing in. Scores and pools are kept in `ranking_scores`
/// and `ranking_pools`.
class Ranking {
public:
    static constexpr uint8_t kMain = 253;
    static constexpr uint8_t kJackpot = 99;
    static constexpr uint8_t kFirstPage = 100;
    static constexpr int kPages = 4;
    static constexpr int64_t kDay = 86'400;
    static constexpr int kDaysAWeek = 7;
    static constexpr int64_t kPushSeconds = 60;
    static constexpr int64_t kFirstPushSeconds = 3;  // after a sign-in, and as often again for a while
    static constexpr int64_t kEarlyPushesFor = 30;
    static constexpr int64_t kSettleSeconds = 5;
    static constexpr size_t kListed = 20;  // players told on a page
    static constexpr uint8_t kSettling = 255;

    /// `daySeconds`: the length of a ranking day (a week is seven of them), a calendar day unless the practice
    /// setting shortens it.
    Ranking(lobby::LobbyService& lobby, uint64_t seed, int64_t daySeconds = kDay);

    void handle(lobby::Request& request);
    /// A settled spin: a coin spin's win counts for the day and the week, its bet feeds the pools.
    void spun(int64_t player, int64_t bet, int64_t win, bool coins);
    /// Pushes, pool growth and the turn of the periods. Gateway thread only, about once a second.
    void tick();

    struct Standing {
        std::string id;
        int64_t score = 0;
    };
    /// The standings of a period (0 day, 1 week) numbered `number`, best first, at a moment.
    std::vector<Standing> standings(int kind, int64_t number, int64_t now);
    /// The prize of a rank out of a pool.
    static int64_t prizeOf(int rank, int64_t pool);
    int64_t pool(int kind, int64_t number);
    bool settling(int64_t now) const;
    base::ByteArray page(int page, int64_t player, int64_t now);
    base::ByteArray jackpot(int64_t now);

private:
    int64_t periodOf(int kind, int64_t now) const;
    int64_t periodStart(int kind, int64_t number) const;
    int64_t periodSeconds(int kind) const { return kind == 0 ? m_daySeconds : m_daySeconds * kDaysAWeek; }
    void addScore(int kind, int64_t number, int64_t player, int64_t score);
    void addPool(int kind, int64_t number, int64_t amount);
    void pushAll(const base::ByteArray& message);

    lobby::LobbyService& m_lobby;
    uint64_t m_seed;
    int64_t m_daySeconds;
    int64_t m_lastDay = -1;
    int64_t m_lastPush = 0;
    int64_t m_settledAt = -1;  // when the last period turned
    bool m_toldChange = true;
    std::map<uint32_t, int64_t> m_seen;  // signed-in sessions and when they were first seen
};

/// Registers main number 253's pages; `server/main.cpp` feeds the spins and ticks the object.
std::shared_ptr<Ranking> registerRanking(lobby::LobbyService& lobby, uint64_t seed, int64_t daySeconds = Ranking::kDay);

}  // namespace server::social
