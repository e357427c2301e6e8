#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Transform;

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// The axis a bar or slider of this direction runs along: 0 across, 1 up and down.
inline int axisOf(ScrollDirection direction) {
    return direction == ScrollDirection::LeftToRight || direction == ScrollDirection::RightToLeft ? 0 : 1;
}
/// Whether its value grows against the axis (right to left, top to bottom).
inline bool isReversed(ScrollDirection direction) {
    return direction == ScrollDirection::RightToLeft || direction == ScrollDirection::TopToBottom;
}

/// A bar whose handle (a child of the sliding area) shows a value 0..1 and a size 0..1; dragging it or pressing the
/// area moves the value.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    static void describe(Type<Scrollbar>& type);

    float value() const { return m_value; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float size() const { return m_size; }
    void setSize(float size);
    ScrollDirection direction() const { return m_direction; }
    UiEvent<float>& onValueChanged() { return m_onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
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

    Ref<Transform> m_handleRect;
    ScrollDirection m_direction = ScrollDirection::LeftToRight;
    float m_value = 0;
    float m_size = 0.2f;
    int m_numberOfSteps = 0;
    UiEvent<float> m_onValueChanged;
    float m_grabOffset = 0;  // Where in the handle the press took it, along the axis.
};

}  // namespace engine
