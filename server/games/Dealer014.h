#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/014/rules/Board.h"
#include "games/014/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 014 and its second dress: every cell of the staircase is drawn from one set of weights, and now and then a
/// path of bonus symbols is laid through all six reels. A board never shows more than ten scatters, and one bonus
/// game is dealt however many bonus paths the board holds.
class Dealer014 final : public BonusDealerOf<Dealer014> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 14;
    static constexpr int kBetStep = 50;
    /// Its machines, each on service 25000 + its number: Stairway to Gold (14) and Shrine of Lanterns (24).
    static constexpr std::array<int, 2> kMachines{kGame, 24};

    /// A forced bonus lays a bonus path through all six reels; a forced big win fills the first three or four
    /// reels with one paying symbol (38, 57 or 120 times the bet, a tier each); forced scatters put three to five
    /// scatters on the board.
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins, Practice::Scatters};
    static constexpr base::BigWinRule kBigWin = GameService014::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService014::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A symbol from the weights; without `bonus` never the bonus symbol.
    static int symbol(std::mt19937_64& random, bool bonus = true);
    static GameService014::Board board(std::mt19937_64& random);
    /// Lays a path of `symbol` through every reel, on rows that touch; its cells.
    static std::array<int, GameService014::BAR_COUNT> layPath(GameService014::Board& board, int symbol,
                                                              std::mt19937_64& random);
};

}  // namespace server::games
