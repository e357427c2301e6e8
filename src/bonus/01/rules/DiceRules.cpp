/*
 * Replays turns against the final odds: 8 leaves 6, then 0, so two are won and a bet of 100 scores
 * 100 × (1 + 8) = 900.
 */
#include "bonus/01/rules/DiceRules.h"

namespace Bonus01 {

int DiceRules::oddsOfWonTurns(int won) {
    int odds = 0;
    for (int turn = 0; turn < won; ++turn) odds += turnOdds(turn);
    return odds;
}

int DiceRules::wonTurns(int finalOdds) {
    int won = 0;
    for (int left = finalOdds; turnWon(left); ++won) left -= turnOdds(won);
    return won;
}

int64_t DiceRules::score(int32_t bet, int finalOdds) {
    const int won = wonTurns(finalOdds);
    return int64_t(bet) * (1 + oddsOfWonTurns(won));
}

}  // namespace Bonus01
