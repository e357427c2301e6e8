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

}  // namespace engine
