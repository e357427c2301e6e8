#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "server/store/Store.h"

namespace server::store {

/// A player's own record, one row of the table `players`. Features keep their other data in tables of their own,
/// keyed by `id`, or as small named values (`Players::value`).
struct PlayerRecord {
    int64_t id = 0;       // The public player id, shown to other players.
    std::string account;  // The account text of the player's record: the login type, "@", the external id.
    std::string nickname;
    int level = 1;
    int64_t experience = 0;
    int64_t coins = 0;
    int64_t diamonds = 0;
    int guide = 0;  // Novice-guide progress; 500 is finished.
    int head = 0;   // Built-in head number; 0 with a social account shows its picture.
    int headFrame = 0;
    int vip = 0;
    int64_t createdAt = 0;  // Seconds since 1970 (UTC).
    int64_t lastLoginAt = 0;
};

/// The table of player records. Safe from any thread (through the store).
class Players {
public:
    explicit Players(Store& store);

    static constexpr int64_t kFirstId = 100'001;  // Public ids count up from here.
    static constexpr int64_t kStartCoins = 10'000;
    /// The coins of a new player, and of a broke one at the next login: `kStartCoins` unless the server's
    /// --start-coins says otherwise (long automatic runs want more).
    static inline int64_t startCoins = kStartCoins;
    /// The diamonds of a new player: none unless the server's --start-diamonds says otherwise (gem machines).
    static inline int64_t startDiamonds = 0;
    static constexpr int kStartLevel = 1;
    /// The map level a new player starts at: `kStartLevel` unless --start-level says otherwise (practice: a player
    /// on a later page of the map).
    static inline int startLevel = kStartLevel;
    static constexpr int kGuideFinished = 500;
    static constexpr int kGuideNotBegun = 1;
    /// The novice-guide progress a new player starts with: 1, not begun; --guide-start says otherwise (0 or 500
    /// skip the guide, a lesson's value such as 300 starts there).
    static inline int startGuide = kGuideNotBegun;
    /// Royal Reef, game 003's royal dress, was machine 31 (a number game 007 now takes), then machine 45 (a number
    /// game 029 now takes), and is machine 57.
    static constexpr int kRoyalReefWas = 31;
    static constexpr int kRoyalReefThen = 45;
    static constexpr int kRoyalReefIs = 57;
    /// Koi Garden, game 005's koi dress, was machine 52 (a number game 011 now takes) and is machine 58.
    static constexpr int kKoiGardenWas = 52;
    static constexpr int kKoiGardenIs = 58;

    /// A new player with the starting values (level `startLevel`, `startCoins`, the guide at `startGuide`).
    PlayerRecord create(const std::string& account, const std::string& nickname, int64_t now);
    std::optional<PlayerRecord> find(int64_t id);
    /// Writes every field of the record back (the id names the row). False when there is no such player.
    bool save(const PlayerRecord& record);
    /// Adds `delta` coins atomically and returns the new balance, never below 0; none when there is no such player.
    std::optional<int64_t> addCoins(int64_t id, int64_t delta);

    /// A small named value of a player (a feature's flag or counter); empty when never set.
    std::string value(int64_t id, std::string_view key);
    void setValue(int64_t id, std::string_view key, std::string_view value);
    /// Moves every player's values of machine `from` (unlock, wins, free spins) to machine `to`, once a store: a
    /// second call for the same move changes nothing.
    void moveMachine(int from, int to);

    Store& store() { return m_store; }

private:
    Store& m_store;
};

}  // namespace server::store
