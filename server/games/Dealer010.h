#pragma once
#include <array>
#include <vector>

#include "games/010/rules/Board.h"
#include "games/010/rules/Reading.h"
#include "server/games/Dealer.h"

namespace server::games {

/// Game 010: each cell is drawn from its reel's weights. Three free-game scatters or more deal the free games at
/// once: their boards follow the main board in the one result, retriggers included, and the win is that of every
/// board. It plays for diamonds too (result 131), in gem-machine mode.
class Dealer010 final : public DealerOf<Dealer010> {
public:
    static constexpr int kGame = 10;
    static constexpr int kBetStep = 100;
    /// Its machines, each on service 25000 + its number: Treasure Isle, and Moonlit Cove, the second dress.
    static constexpr std::array<int, 2> kMachines{kGame, 60};
    /// Free boards of one spin at most: a retrigger that would pass it loses its extra scatters.
    static constexpr int kMaxFreeBoards = 100;

    /// Forced free games put three scatters on the middle row; a forced big win is one of the top tier (over 100
    /// times the bet) on the bottom row, so both settings hold together.
    static constexpr std::array kPractice{Practice::FreeGames, Practice::BigWins};
    /// The big win its game declares.
    static constexpr base::BigWinRule kBigWin = GameService010::kBigWin;
    /// How its game's rules read what it deals.
    static constexpr const base::ResultReading& kReading = GameService010::kReading;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;
    bool gemMachine() const override { return true; }

    /// One board from the reels' weights; with `allowFreeGames` false it shows at most two free-game scatters.
    static GameService010::Board board(std::mt19937_64& random, bool allowFreeGames = true);
    /// The boards of the free games a main board won, in order, retriggers included.
    static std::vector<GameService010::Board> freeBoards(int count, std::mt19937_64& random);
};

}  // namespace server::games
