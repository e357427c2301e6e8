#pragma once
#include "base/ResultReading.h"

namespace GameService006 {

/// How these rules read what the game service sends: a whole spin result [121, ...] at a bet, as the machine reads
/// it (its own feature: a scatter pay), none when its board is cut short or holds a symbol the game does not know;
/// and a login message [11, ...], whole with a board that pays and starts nothing (no bonus line, fewer than three
/// scatters).
extern const base::ResultReading kReading;

}  // namespace GameService006
