#pragma once
#include <glm/vec2.hpp>

namespace Lobby {

/// The fan in which lobby coins burst out: each coin's offset is a radius and an angle (degrees, counter-clockwise
/// from the right) drawn uniformly between these limits.
struct CEmissionSetting {
    float fMinRaidus = 100;
    float fMaxRaidus = 200;
    float fMinAngle = 30;
    float fMaxAngle = 150;

    CEmissionSetting() = default;
    CEmissionSetting(float minRadius, float maxRadius, float minAngle, float maxAngle)
        : fMinRaidus(minRadius), fMaxRaidus(maxRadius), fMinAngle(minAngle), fMaxAngle(maxAngle) {}

    /// The burst offset of one coin (the index does not change the draw).
    glm::vec2 getRadomEmissionPosition(int index) const;
};

}  // namespace Lobby
