/*
 * Draws the angle and the radius independently and turns them into an x, y offset: 90 degrees at
 * radius 100 gives about (0, 100).
 */
#include "lobby/coins/CEmissionSetting.h"

#include <cmath>

#include "lobby/coins/CoinRandom.h"

namespace Lobby {

glm::vec2 CEmissionSetting::getRadomEmissionPosition(int /*index*/) const {
    constexpr float kRadiansPerDegree = 3.14159265f / 180.0f;
    const float angle = coinRandomRange(fMinAngle, fMaxAngle) * kRadiansPerDegree;
    const float radius = coinRandomRange(fMinRaidus, fMaxRaidus);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace Lobby
