#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ByteArray.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// Practice settings of the missions: `daySeconds` shortens the day; every `finishEvery`-th counted spin of a player
/// reaches the first task under way and completes the first trophy step under way, whatever they count.
struct MissionPractice {
    int64_t daySeconds = 86'400;
    std::optional<int> finishEvery;
};

/// Main 14: the daily missions and the trophies, both counted from the settled spins of the game services.
///
/// Daily missions: each day a player holds three tasks of the daily challenge table (of the rows 1, 2, 4, 5 and 6,
/// turning with the day); claiming a reached task pays its coins and diamonds and hands the harder task of the same
/// kind (the row six further on) in its place, whose claim hands none. [14, 10] lists them, [14, 12, number (2)] claims
/// one, the push [14, 11, number (2)] says one was reached, and [13, 5] goes to every player online when the day turns
/// (the list then starts over).
///
/// Trophies: one record per series of the achievement table, on its current step; progress counts for the whole
/// series, so a claimed step's next one may be complete at once. [14, 0] lists them, [14, 2, number (2)] claims a
/// complete step, the push [14, 1, number (2)] says a step was completed.
///
/// Kinds counted: spins, coins won, big wins, bonus games, gifts sent in the rooms, and (daily) different machines;
/// the trophies of map stars and map level follow the player's standing at each spin, the friends trophy the
/// player's friends at each new friendship. Everything is kept
/// in the player's named values, so that a restart keeps it. Spins come on the game services' threads.
class Missions {
public:
    static constexpr uint8_t kMain = 14;
    static constexpr uint8_t kTrophyList = 0, kTrophyDone = 1, kTrophyClaim = 2;
    static constexpr uint8_t kDailyList = 10, kDailyReached = 11, kDailyClaim = 12;
    static constexpr uint8_t kDayMain = 13, kDayChange = 5;
    static constexpr int kTasksADay = 3;
    // The rows a day starts with, three of them turning with the day: the ones a few minutes of play can reach
    // (spins, coins won, a bonus game, machines, gifts sent from a room's seats), so never the big wins.
    static constexpr std::array<int, 5> kFirstTasks{2, 6, 4, 5, 1};
    static constexpr int kFollowUp = 6;       // a claimed task's follow-up is this many rows further on
    static constexpr int kNotReached = 1127;  // the system message of a claim that is not due
    static constexpr int64_t kDaySeconds = MissionPractice{}.daySeconds;
    static constexpr int kNoticeDaily = 1, kNoticeTrophy = 2;  // bits of the login's notice marks

    static constexpr std::string_view kDailyKey = "missions.daily";        // "number:status:progress;..."
    static constexpr std::string_view kDayKey = "missions.day";            // the day the list belongs to
    static constexpr std::string_view kMachinesKey = "missions.machines";  // games played that day, "n,n"
    static constexpr std::string_view kTrophyKey = "missions.trophies";    // "number:state:progress;..."
    static constexpr std::string_view kSpinsKey = "missions.spins";        // the player's counted spins

    enum Kind { Spins = 1, CoinsWon = 2, BigWins = 3, BonusGames = 4, Machines = 5, Gifts = 6 };
    enum TrophyKind {
        TSpins = 1,
        TCoinsWon = 2,
        TBigWins = 3,
        TStars = 4,
        TLevel = 5,
        TBonusGames = 6,
        TFriends = 7,
        TGifts = 8
    };

    struct Row {
        int number = 0;
        int kind = 0;
        int64_t target = 0;
        uint32_t coins = 0;
        uint32_t diamonds = 0;
        int serial = 0;  // trophies: the step in its series, and the series' steps
        int steps = 0;
    };
    struct Record {
        int number = 0;
        int status = 0;  // 0 under way, 1 reached (claimable), 2 claimed
        int64_t progress = 0;
    };
    struct Spin {
        int64_t player = 0;
        int game = 0;
        uint32_t win = 0;
        bool bonus = false;
        bool bigWin = false;
    };
    using Practice = MissionPractice;
    using Push = std::function<void(int64_t player, const base::ByteArray& message)>;

    /// `daily` and `trophies` are the texts of the daily challenge and achievement tables.
    Missions(LobbyService& lobby, std::string_view daily, std::string_view trophies, Practice practice = {});
    /// Where pushes go; by default to every connection of the player.
    void setPush(Push push) { m_push = std::move(push); }

    void receive(Request& request);
    base::ByteArray dailyList(int64_t player);
    base::ByteArray claimDaily(int64_t player, int number);
    base::ByteArray trophyList(int64_t player);
    base::ByteArray claimTrophy(int64_t player, int number);
    void spun(const Spin& spin);
    /// The player has `friends` friends now (a friendship was made).
    void friendsNow(int64_t player, int64_t friends);
    /// The player sent a gift in a room: `pay` (none: paid already) takes its price in the same commit as the gift
    /// is counted, so that no gift the server answered as taken goes uncounted; it tells whether it could. Returns
    /// whether the gift was paid.
    bool giftSent(int64_t player, const std::function<bool()>& pay = {});
    /// Turns the day of the players online when it has changed. About once a second.
    void tick();
    /// The login's notice marks: a reached task, a complete trophy step.
    int noticeMarks(int64_t player);

    std::vector<Record> daily(int64_t player);
    std::vector<Record> trophies(int64_t player);

private:
    int64_t today() const;
    void ensureDay(int64_t player, bool announce);
    void saveDaily(int64_t player, const std::vector<Record>& list);
    void saveTrophies(int64_t player, const std::vector<Record>& list);
    bool pay(int64_t player, const Row& row);
    /// What one event adds to a record's progress, by the row's kind.
    using Count = std::function<void(int kind, int64_t& progress)>;
    void advance(int64_t player, const Count& daily, const Count& trophy, bool finish,
                 const std::function<void()>& alsoSave);

    LobbyService& m_lobby;
    std::map<int, Row> m_daily;
    std::map<int, Row> m_trophies;
    Practice m_practice;
    Push m_push;
    std::recursive_mutex m_mutex;
};

/// Registers main 14; the caller feeds it the settled spins (`spun`) and the ticker (`tick`).
std::shared_ptr<Missions> registerMissions(LobbyService& lobby, std::string_view daily, std::string_view trophies,
                                           Missions::Practice practice = {});

}  // namespace server::lobby
