/*
 * Draws from the running app's generator or a local one with a fixed seed, ordering the limits
 * first because the standard distribution requires low before high.
 */
#include "lobby/coins/CoinRandom.h"

#include <algorithm>

#include "engine/app/App.h"

namespace Lobby {

std::mt19937_64& coinRandom() {
    if (engine::App* app = engine::App::current()) return app->random();
    static std::mt19937_64 fallback(7);
    return fallback;
}

float coinRandomRange(float a, float b) {
    if (a == b) return a;
    const float low = std::min(a, b), high = std::max(a, b);
    return std::uniform_real_distribution<float>(low, high)(coinRandom());
}

}  // namespace Lobby
