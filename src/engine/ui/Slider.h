#pragma once
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Transform;

/// A value between a minimum and a maximum, shown by a fill (stretched from the start) and a handle; pressing or
/// dragging along it sets the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void describe(Type<Slider>& type);

    float value() const { return m_value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    void setRange(float min, float max);
    /// 0..1 between the minimum and the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float value);
    UiEvent<float>& onValueChanged() { return m_onValueChanged; }
    void setFillRect(Transform* fill);
    void setHandleRect(Transform* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override { data.used = true; }

protected:
    void OnEnable() override;
    void rectChanged() override { updateVisuals(); }

private:
    void set(float value, bool notify);
    void updateVisuals();
    void moveTo(glm::vec2 screenPoint);
    int axis() const { return axisOf(m_direction); }
    bool reversed() const { return isReversed(m_direction); }

    Ref<Transform> m_fillRect;
    Ref<Transform> m_handleRect;
    ScrollDirection m_direction = ScrollDirection::LeftToRight;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    UiEvent<float> m_onValueChanged;
};

}  // namespace engine
