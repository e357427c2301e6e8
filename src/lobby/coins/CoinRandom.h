#pragma once
#include <random>

namespace Lobby {

/// The random source of the coin flights: the game's own (seeded from its options, so a driven run repeats), or a
/// fixed one where no game runs (tests).
std::mt19937_64& coinRandom();
/// A value drawn uniformly between `a` and `b` (either order); `a` when they are equal.
float coinRandomRange(float a, float b);

}  // namespace Lobby
