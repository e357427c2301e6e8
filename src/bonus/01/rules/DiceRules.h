#pragma once
#include <cstdint>

namespace Bonus01 {

/// The dice game's rules, shared by the game and the practice server. Turns alternate: odd-or-even (even turn
/// numbers, pays 2 × bet) and a face (odd turn numbers, pays 6 × bet). The server's final odds are the multipliers
/// of all turns to win; a turn is won while more than 1 of them is left, so the first lost turn ends the game.
struct DiceRules {
    static constexpr int kOddEvenOdds = 2;
    static constexpr int kFaceOdds = 6;

    /// The multiplier of turn `turn` (0 first).
    static constexpr int turnOdds(int turn) { return turn % 2 == 0 ? kOddEvenOdds : kFaceOdds; }
    /// Whether a turn with `oddsLeft` still to win is won.
    static constexpr bool turnWon(int oddsLeft) { return oddsLeft > 1; }
    /// The final odds of a game that wins its first `won` turns: 0, 2, 8, 10, 16 ...
    static int oddsOfWonTurns(int won);
    /// How many turns a game with these final odds wins.
    static int wonTurns(int finalOdds);
    /// The game's own count of its win: bet × (1 + the multipliers of its won turns). 64 bits, unclipped.
    static int64_t score(int32_t bet, int finalOdds);

    /// The face shown in an odd-or-even turn for choice 1 (odd) or 2 (even) and r in 0..2: the chosen parity when
    /// won, the other when lost.
    static constexpr int oddEvenFace(int choice, bool won, int r) { return won ? choice + 2 * r : 3 - choice + 2 * r; }
};

}  // namespace Bonus01
