#pragma once
#include "base/ResultReading.h"

namespace GameService015 {

/// How these rules read what the game service sends: a whole result [121, ...] at a bet, its cascade played out as
/// the machine plays it, and a login [11, ...] whose board starts no bonus.
extern const base::ResultReading kReading;

}  // namespace GameService015
