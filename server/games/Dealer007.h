#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/007/rules/Board.h"
#include "games/007/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 007 and its three other dresses: every cell, first board and refill alike, is drawn from one set of weights.
/// The dealer plays the machine's own cascade on each board to know which cells fall and how many new ones drop
/// in, and writes one block for each refill and for each of the three free rounds that four wilds start, in the
/// order the machine takes them. A spin asks for one bonus game at most.
class Dealer007 final : public BonusDealerOf<Dealer007> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 7;
    static constexpr int kBetStep = 20;
    /// Its machines, each on service 25000 + its number: Candy Cascade, Toy Box, Gem Drop and Coin Tower.
    static constexpr std::array<int, 4> kMachines{kGame, 26, 31, 38};
    /// Blocks of one spin at most: a spin that would take more is dealt again.
    static constexpr int kMostBlocks = 80;

    /// Forced free games put four wilds on the top row; a forced bonus four bonus symbols on the bottom row; a
    /// forced big win fills the board, its first refill and the first free round's board with the best symbol (ten
    /// lines of it, 20 times the bet each time), the top row left to forced free games and the bottom row to a
    /// forced bonus.
    static constexpr std::array kPractice{Practice::Bonus, Practice::FreeGames, Practice::BigWins};
    static constexpr base::BigWinRule kBigWin = GameService007::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService007::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A symbol from the weights; without `bonus` never the bonus symbol.
    static int symbol(std::mt19937_64& random, bool bonus = true);
    static GameService007::Board board(std::mt19937_64& random, bool bonus = true);
};

}  // namespace server::games
