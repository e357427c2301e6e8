#pragma once
#include "base/ResultReading.h"

namespace GameService014 {

/// How these rules read what the game service sends: a whole spin result [121, ...] at a bet, its 27 cells symbols
/// of the table with no more than ten scatters, evaluated as the machine evaluates it (paths, scatters and the bonus
/// path); and a login message [11, ...] of 27 symbols whose board shows no win and no bonus. Its own feature is the
/// scatter pay.
extern const base::ResultReading kReading;

}  // namespace GameService014
