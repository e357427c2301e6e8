#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/BigWinRule.h"
#include "server/ServiceHandler.h"
#include "server/games/Dealer.h"

namespace server::games {

/// The bets a player may place in a game.
struct BetLimits {
    int64_t min = 0;
    int64_t max = 0;
};

/// What the game services need of the rest of the server: who is playing and their wallets.
class Wallets {
public:
    virtual ~Wallets() = default;
    /// The logged-in player of a client's connection, or none.
    virtual std::optional<int64_t> playerOf(const Client& client) = 0;
    /// Coins, or diamonds for a gem wallet.
    virtual std::optional<int64_t> balance(int64_t player, bool gems) = 0;
    /// Adds (or with a negative delta takes) and returns the new balance; none without such a player.
    virtual std::optional<int64_t> add(int64_t player, int64_t delta, bool gems) = 0;
    /// A small named value kept with the player (empty when never set).
    virtual std::string value(int64_t player, const std::string& key) = 0;
    virtual void setValue(int64_t player, const std::string& key, const std::string& value) = 0;
};

/// One settled spin, for the features that follow a player's spins (the level mission pushes its progress).
struct SpinRecord {
    int64_t player = 0;
    int game = 0;
    int64_t bet = 0;  // 0 for a free spin.
    uint32_t win = 0;
    uint32_t bonus = 0;
    bool freeSpin = false;
    bool gems = false;    // played for diamonds (a VIP room's [131])
    bool bigWin = false;  // the win reaches the game's big-win rule at the bet (never on a free spin)
};

/// The game service of one slot game, around that game's dealer.
///
/// On a join: [122, count, bet (3)] when the player holds free spins of this game, then the login board [11, ...].
/// [121, bet (3)] (coins) or [131, bet (3)] (diamonds, machine mode) answers [same, 1, wallet (4), win (4), board]
/// or [same, 0, message (3)]; a bet outside the limits or above the wallet is refused, a free spin takes no bet.
/// The wallet field includes a bonus rolled with the spin, the win field does not; [19] then fetches the bonus, one
/// [19] for each bonus game of the spin, and a [19] with no bonus waiting is refused [19, 0, message (3)].
/// [18] (bonus record) and [110] (spin end) have no reply. Any other message is the game's own: its dealer answers
/// it, and may change the wallet first (game 032's double-up).
class GameService final : public ServiceHandler {
public:
    using Limits = std::function<BetLimits(int64_t player)>;
    using SpinListener = std::function<void(const Client& client, const SpinRecord& spin)>;

    GameService(int game, std::unique_ptr<Dealer> dealer, Wallets& wallets, Limits limits, uint64_t seed);

    static constexpr int kMessageBetRefused = 2001;
    static constexpr int kMessageNoCoins = 22;
    static constexpr int kMessageNoDiamonds = 30;
    static constexpr int kMessageNotSignedIn = 2007;
    static constexpr int kMessageNoBonus = 2024;

    /// The game's big-win rule (its rules' `kBigWin`), by which each spin's record says whether it was a big win.
    void setBigWin(base::BigWinRule rule) { m_bigWin = rule; }
    /// The diamond bets of the game's VIP room ([131]); until set, diamonds take the coin limits.
    void setGemLimits(BetLimits limits) { m_gemLimits = limits; }
    /// Called after each result has gone out, in the order added.
    void addSpinListener(SpinListener listener) { m_listeners.push_back(std::move(listener)); }
    /// Free spins of this game waiting for a player: "count,bet", kept with the player.
    static std::string freeSpinKey(int game);
    static void grantFreeSpins(Wallets& wallets, int64_t player, int game, int count, int64_t bet);
    /// Practice: a player who joins this game for the first time is granted `count` free spins at `bet`, as the
    /// lobby's free-spin event would grant them.
    void setFreeSpinGift(int count, int64_t bet) { m_freeSpinGift = FreeSpins{count, bet}; }

    /// The game number; the service is 25000 plus it.
    int game() const { return m_game; }
    /// Sends on this game's service to the connection `session` when it has joined it; false otherwise.
    bool pushTo(uint32_t session, const base::ByteArray& payload) const;
    /// Whether the connection `session` is in this game now.
    bool hasJoined(uint32_t session) const { return m_joined.contains(session); }

    void onJoin(const Client& client) override;
    void onLeave(const Client& client) override;
    void receive(const Client& client, const base::ByteArray& payload) override;

private:
    struct FreeSpins {
        int count = 0;
        int64_t bet = 0;
    };
    FreeSpins freeSpins(int64_t player);
    void spin(const Client& client, uint8_t main, int64_t bet);
    void refuse(const Client& client, uint8_t main, int message);
    /// A message of the game's own, which its dealer answers (or not).
    void own(const Client& client, const base::ByteArray& payload);

    int m_game;
    std::unique_ptr<Dealer> m_dealer;
    base::BigWinRule m_bigWin{};
    Wallets& m_wallets;
    Limits m_limits;
    std::optional<BetLimits> m_gemLimits;
    std::optional<FreeSpins> m_freeSpinGift;
    std::mt19937_64 m_random;
    std::vector<SpinListener> m_listeners;
    // By session: the packets the spin's [19]s fetch, first one first.
    std::unordered_map<uint32_t, std::deque<std::vector<uint8_t>>> m_pendingBonus;
    std::unordered_map<uint32_t, Client> m_joined;  // By session: who is in the game.
};

/// The bet limits of a game from the packed tables: the machine row's least bet, and the greatest bet of the machine,
/// of any stage that plays it and of its rows in the machine-mode lobbies. Zero limits (every bet refused) when the
/// tables do not name the game.
BetLimits tableLimits(const std::filesystem::path& tables, int game);
/// The diamond bet limits of a game's VIP room: the least and greatest bet of its row in "readGemLobby.ver". Zero
/// limits (every diamond bet refused) when the game has no VIP room.
BetLimits gemTableLimits(const std::filesystem::path& tables, int game);

}  // namespace server::games
