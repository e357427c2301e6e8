/*
 * Turns the object about z by 80 degrees times the frame time: a 0.05 second frame gives 4
 * degrees.
 */
#include "ui/effects/gift_light_rotate.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void gift_light_rotate::describe(engine::Type<gift_light_rotate>&) {}

void gift_light_rotate::Update() {
    transform().rotate(glm::vec3(0, 0, kDegreesPerSecond) * world().clock().deltaTime());
}

}  // namespace ui
