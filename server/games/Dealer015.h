#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/015/rules/Cluster.h"
#include "games/015/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 015, the sushi bar of clusters: a first board and the symbols that drop in, played out by the shared
/// cascade rule so that the server's win is the client's. Four bonus symbols on the last board deal one bonus game.
/// Without bonus types no spin ends with four.
class Dealer015 final : public BonusDealerOf<Dealer015> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 15;
    static constexpr std::array<int, 1> kMachines{kGame};
    /// Steps pay whole coins only on bets of hundreds.
    static constexpr int kBetStep = 100;

    /// A forced bonus lays four bonus symbols in the corners of the first board; a forced big win fills the rest
    /// with the dearest symbol (33 to 40 bets before the cascade goes on).
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    static constexpr base::BigWinRule kBigWin = GameService015::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService015::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// One symbol as a board or a drop-in draws it.
    static int32_t symbol(std::mt19937_64& random);
};

}  // namespace server::games
