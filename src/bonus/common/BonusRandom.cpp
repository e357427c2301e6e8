/*
 * Passes both bounds unchanged to the slot reels' random source.
 */
#include "bonus/common/BonusRandom.h"

#include "slot/reels/ReelRandom.h"

namespace Bonus {

int bonusRandom(int low, int high) {
    return slot::reelRandomRange(low, high);
}

}  // namespace Bonus
