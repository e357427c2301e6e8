#pragma once
#include "base/ResultReading.h"

namespace GameService023 {

/// How these rules read what the game service sends: a whole spin result [121 or 131, ...] at a bet, as the machine
/// reads it (its own feature: the wheel bonus), and a login message [11, ...], whole with a board that starts nothing.
extern const base::ResultReading kReading;

}  // namespace GameService023
