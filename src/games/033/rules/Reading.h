#pragma once
#include "base/ResultReading.h"

namespace GameService033 {

/// How these rules read what the game service sends: a whole spin result [121 or 131, ...] at a bet, as the
/// machine reads it (its own feature: a collected bull), none when board 0 is missing, a cell is out of range, a
/// bull stands on an outer reel or a free spin lacks its bull, or the meter passes ten; and a login message
/// [11, ...], whole with a meter below full and cells that each rest on a picture or between two.
extern const base::ResultReading kReading;

}  // namespace GameService033
