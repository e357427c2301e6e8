#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace server::games {

/// What one spin dealt: the board as the game's result carries it after the shared head, and what it pays.
struct Deal {
    std::vector<uint8_t> board;
    uint32_t win = 0;                  // The spin's own win, as the result's win field carries it.
    uint32_t bonus = 0;                // A bonus rolled with the spin: in the wallet at once, fetched later with [19].
    std::vector<uint8_t> bonusPacket;  // That bonus's packet [19, ...]; empty without a bonus.
};

/// One game's outcomes: its boards, their pays (by the game's own rules, which the client shares) and its login
/// board. Each game has one dealer; the game service around it is shared.
class Dealer {
public:
    virtual ~Dealer() = default;
    /// The game-login message [11, ...] a joining player sees first.
    virtual std::vector<uint8_t> login(std::mt19937_64& random) = 0;
    /// One spin at a total bet.
    virtual Deal spin(int64_t bet, std::mt19937_64& random) = 0;
    /// Bets must be whole multiples of this.
    virtual int betStep() const = 0;
    /// The game also plays for diamonds (spin 131, in gem-machine mode); other games refuse 131.
    virtual bool gemMachine() const { return false; }
};

}  // namespace server::games
