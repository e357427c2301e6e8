#pragma once
#include <array>
#include <random>

#include "games/004/rules/Reading.h"
#include "games/004/rules/Symbols.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 004, the fruit machine, and its second dress (machine 44): each column shows three places of its strip,
/// the server gives each line its code by the shared line rules, and a line of three bonus symbols deals a bonus
/// game. Without bonus types no board holds a bonus line.
class Dealer004 final : public BonusDealerOf<Dealer004> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 4;
    /// The machines that deal game 004: its own and the dress with the animated cell effects (services 25000 + each).
    static constexpr std::array<int, 2> kMachines{kGame, 44};
    static constexpr int kBetStep = 80;

    /// A forced bonus makes the middle row a bonus line; a type the server does not deal comes as a packet of its
    /// head alone, with no win. A forced big win deals nine equal symbols (40 to 700 bets); a forced bonus still
    /// takes the middle row.
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    /// The big win its game declares.
    static constexpr base::BigWinRule kBigWin = GameService004::kBigWin;
    /// How its game's rules read what it deals.
    static constexpr const base::ResultReading& kReading = GameService004::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A board from the strips; never nine bonus symbols.
    static GameService004::Board board(std::mt19937_64& random);
    static bool hasBonusLine(const GameService004::Board& board);
};

}  // namespace server::games
