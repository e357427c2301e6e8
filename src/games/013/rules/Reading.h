#pragma once
#include "base/ResultReading.h"

namespace GameService013 {

/// How these rules read what the game service settles: a ticket [121, 1, wallet, win, the dealt ticket] at a bet,
/// whole when its winning and card codes are distinct codes, its line mask the one its card makes and its win the
/// prize (its own feature: a table line), and a login [11, ...] with nine distinct winning codes and no ticket.
extern const base::ResultReading kReading;

}  // namespace GameService013
