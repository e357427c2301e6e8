/*
 * Hands `then` to the overlay or runs it directly, one or the other; the direct path skips an
 * empty one.
 */
#include "slot/show/BigWinRule.h"

#include <utility>

#include "slot/show/CGameControlBigWin.h"

namespace slot {

void bigWinThen(CGameControlBigWin* bigWin, const BigWinRule& rule, int64_t win, int64_t bet,
                std::function<void()> then) {
    if (bigWin && rule.reached(win, bet)) {
        bigWin->showBigWinMoney(win, bet, std::move(then));
        return;
    }
    if (then) then();
}

}  // namespace slot
