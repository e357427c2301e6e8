/*
 * Each placement sets the parent first and then the scale and position, because a world position
 * is turned into a local one through the new parent. The plain form builds on `KeepPlace` and
 * `Over` on `KeepWorldPlace`; the last position written stands.
 */
#include "engine/scene/Placement.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

void placeUnder(Object& o, Object* parent, glm::vec3 at) {
    placeUnder(o, parent, KeepPlace{});
    o.transform().setLocalPosition(at);
}

void placeUnder(Object& o, Object* parent, KeepPlace) {
    o.setParent(parent, false);
    o.transform().setLocalScale({1, 1, 1});
}

void placeUnder(Object& o, Object* parent, KeepWorldPlace keep) {
    // Must be read before the parent changes, as the world position depends on it.
    const glm::vec3 at = o.transform().position();
    o.setParent(parent, false);
    o.transform().setLocalScale(keep.scale);
    o.transform().setPosition(at);
}

void placeUnder(Object& o, Object* parent, Over over) {
    const Transform& other = over.other.transform();
    placeUnder(o, parent, KeepWorldPlace{other.localScale()});
    o.transform().setPosition(other.position());
}

void placeAt(Object& o, glm::vec3 at) {
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale({1, 1, 1});
}

}  // namespace engine
