/*
 * Pops a badge in and out by tweening its scale. `setTipOn` kills the running tween before it
 * starts another, so one tween at a time drives the scale, and a hide deactivates the object only
 * when the shrink completes.
 */
#include "ui/buttons/CTip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace UITools {

namespace {
constexpr float kPopSeconds = 0.2f;
}

void CTip::describe(engine::Type<CTip>& type) {
    type.field("m_rtfTip", &CTip::m_rtfTip);
}

void CTip::initTip(bool bOn) {
    tip().object().setActive(bOn);
}

void CTip::setTipOn(bool bOn) {
    engine::Transform& t = tip();
    if (bOn) {
        if (t.object().activeSelf()) return;
        m_twTipAni.kill();
        t.object().setActive(true);
        m_twTipAni = engine::tween::scale(t, 1.0f, kPopSeconds).setEase(engine::Ease::OutBack);
        return;
    }
    if (!t.object().activeSelf()) return;
    m_twTipAni.kill();
    // The callback tests this reference because the transform may be gone by the time the shrink
    // ends.
    engine::Ref<engine::Transform> ref(t);
    m_twTipAni = engine::tween::scale(t, 0.0f, kPopSeconds).setEase(engine::Ease::InBack).onComplete([ref] {
        if (ref) ref->object().setActive(false);
    });
}

}  // namespace UITools
