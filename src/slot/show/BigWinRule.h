#pragma once
#include <cstdint>
#include <functional>

#include "base/BigWinRule.h"

namespace slot {

class CGameControlBigWin;

/// A game's big-win rule, as its rules declare it.
using BigWinRule = base::BigWinRule;

/// The last step of a spin's presentation: when `win` reaches `rule` at `bet` and the overlay is there, the big win
/// plays with `then` as its end action; otherwise `then` runs at once.
void bigWinThen(CGameControlBigWin* bigWin, const BigWinRule& rule, int64_t win, int64_t bet,
                std::function<void()> then);

}  // namespace slot
