#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

/// One living particle. Positions and velocities are in the system's simulation space, per second.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};          // Its own: start speed, gravity, limits.
    glm::vec3 animatedVelocity{0.0f};  // Added by the velocity module this step.
    float age = 0;
    float lifetime = 1;
    float size = 1;         // Start size, before the size module and the scale.
    float rotation = 0;     // Degrees, counter-clockwise.
    glm::vec4 color{1.0f};  // Start colour.
    float startFrame = 0;
    uint32_t seed = 0;  // Its own random blends for the curves over its life.

    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
    /// A steady value in [0, 1) for the module `salt`, so "random between two curves" is one curve per particle.
    float blend(uint32_t salt) const {
        uint32_t h = seed ^ (salt * 0x9e3779b9u);
        h ^= h >> 16;
        h *= 0x7feb352du;
        h ^= h >> 15;
        h *= 0x846ca68bu;
        h ^= h >> 16;
        return float(h >> 8) * (1.0f / 16777216.0f);
    }
};

}  // namespace engine
