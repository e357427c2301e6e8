/*
 * Drifts the group of suns sideways in an endless loop and passes a requested fall on to the sun
 * with that index. The drift needs init, which builds its tween; Update advances it unless paused.
 */
#include "bonus/06/SunsMgr.h"

#include "bonus/06/SunAni.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace Bonus06 {

void SunsMgr::describe(engine::Type<SunsMgr>& type) {
    type.field("m_aniArySun", &SunsMgr::m_aniArySun)
        .field("m_rtfSunMgr", &SunsMgr::m_rtfSunMgr)
        .field("m_fMoveSunMgrTime", &SunsMgr::m_fMoveSunMgrTime)
        .field("m_fMoveDistance", &SunsMgr::m_fMoveDistance)
        .field("m_aniCurveMove", &SunsMgr::m_aniCurveMove);
}

void SunsMgr::init() {
    engine::Object* group = m_rtfSunMgr.get();
    if (!group) return;
    m_v2SunsMgrPosition = group->transform().anchoredPosition();
    m_acTwMoveSunMgr = std::make_shared<AcTween::CAcTweenCore>();
    if (!m_aniCurveMove.empty()) m_acTwMoveSunMgr->setAnimationCurve(m_aniCurveMove);
    const glm::vec2 start = m_v2SunsMgrPosition;
    // The x value runs from the rest place to m_fMoveDistance beyond it: from 100 to 105 with the
    // default 5.
    m_acTwMoveSunMgr->setTargetValue(start.x + m_fMoveDistance, start.x)
        .setDurationTime(m_fMoveSunMgrTime)
        .setLoop(true)
        .setUpdateCallBack([this, start](float x) {
            // Only x moves; y keeps the value read in init.
            if (engine::Object* g = m_rtfSunMgr.get()) g->transform().setAnchoredPosition({x, start.y});
        });
    m_acTwMoveSunMgr->reStartPlayTween(true);
}

void SunsMgr::showSunFall(int index, base::Callback<> callback) {
    // The callback is dropped uncalled here, so a caller that waits for it must pass a valid
    // index.
    if (index < 0 || index >= sunCount() || !m_aniArySun[index]) return;
    m_aniArySun[index]->showSunfall(std::move(callback));
}

void SunsMgr::Update() {
    if (m_bAcAniActive && m_acTwMoveSunMgr) m_acTwMoveSunMgr->UpdateTween(true);
}

}  // namespace Bonus06
