/*
 * Maps a pointer position to a value in a range and shows that value with a fill and a handle.
 * Presses and drags go through `moveTo` to `setNormalizedValue` and on to `set`, where each value
 * change is clamped, optionally rounded, stored, drawn and then reported. `updateVisuals` works
 * from the normalised value alone, so code that changes the range or swaps a rectangle must call
 * it even when the value stays the same.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Raycast.h"

namespace engine {

void Slider::describe(Type<Slider>& type) {
    type.base<Selectable>()
        .field("m_fillRect", &Slider::m_fillRect)
        .field("m_handleRect", &Slider::m_handleRect)
        .field("m_direction", &Slider::m_direction)
        .field("m_minValue", &Slider::m_minValue)
        .field("m_maxValue", &Slider::m_maxValue)
        .field("m_wholeNumbers", &Slider::m_wholeNumbers)
        .field("m_value", &Slider::m_value)
        .field("m_onValueChanged", &Slider::m_onValueChanged);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    set(m_value, false);
    // `set` returns early when the value is already valid, so the first placement needs its own
    // call.
    updateVisuals();
}

void Slider::setFillRect(Transform* fill) {
    m_fillRect = fill;
    updateVisuals();
}

void Slider::setHandleRect(Transform* handle) {
    m_handleRect = handle;
    updateVisuals();
}

void Slider::setRange(float min, float max) {
    m_minValue = min;
    m_maxValue = max;
    set(m_value, true);
    // The same value can sit elsewhere in the new range: 5 is halfway in 0..10 but a quarter of
    // the way in 0..20.
    updateVisuals();
}

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

void Slider::set(float value, bool notify) {
    // The minimum may be larger than the maximum, while `std::clamp` requires ordered bounds.
    const float lo = std::min(m_minValue, m_maxValue), hi = std::max(m_minValue, m_maxValue);
    value = std::clamp(value, lo, hi);
    if (m_wholeNumbers) value = std::round(value);
    if (value == m_value) return;
    m_value = value;
    updateVisuals();
    if (notify) m_onValueChanged.invoke(*this, value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (m_maxValue == m_minValue) return 0;
    // Also holds for a range that runs downwards: from 10 to 0, the value 2.5 gives -7.5 / -10 =
    // 0.75.
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float value) {
    setValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::updateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (Transform* fill = m_fillRect.get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        if (reversed()) {
            min[a] = 1.0f - n;
        } else {
            max[a] = n;
        }
        if (fill->anchorMin() != min) fill->setAnchorMin(min);
        if (fill->anchorMax() != max) fill->setAnchorMax(max);
    }
    if (Transform* handle = m_handleRect.get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // Both anchors meet at one point on the axis, so the handle moves without stretching along
        // it.
        min[a] = max[a] = reversed() ? 1.0f - n : n;
        if (handle->anchorMin() != min) handle->setAnchorMin(min);
        if (handle->anchorMax() != max) handle->setAnchorMax(max);
    }
}

void Slider::moveTo(glm::vec2 screenPoint) {
    // The fill's parent is preferred to the handle's; if the chosen one has no parent, the
    // slider's own rectangle serves.
    Transform* area = m_fillRect     ? m_fillRect->parentTransform()
                      : m_handleRect ? m_handleRect->parentTransform()
                                     : nullptr;
    if (!area) area = &transform();
    const std::optional<glm::vec2> local = screenToLocal(*area, screenPoint);
    if (!local) return;
    const int a = axis();
    const Rect r = area->rect();
    if (r.size[a] <= 0) return;
    // In an area 200 wide starting at -100, a local point of -50 gives 0.25, or 0.75 when
    // reversed.
    float f = ((*local)[a] - r.position[a]) / r.size[a];
    if (reversed()) f = 1.0f - f;
    setNormalizedValue(f);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (isInteractable()) moveTo(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (isInteractable()) moveTo(data.position);
}

}  // namespace engine
