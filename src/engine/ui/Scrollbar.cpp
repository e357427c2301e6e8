/*
 * Turns presses and drags on a bar into a value from 0 to 1 and places the handle to match. The
 * pointer handlers hand a screen point to `moveTo`, which converts it into a fraction of the
 * handle's travel. Both public setters meet in `set`, which clamps, snaps and stores the value,
 * moves the handle and only then notifies. `OnPointerDown` has to come before `OnDrag`, since it
 * sets the grab offset that the drag subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Raycast.h"

namespace engine {

void Scrollbar::describe(Type<Scrollbar>& type) {
    type.base<Selectable>()
        .field("m_handleRect", &Scrollbar::m_handleRect)
        .field("m_direction", &Scrollbar::m_direction)
        .field("m_value", &Scrollbar::m_value)
        .field("m_size", &Scrollbar::m_size)
        .field("m_numberOfSteps", &Scrollbar::m_numberOfSteps)
        .field("m_onValueChanged", &Scrollbar::m_onValueChanged);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    updateVisuals();
}

void Scrollbar::setValue(float value) {
    set(value, true);
}

void Scrollbar::setValueWithoutNotify(float value) {
    set(value, false);
}

void Scrollbar::set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25. A count of 0 or 1 leaves the value
    // continuous and keeps the divisor from being zero.
    if (m_numberOfSteps > 1) value = std::round(value * float(m_numberOfSteps - 1)) / float(m_numberOfSteps - 1);
    if (value == m_value) return;
    m_value = value;
    updateVisuals();
    if (notify) m_onValueChanged.invoke(*this, value);
}

void Scrollbar::setSize(float size) {
    size = std::clamp(size, 0.0f, 1.0f);
    if (size == m_size) return;
    m_size = size;
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    Transform* handle = m_handleRect.get();
    if (!handle) return;
    const int a = axis();
    // Value 0.25 with size 0.2 gives anchors 0.2 to 0.4; reversed, they become 0.6 to 0.8.
    float lo = m_value * (1.0f - m_size);
    float hi = lo + m_size;
    if (reversed()) {
        lo = 1.0f - hi;
        hi = lo + m_size;
    }
    glm::vec2 min = handle->anchorMin(), max = handle->anchorMax();
    min[a] = lo;
    max[a] = hi;
    min[1 - a] = 0;
    max[1 - a] = 1;
    if (min != handle->anchorMin()) handle->setAnchorMin(min);
    if (max != handle->anchorMax()) handle->setAnchorMax(max);
}

void Scrollbar::moveTo(glm::vec2 screenPoint) {
    Transform* handle = m_handleRect.get();
    Transform* area = handle ? handle->parentTransform() : nullptr;
    if (!area) return;
    const std::optional<glm::vec2> local = screenToLocal(*area, screenPoint);
    if (!local) return;
    const int a = axis();
    const Rect r = area->rect();
    const float handleLength = r.size[a] * m_size;
    const float travel = r.size[a] - handleLength;
    // A handle as long as its area cannot move, and the division below needs a positive travel.
    if (travel <= 0) return;
    // In an area of 200 units starting at 0, size 0.2 gives a handle of 40 and a travel of 160, so
    // a pointer at 100 without a grab offset yields (100 - 20) / 160 = 0.5.
    float f = ((*local)[a] - m_grabOffset - r.position[a] - handleLength * 0.5f) / travel;
    if (reversed()) f = 1.0f - f;
    setValue(f);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    m_grabOffset = 0;
    if (!isInteractable()) return;
    // A press on the handle keeps the point it took; one beside it jumps there.
    if (Transform* handle = m_handleRect.get()) {
        if (auto local = screenToLocal(*handle, data.position); local && handle->rect().contains(*local)) {
            // Measured from the handle's centre, so the first drag does not pull the centre to the
            // pointer.
            m_grabOffset = (*local)[axis()] - handle->rect().center()[axis()];
            return;
        }
    }
    moveTo(data.position);
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (isInteractable()) moveTo(data.position);
}

}  // namespace engine
