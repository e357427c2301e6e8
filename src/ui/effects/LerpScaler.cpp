/*
 * Pulses the object's scale from a coroutine started in Start. run takes the object's scale at
 * that moment as the small end, then awaits one growing and one shrinking pass of RepeatLerp per
 * cycle.
 */
#include "ui/effects/LerpScaler.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void LerpScaler::describe(engine::Type<LerpScaler>& type) {
    type.field("maxScale", &LerpScaler::maxScale)
        .field("repeatable", &LerpScaler::repeatable)
        .field("speed", &LerpScaler::speed)
        .field("duration", &LerpScaler::duration);
}

engine::Task LerpScaler::run() {
    minScale = transform().localScale();
    // Read once per cycle: clearing the flag lets the running grow and shrink finish, and setting
    // it after the task has ended starts nothing.
    while (repeatable) {
        co_await RepeatLerp(minScale, maxScale);
        co_await RepeatLerp(maxScale, minScale);
    }
}

engine::Task LerpScaler::RepeatLerp(glm::vec3 from, glm::vec3 to) {
    float t = 0;
    while (t < 1) {
        co_await engine::nextFrame();
        // With speed 2 and duration 5, a frame of 0.1 s adds 0.04, so a pass takes about 25
        // frames.
        t += world().clock().deltaTime() * speed / duration;
        // The last step can carry t past 1; the clamp makes the pass end at `to`.
        transform().setLocalScale(from + (to - from) * std::min(t, 1.0f));
    }
}

}  // namespace ui
