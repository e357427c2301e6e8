#pragma once
#include <cstdint>

namespace base {

/// When a machine celebrates a spin with the big win: a win of at least (or, with `above`, more than) `times` the
/// bet. Most machines judge the panel's running win of the whole spin (line wins, bonus and free games); one whose
/// rule counts the line win alone says `lineWinOnly` and hands that win to the spin's end itself.
///
/// Each game declares its rule once, as `kBigWin` in its rules; the client's entry shows the big win by it and the
/// practice server's dealer of the game is held to it.
struct BigWinRule {
    int32_t times = 30;
    bool above = false;
    bool lineWinOnly = false;

    /// The win reaches the rule at that bet (never at a bet of 0 or less).
    constexpr bool reached(int64_t win, int64_t bet) const {
        if (bet <= 0) return false;
        const int64_t threshold = int64_t(times) * bet;
        return above ? win > threshold : win >= threshold;
    }
    /// The win of a spin that the rule judges: its line win with its bonus, or the line win alone.
    constexpr int64_t judged(int64_t lineWin, int64_t bonus) const { return lineWinOnly ? lineWin : lineWin + bonus; }
};

}  // namespace base
