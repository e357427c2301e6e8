/*
 * Plays the mission icon's clip and shows its tip while CMissionMgr has news, and swaps the icon
 * for a lock picture while it is locked.
 */
#include "activities/missions/CMissionEffect.h"

#include "activities/lockbuttons/CLockButtonMgr.h"
#include "activities/missions/CMissionMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "ui/effects/LoopedEffect.h"

namespace Mission {

void CMissionEffect::describe(engine::Type<CMissionEffect>& type) {
    type.field("m_mission", &CMissionEffect::m_mission)
        .field("m_missionTip", &CMissionEffect::m_missionTip)
        .field("m_imgLock", &CMissionEffect::m_imgLock);
}

void CMissionEffect::Start() {
    Refresh();
    // A missing lock manager counts as locked; opening needs the level reached and the unlock
    // animation played as well.
    const activities::CLockButtonMgr* locks = activities::CLockButtonMgr::_instance();
    SetLockStatus(!(locks && locks->m_bMissionUnlockLv && locks->m_bPlayedMissionUnlickAni));
}

void CMissionEffect::Refresh() {
    const bool news = CMissionMgr::Instance().isShowTip();
    ui::restartLoopedClip(m_mission.get(), news);
    if (engine::Object* tip = m_missionTip.get()) tip->setActive(news && !m_bLock);
}

void CMissionEffect::SetLockStatus(bool bLock) {
    // Stored first, because Refresh reads it to decide on the tip.
    m_bLock = bLock;
    if (engine::Object* lock = m_imgLock.get()) lock->setActive(bLock);
    if (engine::Animator* animator = m_mission.get()) animator->object().setActive(!bLock);
    if (bLock) {
        if (engine::Object* tip = m_missionTip.get()) tip->setActive(false);
        return;
    }
    // Brings back the tip that locking hid, if there is still news.
    Refresh();
}

}  // namespace Mission
