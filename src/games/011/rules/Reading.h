#pragma once
#include "base/ResultReading.h"

namespace GameService011 {

/// How these rules read what the game service sends: a whole spin result [121, ...] at a bet, every symbol on the
/// table and played through all its cascades as the machine plays them, its refills neither short nor over (but
/// for the padding half of an odd count), and a login message [11, ...] of fifteen symbols whose board shows no win
/// and no bonus. Its own feature is the cascade.
extern const base::ResultReading kReading;

}  // namespace GameService011
