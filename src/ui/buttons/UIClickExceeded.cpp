/*
 * Compares each pointer press with a screen rectangle that `setClickRange` computes once; the
 * rectangle does not follow later moves of the transform.
 */
#include "ui/buttons/UIClickExceeded.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "engine/ui/Input.h"
#include "engine/ui/Raycast.h"

namespace ui {

void UIClickExceeded::describe(engine::Type<UIClickExceeded>& type) {
    type.field("m_tfRange", &UIClickExceeded::m_tfRange);
}

void UIClickExceeded::Awake() {
    if (!m_tfRange) setClickRange(&transform());
}

void UIClickExceeded::setClickRange(engine::Transform* tfClickRange) {
    m_tfRange = tfClickRange;
    // Cleared first, so a null range or a failed projection leaves an empty rectangle and not the
    // previous one.
    m_rect = {};
    if (!tfClickRange) return;
    // The rectangle as it lies on the screen: its corners through its canvas's camera.
    const engine::Rect local = tfClickRange->rect();
    const auto a = engine::localToScreen(*tfClickRange, local.min());
    const auto b = engine::localToScreen(*tfClickRange, local.max());
    if (!a || !b) return;
    // Sorts the corners per axis to keep the size from going negative: (300, 50) and (100, 90)
    // give origin (100, 50) and size (200, 40).
    const glm::vec2 lo = glm::min(*a, *b), hi = glm::max(*a, *b);
    m_rect = {lo, hi - lo};
}

void UIClickExceeded::Update() {
    if (!engine::Input::pointerDown() || m_rect.contains(engine::Input::pointerPosition())) return;
    if (m_actionClickExceeded) m_actionClickExceeded();
}

}  // namespace ui
