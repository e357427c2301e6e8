#pragma once
#include <array>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "games/029/rules/Messages.h"
#include "games/029/rules/Reading.h"
#include "games/029/rules/Symbols.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 029, the hunt (machine 29) and its second dress (machine 45): fifteen lines paid from the left with the
/// left bet and from the right with the right bet. Each cell is drawn by the weights of its reel; wilds stand on
/// the three middle reels only. Three bonus symbols deal one bonus game; without bonus types no board holds three.
class Dealer029 final : public BonusDealerOf<Dealer029> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 29;
    static constexpr std::array<int, 2> kMachines{kGame, 45};
    /// Each side is a whole thousand, and so is their total (the tables step by two, so that the panel's halves of a
    /// total stay whole).
    static constexpr int kBetStep = GameService029::UNIT_BET;

    /// A forced bonus lays three bonus symbols on reels 0, 2 and 4 of the top row; a forced big win lays a line of
    /// five through three wilds on the middle row, read from the side with the larger bet (over 50 total bets).
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    static constexpr base::BigWinRule kBigWin = GameService029::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService029::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;
    /// The request carries both bets: the total is their sum, and a side off the thousands places nothing.
    std::optional<int64_t> spinBet(std::span<const uint8_t> request) override;

    static std::vector<int32_t> board(std::mt19937_64& random);

private:
    /// The sides of the request being settled; a spin at another total (free spins, the contract) plays halves.
    std::optional<GameService029::Bets> m_placed;
};

}  // namespace server::games
