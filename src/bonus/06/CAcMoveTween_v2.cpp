/*
 * Slides an object along the straight line between two anchored positions fixed when the target is
 * set.
 */
#include "bonus/06/CAcMoveTween_v2.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Bonus06 {

CAcMoveTween_v2& CAcMoveTween_v2::setMoveTarget(engine::Object* rect, glm::vec2 target) {
    m_rtfMoveObject = rect;
    m_v2StartPoint = rect ? rect->transform().anchoredPosition() : glm::vec2(0, 0);
    m_v2TargetPoint = target;
    // From (10, 0) to (110, 50) the delta is (100, 50), so a playing value of 0.5 gives (60, 25).
    m_v2DeltaMove = target - m_v2StartPoint;
    return *this;
}

void CAcMoveTween_v2::onTweenValueUpdate() {
    if (engine::Object* rect = m_rtfMoveObject.get())
        rect->transform().setAnchoredPosition(m_v2StartPoint + m_v2DeltaMove * m_fPlayingValue);
    if (m_updateCallback) m_updateCallback(currentValue());
}

}  // namespace Bonus06
