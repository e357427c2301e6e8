/*
 * Steps the arrow meter through its clips and uncovers the stages. Both run on counters that only
 * go up here, and a stage change uses up an arrow step as well, so the clip list has to cover both
 * kinds of step.
 */
#include "bonus/07/AniMgr.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace Bonus07 {

void AniMgr::describe(engine::Type<AniMgr>& type) {
    type.field("m_ArrowAni", &AniMgr::m_ArrowAni)
        .field("m_AryArrowAni", &AniMgr::m_AryArrowAni)
        .field("m_LevelAni", &AniMgr::m_LevelAni)
        .field("m_LevelMask", &AniMgr::m_LevelMask);
}

void AniMgr::PlayArrow_Up() {
    if (m_iArrowAni >= static_cast<int>(m_AryArrowAni.size())) return;
    // The step is used up even when its clip is unset. The clip's name serves as the animator
    // state to play.
    const auto& clip = m_AryArrowAni[m_iArrowAni++];
    if (m_ArrowAni && clip) m_ArrowAni->Play(clip->name, -1, 0.0f);
}

void AniMgr::PlayLevelUp(bool _bEnable) {
    if (!_bEnable) {
        if (m_LevelAni) m_LevelAni->Play("Normal", -1, 0.0f);
        return;
    }
    if (m_LevelAni) m_LevelAni->Play("LevelUp", -1, 0.0f);
    PlayArrow_Up();
    if (iMaskIndex_ < static_cast<int>(m_LevelMask.size())) {
        if (engine::Object* mask = m_LevelMask[iMaskIndex_].get()) mask->setActive(false);
        // Advances past an unset mask too, so the index stays in line with the stages.
        ++iMaskIndex_;
    }
}

void AniMgr::pauseAnimation() {
    if (m_ArrowAni) m_ArrowAni->setSpeed(0);
    if (m_LevelAni) m_LevelAni->setSpeed(0);
}

void AniMgr::unPauseAnimation() {
    if (m_ArrowAni) m_ArrowAni->setSpeed(1);
    if (m_LevelAni) m_LevelAni->setSpeed(1);
}

}  // namespace Bonus07
