/*
 * Plays the reward box's opening and reports its end through a callback that runs at most once.
 * showOpenAni stores the callback and starts the animator and sound; onAniEnd switches the
 * animator off and runs the callback. stopOpenAni halts both without running or dropping it.
 */
#include "activities/rewardbox/COpenAni.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace activities {

void COpenAni::describe(engine::Type<COpenAni>& type) {
    type.required("m_aniOpen", &COpenAni::m_aniOpen)
        .field("m_acRewardSound", &COpenAni::m_acRewardSound)
        .method("onAniEnd", &COpenAni::onAniEnd);
}

void COpenAni::showOpenAni(std::function<void()> endCallback) {
    m_endCallback = std::move(endCallback);
    if (engine::Animator* animator = m_aniOpen.get()) {
        animator->setEnabled(true);
        animator->SetTrigger(kShowTrigger);
    }
    m_asRewardSound = ui::SoundPlayer::PlaySound(m_acRewardSound.shared(), ui::SoundPlayer::FadeType::None,
                                                 ui::SoundPlayer::SoundType::Sound, 30, kMusicUnderReward);
}

void COpenAni::onAniEnd() {
    if (engine::Animator* animator = m_aniOpen.get()) animator->setEnabled(false);
    // The member is emptied before the call, so the callback may start another opening with a new
    // callback, and a repeated end mark does nothing.
    if (auto end = std::exchange(m_endCallback, nullptr)) end();
}

void COpenAni::stopOpenAni() {
    if (m_asRewardSound && m_asRewardSound->isPlaying()) m_asRewardSound->Stop();
    if (engine::Animator* animator = m_aniOpen.get()) animator->setEnabled(false);
}

void COpenAni::setBGScale(float fScale) {
    object().transform().setLocalScale({fScale, 1, 1});
}

}  // namespace activities
