#pragma once
#include "games/003/rules/Board.h"
#include "server/games/Dealer.h"

namespace server::games {

/// Game 003: each reel shows three consecutive places of its strip; now and then a reel lands all wild. The bonus
/// game does not exist yet, so no board holds more than two bonus symbols.
class Dealer003 final : public Dealer {
public:
    static constexpr int kGame = 3;
    static constexpr int kService = 25'003;

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;
    int betStep() const override { return 10; }

    /// A board from the strips, bonus symbols capped.
    static GameService003::Board board(std::mt19937_64& random);
};

}  // namespace server::games
