/*
 * Moves the object back and forth along local x by the frame's time, with Vec holding the
 * direction between frames.
 */
#include "ui/effects/Movement.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void Movement::describe(engine::Type<Movement>& type) {
    type.field("Vec", &Movement::Vec);
}

void Movement::Update() {
    engine::Transform* t = RT.get();
    if (!t) return;
    glm::vec3 at = t->localPosition();
    const float step = world().clock().deltaTime();
    if (Vec != 0) {
        at.x -= step;
        // Tested after the step, so the object may pass the limit slightly: from -599.99 a frame
        // of 0.02 s reaches -600.01, and the next one moves right.
        if (at.x < -kTurn) Vec = 0;
    } else {
        at.x += step;
        if (at.x > kTurn) Vec = 1;
    }
    t->setLocalPosition(at);
}

}  // namespace ui
