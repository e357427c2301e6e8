#pragma once
#include <array>
#include <random>

#include "games/023/rules/Reading.h"
#include "games/023/rules/Rules.h"
#include "server/games/Dealer.h"

namespace server::games {

/// Game 023: boards of stacked symbols, so that squares of equal symbols (the giant symbols) come often. Three or
/// more free-game symbols on the spin's board win 5, 6 or 8 free games, dealt as further boards of the same result;
/// four or more bonus symbols win the wheel bonus, whose rounds follow the boards as one byte each (10 × the centre
/// number + the wheel's number; the last round's wheel number is 0). The wheel's win goes to the wallet with the
/// spin; the result's win field carries the line wins of all its boards. It plays for diamonds too.
class Dealer023 final : public DealerOf<Dealer023> {
public:
    static constexpr int kGame = 23;
    static constexpr int kBetStep = 40;
    static constexpr std::array<int, 1> kMachines{23};
    static constexpr base::BigWinRule kBigWin = GameService023::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService023::kReading;
    static constexpr std::array kPractice{Practice::FreeGames, Practice::BigWins, Practice::WheelBonus};
    /// One spin in this many wins free games, and one in this many the wheel bonus.
    static constexpr int kFreeGameOdds = 140;
    static constexpr int kWheelOdds = 330;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;
    bool gemMachine() const override { return true; }

    /// A board without bonus or free-game symbols beyond the few that win nothing.
    static GameService023::Board board(std::mt19937_64& random);
    /// The wheel's rounds: two to four that score, then the last, which scores nothing.
    static std::vector<uint8_t> wheelRounds(std::mt19937_64& random);
};

}  // namespace server::games
