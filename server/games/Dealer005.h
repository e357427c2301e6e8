#pragma once
#include <array>

#include "games/005/rules/Board.h"
#include "games/005/rules/Reading.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 005 and its skins: each reel shows consecutive places of its strip (3, 4, 5, 4 and 3 rows); the outer reels
/// hold no wild. A board with the bonus pattern (a bonus symbol or a wild on every reel) deals one of the bonus games
/// the server deals; without such games no board shows the pattern.
class Dealer005 final : public BonusDealerOf<Dealer005> {
public:
    using BonusDealerOf::BonusDealerOf;
    static constexpr int kGame = 5;
    /// The machines that run game 005, each on a service of its own: its own (the frame skin, Jade Temple), 58 (the
    /// sprite skin, Koi Garden) and 47 (machine 47's animated icons, Dragon Gate).
    static constexpr std::array<int, 3> kMachines{kGame, 58, 47};
    static constexpr int kBetStep = 10;

    /// A forced bonus shows the bonus pattern on the top row; a type the server does not deal comes as a packet of
    /// its head alone, with no win. A forced big win pays the best symbol on the top row of every reel and on the
    /// second row of one to five of them (40 to 640 bets); a forced bonus still takes the top row.
    static constexpr std::array kPractice{Practice::Bonus, Practice::BigWins};
    /// The big win its game declares.
    static constexpr base::BigWinRule kBigWin = GameService005::kBigWin;
    /// How its game's rules read what it deals.
    static constexpr const base::ResultReading& kReading = GameService005::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A board from the strips.
    static GameService005::Board board(std::mt19937_64& random);
};

}  // namespace server::games
