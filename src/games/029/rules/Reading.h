#pragma once
#include "base/ResultReading.h"

namespace GameService029 {

/// How these rules read what the game service sends: a whole result at a total bet (played as its two halves, the
/// split the practice server deals a bare total with), and a login board that starts no bonus.
extern const base::ResultReading kReading;

}  // namespace GameService029
