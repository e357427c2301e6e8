#pragma once

namespace Bonus {

/// A uniform whole number in [low, high) from the game's seeded random source (so a driven run repeats): where the
/// mini-games place the fixed outcomes and make their automatic choices.
int bonusRandom(int low, int high);

}  // namespace Bonus
