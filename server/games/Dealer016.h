#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/016/rules/Plate.h"
#include "games/016/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 016, the plate of nesting dolls: the plate shown first and the plate after each cascade step, played out
/// by the shared rules with every doll's nesting level kept, so that a cell that is not replaced shows its colour
/// again. Every bonus doll that closes deals one bonus game, asked for with its own [19]. Without bonus types no
/// bonus doll closes.
class Dealer016 final : public BonusDealerOf<Dealer016> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 16;
    static constexpr std::array<int, 1> kMachines{kGame};
    static constexpr int kBetStep = 10;

    /// A forced big win shows a first plate of colour 5 alone (every line a run of its length); a forced bonus plays
    /// plates until a bonus doll closes.
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    static constexpr base::BigWinRule kBigWin = GameService016::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService016::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// The plates of one spin.
    static std::vector<GameService016::Board> plates(std::mt19937_64& random, bool bigWin, double bonusWeight);
};

}  // namespace server::games
