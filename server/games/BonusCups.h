#pragma once
#include <cstdint>
#include <random>

#include "server/games/BonusShooting.h"

namespace server::games {

/// The cup game (bonus type 6): one to three rounds of four values, the first of each being what the player's pick
/// reveals; the win is the sum of those × bet.
BonusOutcome dealCups(int64_t bet, std::mt19937_64& random);

}  // namespace server::games
