/*
 * Flies the plane from one cell to the next, one hop per call. Position follows a named ease while
 * the scale follows a curve, both over the same time. Each update passes the plane's current
 * position to m_tweenUpdate, and the end of the hop runs the caller's callback. initPlane sets the
 * resting pose that the first hop starts from.
 */
#include "bonus/05/CPlaneMove.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void CPlaneMove::describe(engine::Type<CPlaneMove>& type) {
    type.required("m_rtfPlane", &CPlaneMove::m_rtfPlane)
        .field("m_fMoveTime", &CPlaneMove::m_fMoveTime)
        .field("m_easeMove", &CPlaneMove::m_easeMove)
        .field("m_fMaxScale", &CPlaneMove::m_fMaxScale)
        .field("m_aniCurveScale", &CPlaneMove::m_aniCurveScale);
}

// The scale the hop curve starts and ends at: the plane standing on its cell.
float CPlaneMove::restScale() const {
    // With a maximum of 2 and a curve that starts at 0.5, the plane rests at scale 1.
    return m_fMaxScale * m_aniCurveScale.evaluate(0);
}

void CPlaneMove::initPlane(glm::vec2 point) {
    if (!m_rtfPlane) return;
    m_rtfPlane->setAnchoredPosition(point);
    const float s = restScale();
    m_rtfPlane->setLocalScale({s, s, 1});
}

void CPlaneMove::showMovePlane(glm::vec2 from, glm::vec2 to, base::Callback<> callback) {
    engine::Transform* plane = m_rtfPlane.get();
    if (!plane) {
        callback();
        return;
    }
    // A hop still running is dropped, and the plane is then set to the new start, so two hops
    // never move it together.
    m_seqPlaneMoveAni.kill();
    m_seqPlaneMoveAni = engine::tween::sequence(*this);
    const float s = restScale();
    plane->setLocalScale({s, s, 1});
    plane->setAnchoredPosition(from);
    // The art is flat and faces right: it turns in the board's plane to face the next cell.
    plane->setLocalEulerAngles({0, 0, kDegreesPerRadian * std::atan2(to.y - from.y, to.x - from.x)});
    auto ease = engine::easeByName(m_easeMove);
    // An unknown ease name is only logged; the hop then runs with InCubic.
    if (!ease) base::log::warn("{}: no ease '{}'", object().path(), m_easeMove);
    m_seqPlaneMoveAni
        .append(engine::tween::moveAnchored(*plane, to, m_fMoveTime).setEase(ease.value_or(engine::Ease::InCubic)))
        .join(engine::tween::value(*this, 0, 1, m_fMoveTime,
                                   [this](float t) {
                                       if (!m_rtfPlane) return;
                                       const float scale = m_fMaxScale * m_aniCurveScale.evaluate(t);
                                       m_rtfPlane->setLocalScale({scale, scale, 1});
                                   })
                  .setEase(engine::Ease::Linear))
        .onUpdate([this] {
            if (m_rtfPlane) m_tweenUpdate(m_rtfPlane->anchoredPosition());
        })
        .onComplete([callback = std::move(callback)] { callback(); });
}

}  // namespace BonusGame05
