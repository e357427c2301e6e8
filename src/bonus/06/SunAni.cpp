/*
 * Shows one sun, starts its drop clip and keeps the caller's callback until the clip's end event
 * arrives.
 */
#include "bonus/06/SunAni.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace Bonus06 {

void SunAni::describe(engine::Type<SunAni>& type) {
    // The method is registered by name so that the clip's event can reach it.
    type.field("m_aniSun", &SunAni::m_aniSun).method("doSunaniCallback", &SunAni::doSunaniCallback);
}

void SunAni::showSunfall(base::Callback<> callback) {
    m_uaAniCallback = std::move(callback);
    object().setActive(true);
    // Without an animator no end event would come, so the fall is completed here.
    if (!m_aniSun) {
        doSunaniCallback();
        return;
    }
    m_aniSun->setEnabled(true);
    m_aniSun->Play("MoveUp", -1, 0.0f);
}

void SunAni::doSunaniCallback() {
    if (m_aniSun) m_aniSun->setEnabled(false);
    base::Callback<> done = std::move(m_uaAniCallback);
    m_uaAniCallback = {};
    done();
}

void SunAni::pauseAnimation() {
    if (m_aniSun) m_aniSun->setSpeed(0);
}

void SunAni::unPauseAnimation() {
    if (m_aniSun) m_aniSun->setSpeed(1);
}

}  // namespace Bonus06
