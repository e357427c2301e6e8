#pragma once
#include <array>

#include "games/003/rules/Board.h"
#include "games/003/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 003: each reel shows three consecutive places of its strip; now and then a reel lands all wild. Three bonus
/// symbols or more deal a bonus game of a type the server deals; without such types no board holds more than two.
class Dealer003 final : public BonusDealerOf<Dealer003> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 3;
    static constexpr int kBetStep = 10;
    /// The machines that deal game 003: its own and the skins that wear it (their services are 25000 + each).
    static constexpr std::array<int, 4> kMachines{kGame, 8, 30, 57};
    /// One board in this many that shows three bonus symbols keeps them; the others lose the extra ones, which keeps
    /// the machine's return, with every bonus game dealt, near 96 % (about one bonus in 600 spins).
    static constexpr int kBonusKeepOdds = 12;

    /// A forced bonus puts three bonus symbols on the middle row; a type the server does not deal comes as a packet
    /// of its head alone, with no win. A forced big win turns reels wild, from the second on, until the board wins
    /// the big win.
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    /// The big win its game declares.
    static constexpr base::BigWinRule kBigWin = GameService003::kBigWin;
    /// How its game's rules read what it deals.
    static constexpr const base::ResultReading& kReading = GameService003::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;
    /// Its VIP room (machine 31) plays for diamonds.
    bool gemMachine() const override { return true; }

    /// A board from the strips; with `allowBonus` false, bonus symbols past two become the lowest paying symbol.
    static GameService003::Board board(std::mt19937_64& random, bool allowBonus = false);
};

}  // namespace server::games
