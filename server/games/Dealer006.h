#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/006/rules/GameRule.h"
#include "games/006/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 006: every cell is drawn from one set of weights. A line that starts with three bonus symbols deals a bonus
/// game of a type the server deals (fetched by the client's [19] after the lines have shown); without such types the
/// dealer breaks every bonus line it draws.
class Dealer006 final : public BonusDealerOf<Dealer006> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 6;
    static constexpr int kBetStep = 9;
    /// Its machines, each on service 25000 + its number: Lucky Lanterns, and the dresses 37 (with ribbons), 39, 41
    /// (over its pond) and 84.
    static constexpr std::array<int, 5> kMachines{kGame, 37, 39, 41, 84};
    /// A forced big win puts four or five of a high symbol on the top row (33, 55 or 111 times the bet), a forced
    /// bonus three bonus symbols at the left of the middle row, forced scatters three to five of them on the cells
    /// left free, so that the settings hold together.
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins, Practice::Scatters};
    static constexpr base::BigWinRule kBigWin = GameService006::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService006::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A symbol from the weights.
    static int symbol(std::mt19937_64& random);
};

}  // namespace server::games
