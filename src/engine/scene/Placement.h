#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Object;

/// The usual placement of a loaded or copied object: under `parent` (null: a root of its scene) at local position
/// `at` and local scale 1, its rotation kept. Its parent's scale and place become its own, whatever it had before.
void placeUnder(Object& o, Object* parent, glm::vec3 at = {0, 0, 0});

/// Asks a placement to keep the local place the object was given (a loaded object's own offset from its parent).
struct KeepPlace {};
/// The same placement at the local place the object already has: only its parent and its scale change.
void placeUnder(Object& o, Object* parent, KeepPlace);

/// Asks a placement to keep where the object stands in the world, at local scale `scale` under its new parent.
struct KeepWorldPlace {
    glm::vec3 scale{1, 1, 1};
};
/// Under `parent` at the world position it has, at local scale `keep.scale`, its rotation kept.
void placeUnder(Object& o, Object* parent, KeepWorldPlace keep);

/// Asks a placement to lay the object over `other`: where `other` stands in the world, at its local scale.
struct Over {
    const Object& other;
};
/// Under `parent`, over `over.other` (a copy that stands in for a cell, say), its rotation kept.
void placeUnder(Object& o, Object* parent, Over over);

/// The usual placement under the parent the object already has: local position `at` and local scale 1.
void placeAt(Object& o, glm::vec3 at = {0, 0, 0});

}  // namespace engine
