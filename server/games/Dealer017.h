#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/017/rules/Messages.h"
#include "games/017/rules/Reading.h"
#include "games/017/rules/Rules.h"
#include "server/games/Dealer.h"

namespace server::games {

/// Game 017: every cell of a spin is drawn from one set of weights. A board that shows a 9 respins: its 7s, 8s and
/// 9s hold and the other cells are drawn again. Each line of three 8s on the spin's last board wins ten free games
/// (at most thirty), dealt in the same result; a free game holds the centre column as sevens and draws its other
/// six cells from weights of its own, respinning the same way.
class Dealer017 final : public DealerOf<Dealer017> {
public:
    static constexpr int kGame = 17;
    static constexpr int kBetStep = 8;
    /// Its one machine, Vault of Nines, on service 25017.
    static constexpr std::array<int, 1> kMachines{kGame};
    /// Forced free games put a line of 8s on the spin's first board, forced respins a 9, a forced big win seven
    /// specials or more (50 times the bet at least), and a forced board prize nine alike (of a high symbol with a
    /// big win); the first three hold together, and nine alike gives way to them.
    static constexpr std::array kPractice{Practice::FreeGames, Practice::Respins, Practice::BigWins,
                                          Practice::BoardPrizes};
    static constexpr base::BigWinRule kBigWin = GameService017::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService017::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

private:
    /// The spin's first board, with what the practice settings force.
    GameService017::Board firstBoard(std::mt19937_64& random) const;
};

}  // namespace server::games
