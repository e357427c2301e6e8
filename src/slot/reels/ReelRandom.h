#pragma once
#include <random>

namespace slot {

/// The random source of filler symbols: the game's own (seeded from its options, so a driven run repeats), or a
/// fixed one where no game runs (tests).
std::mt19937_64& reelRandom();
/// A uniform integer in [low, high).
int reelRandomRange(int low, int high);

}  // namespace slot
