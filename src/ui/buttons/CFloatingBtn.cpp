/*
 * Lets a button be dragged within a rectangle and, on release, springs it to the rectangle's left
 * or right edge. A drag runs as OnStartDrag, any number of OnDrag calls, then OnDradDone.
 * m_bDraging is set from the first to the last of these, and a click that arrives in between is
 * not passed on to the m_OnClick listeners.
 */
#include "ui/buttons/CFloatingBtn.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"
#include "engine/ui/Raycast.h"

namespace UITools {

namespace {
constexpr float kSpringSeconds = 0.33f;
}

void CFloatingBtn::describe(engine::Type<CFloatingBtn>& type) {
    type.field("RectMoveRange", &CFloatingBtn::RectMoveRange);
}

void CFloatingBtn::Awake() {
    m_rtfBtn = &transform();
    m_btnFlotting = object().getComponent<engine::Button>();
    if (engine::Button* button = m_btnFlotting.get())
        button->onClick().addListener(base::Callback<>::member(this, &CFloatingBtn::onButtonClick));
}

void CFloatingBtn::Start() {
    m_canvasMovePlatform = object().getComponentInParent<engine::Canvas>();
}

void CFloatingBtn::onButtonClick() {
    if (m_bDraging) return;
    m_OnClick.raise();
}

void CFloatingBtn::OnStartDrag() {
    m_bDraging = true;
    // A spring still running from the last release would pull against the pointer.
    m_spring.kill();
}

void CFloatingBtn::OnDrag() {
    dragTo(engine::Input::pointerPosition());
}

void CFloatingBtn::OnDrag(engine::PointerEventData& data) {
    dragTo(data.position);
}

void CFloatingBtn::dragTo(glm::vec2 screenPoint) {
    engine::Transform* parent = transform().parentTransform();
    if (!parent) return;
    // The pointer on the canvas's own plane, then in the parent's space: the button takes the canvas's depth.
    const engine::Transform& plane = m_canvasMovePlatform ? m_canvasMovePlatform->transform() : *parent;
    const std::optional<glm::vec2> onPlane = engine::screenToLocal(plane, screenPoint);
    // When the pointer gives no point on the plane, the button stays where it is.
    if (!onPlane) return;
    const glm::vec3 local = parent->inverseTransformPoint(plane.transformPoint({*onPlane, 0}));
    const glm::vec4 r = RectMoveRange;
    // The range is the lower corner (x, y) followed by width and height, in the parent's space.
    // With x = −300 and a width of 600, a pointer at 350 is held at 300. Width and height must not
    // be negative, because std::clamp needs its lower bound first.
    const float x = std::clamp(local.x, r.x, r.x + r.z);
    const float y = std::clamp(local.y, r.y, r.y + r.w);
    transform().setLocalPosition({x, y, local.z});
}

void CFloatingBtn::OnDradDone() {
    const float x = transform().localPosition().x;
    // The side depends on the sign of x, not on the middle of the range: with edges at −300 and
    // 300, x = 20 goes right and x = 0 goes left.
    const float edge = x > 0 ? RectMoveRange.x + RectMoveRange.z : RectMoveRange.x;
    m_spring = engine::tween::moveLocalAxis(transform(), 0, edge, kSpringSeconds).setEase(engine::Ease::OutBack);
    // Cleared while the spring still moves, so the button can be clicked on its way to the edge.
    m_bDraging = false;
}

}  // namespace UITools
