/*
 * Turns the object about z by m_fSpeed times the frame time: 42 over half a second gives 21
 * degrees.
 */
#include "ui/effects/rotate.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void rotate::describe(engine::Type<rotate>& type) {
    type.field("m_fSpeed", &rotate::m_fSpeed);
}

void rotate::Update() {
    transform().rotate(glm::vec3(0, 0, m_fSpeed) * world().clock().deltaTime());
}

}  // namespace ui
