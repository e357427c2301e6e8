#pragma once
#include <array>

#include "games/009/rules/Reading.h"
#include "games/009/rules/Rules.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 009: a spin is a run of rounds. Each round is a board with a multiplier for each line head; the cells of its
/// winning heads (and of a bonus call) blow away and fall anew for the next round, the others keep their symbols,
/// and the run ends on a round that wins nothing. The bonus symbol falls only in the middle columns, and three of it
/// call one bonus game a spin.
class Dealer009 final : public BonusDealerOf<Dealer009> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 9;
    static constexpr int kBetStep = 20;
    static constexpr std::array<int, 1> kMachines{9};
    static constexpr base::BigWinRule kBigWin = GameService009::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService009::kReading;
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    /// No spin runs longer than this many rounds.
    static constexpr int kMaxRounds = 30;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// The rounds of a spin, as its result carries them after the head; the bonus round's deal added to `deal`.
    GameService009::ResultData rounds(int64_t bet, std::mt19937_64& random, Deal& deal) const;
};

}  // namespace server::games
