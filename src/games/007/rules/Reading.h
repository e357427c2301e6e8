#pragma once
#include "base/ResultReading.h"

namespace GameService007 {

/// How these rules read what the game service sends: a whole spin result [121, ...] at a bet, played through all
/// its cascades and free rounds as the machine plays them, and a login message [11, ...] of six symbols whose board
/// shows no winning line. Its own feature is the cascade.
extern const base::ResultReading kReading;

}  // namespace GameService007
