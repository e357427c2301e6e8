#pragma once
#include "base/ResultReading.h"

namespace GameService018 {

/// How these rules read what the game service sends: a whole result [121, ...] at a bet, its rounds of explosions
/// and supply played out as the machine plays them (every supply value taken, each bonus round a bonus game), and a
/// login [11, ...] whose board pays no run.
extern const base::ResultReading kReading;

}  // namespace GameService018
