#pragma once
#include "base/ResultReading.h"

namespace GameService012 {

/// How these rules read what the game service sends: a whole spin result [121, ...] at a bet, as the machine reads
/// it (its own feature: a respin chain), none when its base board is cut short, a round lacks the respin symbols its
/// chain takes or the free-game records are not those the scatters give; and a login message [11, ...], whole with a
/// board that starts no feature (fewer than five scatters).
extern const base::ResultReading kReading;

}  // namespace GameService012
