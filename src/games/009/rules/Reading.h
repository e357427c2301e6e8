#pragma once
#include "base/ResultReading.h"

namespace GameService009 {

/// How these rules read what the game service sends: a whole spin result [121, ...] at a bet, as the machine reads
/// it (its own feature: a cascade of three rounds or more; none when it breaks the rounds' promise), and a login
/// message [11, ...], whole with a board that starts no feature.
extern const base::ResultReading kReading;

}  // namespace GameService009
