#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Object;

/// The usual placement of a loaded or copied object: under `parent` (null: a root of its scene) at local position
/// `at` and local scale 1, its rotation kept. Its parent's scale and place become its own, whatever it had before.
void placeUnder(Object& o, Object* parent, glm::vec3 at = {0, 0, 0});

}  // namespace engine
