/*
 * Draws filler integers from a generator looked up on every call, the running app's or a static
 * fallback.
 */
#include "slot/reels/ReelRandom.h"

#include "engine/app/App.h"

namespace slot {

std::mt19937_64& reelRandom() {
    if (engine::App* app = engine::App::current()) return app->random();
    static std::mt19937_64 fallback(3);
    return fallback;
}

int reelRandomRange(int low, int high) {
    // An empty range returns low without advancing the generator.
    if (high <= low) return low;
    return std::uniform_int_distribution<int>(low, high - 1)(reelRandom());
}

}  // namespace slot
