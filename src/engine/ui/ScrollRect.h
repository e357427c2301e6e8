#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Scrollbar;
class Transform;

enum class MovementType {
    Unrestricted,  // The content moves freely.
    Elastic,       // It can be pulled past its edges and springs back.
    Clamped,       // It stops at its edges.
};

/// A scroll view: the content (a child of the viewport) follows drags along the allowed axes, glides on with
/// inertia and slows by the deceleration rate per second, and springs back (elastic) or stops (clamped) at its
/// edges. The normalised position (0 left/bottom, 1 right/top) is read from the rectangles at once, also right after
/// a move from code, and every change of it, from the pointer or from code, raises `onValueChanged`.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void describe(Type<ScrollRect>& type);

    Transform* content() const;
    void setContent(Transform* content);
    Transform* viewport() const;
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movementType; }
    void setMovementType(MovementType type) { m_movementType = type; }
    bool inertia() const { return m_inertia; }
    void setInertia(bool on) { m_inertia = on; }

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float value) { setNormalizedAxis(0, value); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float value) { setNormalizedAxis(1, value); }
    /// Canvas units a second.
    glm::vec2 velocity() const { return m_velocity; }
    void setVelocity(glm::vec2 velocity) { m_velocity = velocity; }
    void stopMovement() { m_velocity = glm::vec2(0.0f); }
    bool dragging() const { return m_dragging; }
    UiEvent<glm::vec2>& onValueChanged() { return m_onValueChanged; }
    Scrollbar* horizontalScrollbar() const;
    Scrollbar* verticalScrollbar() const;
    /// Bars set from code take effect when the scroll view is next enabled.
    void setScrollbars(Scrollbar* horizontal, Scrollbar* vertical);
    /// Hides a scroll bar while its content fits in the view (an empty list shows no bar).
    void setAutoHideBars(bool on) { m_autoHideBars = on; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 min{0}, max{0};
        glm::vec2 size() const { return max - min; }
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;  // In the viewport, grown to the view where smaller (around the content's pivot).
    glm::vec2 offsetFor(glm::vec2 delta) const;
    void setContentPosition(glm::vec2 anchored);
    void setNormalizedAxis(int axis, float value);
    void updateBars();
    void reportIfMoved();
    void onBarChanged(int axis, float value);

    Ref<Transform> m_content;
    Ref<Transform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movementType = MovementType::Elastic;
    float m_elasticity = 0.1f;  // Seconds to spring back.
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;  // The part of the speed left after a second.
    float m_scrollSensitivity = 1.0f;
    Ref<Scrollbar> m_horizontalScrollbar;
    Ref<Scrollbar> m_verticalScrollbar;
    bool m_autoHideBars = false;
    UiEvent<glm::vec2> m_onValueChanged;

    glm::vec2 m_velocity{0.0f};
    bool m_dragging = false;
    glm::vec2 m_pointerStart{0.0f};
    glm::vec2 m_contentStart{0.0f};
    glm::vec2 m_previousPosition{0.0f};
    std::optional<glm::vec2> m_reported;  // The normalised position last reported.
    bool m_updatingBars = false;
};

}  // namespace engine
