#include "engine/scene/Placement.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

void placeUnder(Object& o, Object* parent, glm::vec3 at) {
    o.setParent(parent, false);
    o.transform().setLocalScale({1, 1, 1});
    o.transform().setLocalPosition(at);
}

}  // namespace engine
