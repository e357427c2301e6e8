#pragma once
#include <glm/glm.hpp>

#include "engine/fx/ParticleModules.h"
#include "engine/fx/ParticleRandom.h"

namespace engine::fxdetail {

/// Where a new particle starts and where it heads, in the system's unscaled local space.
struct ShapeSample {
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
};

/// Draws the same number of random values whatever the shape, so a change of shape leaves the other random
/// settings of a seeded system as they were.
ShapeSample sampleShape(const ParticleShape& shape, ParticleRandom& random);

}  // namespace engine::fxdetail
