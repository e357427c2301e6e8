#pragma once
#include <array>
#include <random>
#include <vector>

#include "games/033/rules/Messages.h"
#include "games/033/rules/Reading.h"
#include "games/033/rules/Rules.h"
#include "server/games/Dealer.h"

namespace server::games {

/// Game 033: each reel's centre is drawn from its own weights (the bull on the middle reel only, the empty line on
/// any). A bull on the middle reel with a wild on the right one respins it into a wild of 5, 7 or 10 times. Each bull
/// fills a cell of the player's meter, which the server keeps with the player; the tenth starts five to eight free
/// spins in the same result, each a board of the outer reels beside the bull, and the meter starts again from 0.
class Dealer033 final : public DealerOf<Dealer033> {
public:
    static constexpr int kGame = 33;
    static constexpr int kBetStep = 5;
    /// Its machines, each on service 25000 + its number: Raging Bull, and Lucky 88, the second dress.
    static constexpr std::array<int, 2> kMachines{kGame, 88};
    /// Forced respins deal a paying bull-and-wild board; forced free games fill the meter at once; forced bulls put
    /// a bull on every spin's middle reel.
    static constexpr std::array kPractice{Practice::Respins, Practice::FreeGames, Practice::Bulls};
    static constexpr base::BigWinRule kBigWin = GameService033::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService033::kReading;
    static constexpr int kFreeSpinsLeast = 5, kFreeSpinsMost = 8;
    /// Where the meter is kept with the player.
    static constexpr const char* kMeterKey = "bullMeter";

    bool gemMachine() const override { return true; }
    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;

    /// A reel's centre (0 to 2) from its weights.
    static int cell(int reel, std::mt19937_64& random);

private:
    int meter();
    void setMeter(int count);

    int m_meter = 0;  // Without a player (a run of the dealer alone).
};

}  // namespace server::games
