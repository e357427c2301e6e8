#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/018/rules/Board.h"
#include "games/018/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 018, the 7 × 7 board of the snow field: a first board and the supply values of every round, drawn as the
/// machine's own rule takes them (the exploded cells of each round, reel by reel from the top), so that the server's
/// win is the client's. Every round whose runs hold a bonus version deals a bonus game of its own.
class Dealer018 final : public BonusDealerOf<Dealer018> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 18;
    static constexpr std::array<int, 1> kMachines{kGame};
    /// The cheapest run pays a tenth of the bet: whole coins on bets of tens.
    static constexpr int kBetStep = 10;
    /// Rounds of one spin at most: a spin that would take more is dealt again.
    static constexpr int kMostRounds = 30;

    /// A forced bonus lays a bonus 0 and three 0s down reel 0; a forced big win lays a row of the dearest symbol
    /// across the middle (135 times the bet, 45 beside a forced bonus, before the rounds go on).
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    static constexpr base::BigWinRule kBigWin = GameService018::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService018::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A value from the weights; without `bonus` never a bonus version.
    static int value(std::mt19937_64& random, bool bonus = true);
    static GameService018::Board board(std::mt19937_64& random, bool bonus = true);
};

}  // namespace server::games
