/*
 * Moves a mask position by velocity times frame time, turns an axis round when it leaves 0 to 1,
 * and writes both coordinates to the material.
 */
#include "ui/effects/matTransparent.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void matTransparent::describe(engine::Type<matTransparent>& type) {
    type.field("m_material", &matTransparent::m_material).field("speed", &matTransparent::speed);
}

void matTransparent::Update() {
    // Without a material the step ends here, and the mask position stays where it was.
    engine::gfx::Material* material = m_material.get();
    if (!material) return;
    const float dt = world().clock().deltaTime();
    m_position += m_velocity * dt;
    for (int axis = 0; axis < 2; ++axis) {
        if (m_position[axis] < 0 || m_position[axis] > 1) m_velocity[axis] = -m_velocity[axis];
    }
    material->setFloat("_MaskPosX", m_position.x);
    material->setFloat("_MaskPosY", m_position.y);
}

}  // namespace ui
