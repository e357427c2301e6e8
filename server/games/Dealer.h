#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace server::games {

/// What one spin dealt: the board as the game's result carries it after the shared head, and what it pays.
struct Deal {
    std::vector<uint8_t> board;
    uint32_t win = 0;                  // The spin's own win, as the result's win field carries it.
    uint32_t bonus = 0;                // A bonus rolled with the spin: in the wallet at once, fetched later with [19].
    std::vector<uint8_t> bonusPacket;  // That bonus's packet [19, ...]; empty without a bonus.
    /// The packets of further bonus games of the same spin (a game whose spin may ask for several), in the order the
    /// client asks for them, one [19] each after the first; `bonus` holds the pay of them all.
    std::vector<std::vector<uint8_t>> laterBonusPackets;
    /// The win is paid by a later message of the game's own (a ticket's last scratch), not with the spin.
    bool winLater = false;
};

/// A practice setting: it forces one feature on every spin of each dealer that honours it, so that the feature can
/// be seen at once. Each has one switch of the server (`kPracticeSwitches` in Games.h); all are off in play.
enum class Practice {
    Bonus,        // every spin deals a bonus of the setting's type
    FreeGames,    // every spin wins free games
    BigWins,      // every spin wins at least the game's big-win threshold
    BoardPrizes,  // every spin wins a prize of the whole board
    Respins,      // every spin wins, so that its winning cells are held and the others spin again
    GambleWins,   // every call of a gamble is won, up to its limit
    Scatters,     // every spin pays its scatters
    Bulls,        // every spin collects a bull on the machine's meter
    WheelBonus,   // every spin wins the game's own wheel bonus
};

/// Small named values a dealer keeps with the player it deals for, in the server's store: what goes on from one spin
/// and one visit to the next (a meter, say). The keys are the machine's own.
class PlayerValues {
public:
    virtual ~PlayerValues() = default;
    /// Empty when never set.
    virtual std::string value(const std::string& key) = 0;
    virtual void setValue(const std::string& key, const std::string& value) = 0;
};

/// The answer to a message of a game's own: its bytes, after the wallet has changed by `walletDelta`; with
/// `walletAfter` the wallet after the change follows them (4 bytes), with `walletAt` it is written over the four
/// bytes from that offset.
struct OwnReply {
    std::vector<uint8_t> bytes;
    int64_t walletDelta = 0;
    bool walletAfter = false;
    std::optional<size_t> walletAt;
};

/// The settings in force, each with its value (the bonus type for `Bonus`, 1 for a plain switch).
using PracticeSettings = std::map<Practice, int>;

/// One game's outcomes: its boards, their pays (by the game's own rules, which the client shares) and its login
/// board. Each game has one dealer; the game service around it is shared.
///
/// A dealer says what the server's registry needs of it as static members: `kGame`, `kMachines` (the machines that
/// run the game, each on service 25000 plus its number), `kPractice` (the practice settings it honours, which its
/// `honours` returns), `kBigWin`, the big-win rule its game's rules declare (the one the client's entry shows the
/// big win by), and `kReading`, how its game's rules read its messages back (the dealer contract holds every dealer
/// to it). A dealer whose game starts bonus games takes the bonus deals in its constructor.
class Dealer {
public:
    virtual ~Dealer() = default;
    /// The game-login message [11, ...] a joining player sees first.
    virtual std::vector<uint8_t> login(std::mt19937_64& random) = 0;
    /// One spin at a total bet.
    virtual Deal spin(int64_t bet, std::mt19937_64& random) = 0;
    /// Bets must be whole multiples of this.
    virtual int betStep() const = 0;
    /// The game also plays for diamonds (spin 131, in gem-machine mode); other games refuse 131.
    virtual bool gemMachine() const { return false; }
    /// The practice settings this dealer honours (its `kPractice`); none by default.
    virtual std::span<const Practice> honours() const { return {}; }

    /// A spin of the connection `session` has been settled (messages of the game's own may follow it).
    virtual void dealt(uint32_t session, int64_t bet, const Deal& deal) {}
    /// The connection's spin is over ([110]), or it left.
    virtual void spinOver(uint32_t session) {}
    /// A message of the game's own from the connection; none leaves it unanswered. The player's values are at hand.
    virtual std::optional<OwnReply> own(uint32_t session, std::span<const uint8_t> message, std::mt19937_64& random) {
        return std::nullopt;
    }
    /// A game whose spin is bought by a message of its own (a ticket bought with its bet): the bet that message
    /// places, which the service settles as a spin [121] (limits, wallet, free spins, one store write, the spin's
    /// listeners); none for every other message. A malformed purchase places a bet of 0, which is refused.
    virtual std::optional<int64_t> ownSpin(std::span<const uint8_t> message) { return std::nullopt; }
    /// The total bet a spin request [121 or 131, ...] places: by default its 3-byte bet. A game whose request
    /// carries its bet in parts reads them here (and keeps them for the `spin` that follows); a malformed request
    /// places a bet of 0, which is refused.
    virtual std::optional<int64_t> spinBet(std::span<const uint8_t> request);
    /// The answer to a settled spin: by default the shared result, [main, 1, wallet (4), win (4), the board].
    virtual std::vector<uint8_t> spinReply(uint8_t main, uint32_t wallet, int64_t bet, const Deal& deal) const;

    /// Takes on the settings it honours and ignores the others.
    void practise(const PracticeSettings& settings);
    /// The values of the player being dealt for, while the game service has `login` or `spin` run for them; none
    /// (the dealer keeps what it needs itself) when it runs without players.
    void dealFor(PlayerValues* values) { m_player = values; }

protected:
    PlayerValues* player() const { return m_player; }
    /// The value of a practice setting in force, or none.
    std::optional<int> forced(Practice setting) const;

private:
    PracticeSettings m_practice;
    PlayerValues* m_player = nullptr;
};

/// An index drawn by its weight: index i of `weights` comes `weights[i]` times in their sum.
int weightedPick(std::span<const int> weights, std::mt19937_64& random);

/// What every dealer answers alike from its static members: `betStep` is its `kBetStep` and `honours` its
/// `kPractice`. A dealer derives from `DealerOf<itself>` (or `BonusDealerOf`, in BonusDeals.h).
template <class Self>
class DealerOf : public Dealer {
public:
    int betStep() const override { return Self::kBetStep; }
    std::span<const Practice> honours() const override { return Self::kPractice; }
};

}  // namespace server::games
