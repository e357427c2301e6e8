#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/011/rules/Board.h"
#include "games/011/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 011 and its four other dresses: every symbol, of the first board and of every refill, is drawn from one set
/// of weights. The dealer plays the machine's own cascade on each board to know how many cells each step removes,
/// draws their refills and writes them in the order the machine takes them. Each evaluation that shows three bonus
/// symbols asks for a bonus game of its own.
class Dealer011 final : public BonusDealerOf<Dealer011> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 11;
    static constexpr int kBetStep = 15;
    /// Its machines, each on service 25000 + its number: Jungle Tumble (11), Pharaoh's Fall (22), Candy Crumble (79),
    /// Moon Rabbit (52) and Vampire Night (76).
    static constexpr std::array<int, 5> kMachines{kGame, 22, 79, 52, 76};
    /// Cascade steps of one spin at most: a spin that would take more is dealt again.
    static constexpr int kMostSteps = 40;

    /// A forced bonus puts three bonus symbols on the top row (reels 0, 2 and 4); a forced big win fills the rest of
    /// the first board with the best symbol (at least five lines of five, 60 times the bet).
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    static constexpr base::BigWinRule kBigWin = GameService011::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService011::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A symbol from the weights; without `bonus` never the bonus symbol.
    static int symbol(std::mt19937_64& random, bool bonus = true);
    static GameService011::Board board(std::mt19937_64& random, bool bonus = true);
};

}  // namespace server::games
