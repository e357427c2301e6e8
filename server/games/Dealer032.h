#pragma once
#include <array>
#include <map>

#include "games/032/rules/Reading.h"
#include "games/032/rules/Rules.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 032: each reel shows three consecutive places of its strip; now and then the board is dealt of one symbol
/// group whole, which pays the whole-board prize. Three wilds at a line's end deal a bonus game. After a win below
/// 100 times the bet the player may double up: each call of Big or Small is won at even odds and doubles the amount,
/// a lost call loses it, and [22] ends the gamble with the wallet after it.
class Dealer032 final : public BonusDealerOf<Dealer032> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 32;
    static constexpr int kBetStep = 9;
    /// Its three machines, each with its own lines and gamble screen.
    static constexpr std::array<int, 3> kMachines{61, 62, 63};
    static constexpr base::BigWinRule kBigWin = GameService032::kBigWin;
    /// How its game's rules read what it deals.
    static constexpr const base::ResultReading& kReading = GameService032::kReading;
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins, Practice::BoardPrizes,
                                          Practice::GambleWins};
    /// One spin in this many is dealt of one group whole.
    static constexpr int kBoardPrizeOdds = 250;
    /// The gamble is offered below this many bets.
    static constexpr int kGambleLimitBets = 100;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    void dealt(uint32_t session, int64_t bet, const Deal& deal) override;
    void spinOver(uint32_t session) override { m_gambles.erase(session); }
    std::optional<OwnReply> own(uint32_t session, std::span<const uint8_t> message, std::mt19937_64& random) override;

    /// A board from the strips; with `allowBonus` false, no line holds three wilds at an end.
    static GameService032::Board board(std::mt19937_64& random, bool allowBonus);

private:
    struct Gamble {
        int64_t base = 0;
        int64_t bet = 0;
        int rounds = 0;
        bool lost = false;
        int64_t amount() const { return lost ? 0 : base << rounds; }
    };

    std::map<uint32_t, Gamble> m_gambles;  // By session: the gamble the last spin may open.
};

}  // namespace server::games
