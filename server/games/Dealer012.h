#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/012/rules/Messages.h"
#include "games/012/rules/Reading.h"
#include "games/012/rules/Rules.h"
#include "server/games/Dealer.h"

namespace server::games {

/// Game 012: every cell is drawn from one set of weights, and so is every respin symbol. The dealer plays the
/// client's chain rule on each round to draw as many respin symbols as the chain takes, and deals the free games
/// that five or more scatters on the last base board give, each a round of its own, in the same result.
class Dealer012 final : public DealerOf<Dealer012> {
public:
    static constexpr int kGame = 12;
    static constexpr int kBetStep = 15;
    /// Its machines, each on service 25000 + its number: Frozen Fortune, and Desert Oasis, the second dress.
    static constexpr std::array<int, 2> kMachines{kGame, 35};
    /// Forced respins deal a win on the middle line's first three cells; forced free games five to eight
    /// scatters; a forced big win fills the two upper rows with one high symbol (50 or 100 times the bet), so that
    /// the three settings hold together.
    static constexpr std::array kPractice{Practice::Respins, Practice::FreeGames, Practice::BigWins};
    static constexpr base::BigWinRule kBigWin = GameService012::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService012::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A symbol from the weights.
    static int symbol(std::mt19937_64& random);
    /// Plays a round's chain from its board, drawing the respin symbols it takes; false when the chain would take
    /// more than a round carries.
    static bool dealRound(GameService012::Round& round, bool baseGame, std::mt19937_64& random);
};

}  // namespace server::games
