/*
 * Plays a sprite sequence on an image by turning frame time into steps, then hides the object and
 * calls back. `Update` runs `step` while `m_bRunning` holds. `m_bActive` falls first, when the
 * frames or the duration run out, and the following step calls `end`, so the last sprite keeps its
 * interval.
 */
#include "games/common/SequenceSpriteAni.h"

#include <utility>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace GameCommon {

void SequenceSpriteAni::describe(engine::Type<SequenceSpriteAni>& type) {
    type.required("m_imgTarget", &SequenceSpriteAni::m_imgTarget)
        .field("m_sprSequence", &SequenceSpriteAni::m_sprSequence)
        .field("m_fUpdateTime", &SequenceSpriteAni::m_fUpdateTime)
        .field("m_bLoop", &SequenceSpriteAni::m_bLoop)
        .field("m_fDurationTime", &SequenceSpriteAni::m_fDurationTime);
}

void SequenceSpriteAni::playSequenceSpriteAni(float duration, SequenceSpriteAniEndCallback end) {
    m_fDurationTime = duration;
    m_aniEndCallBack = std::move(end);
    // The new callback has already replaced the old one, so it is the one `end` calls here.
    if (m_bRunning) {
        this->end();
        return;
    }
    m_iSpriteIndex = 0;
    if (m_imgTarget && !m_sprSequence.empty()) m_imgTarget->setSprite(m_sprSequence.front().shared());
    object().setActive(true);
    m_bRunning = true;
    m_bActive = true;
    m_fAniTime = 0;
    m_fWait = 0;
}

void SequenceSpriteAni::Update() {
    if (!m_bRunning) return;
    m_fWait -= world().clock().deltaTime();
    // A long frame catches up: at 0.02 per step, a first frame of 0.05 takes three steps and
    // leaves a wait of 0.01.
    while (m_bRunning && m_fWait <= 0) {
        step();
        m_fWait += m_fUpdateTime > 0 ? m_fUpdateTime : 1.0f / 30;
    }
}

void SequenceSpriteAni::step() {
    if (!m_bActive) {
        end();
        return;
    }
    m_fAniTime += m_fUpdateTime;
    const int count = static_cast<int>(m_sprSequence.size());
    if (m_imgTarget && m_iSpriteIndex < count) m_imgTarget->setSprite(m_sprSequence[size_t(m_iSpriteIndex)].shared());
    if (++m_iSpriteIndex >= count) {
        if (m_bLoop)
            m_iSpriteIndex = 0;
        else
            m_bActive = false;
    }
    if (m_bActive && m_fDurationTime > 0 && m_fAniTime >= m_fDurationTime) m_bActive = false;
}

void SequenceSpriteAni::stopAni() {
    m_bActive = false;
    if (!m_bRunning) {
        object().setActive(false);
        return;
    }
    end();
}

void SequenceSpriteAni::end() {
    m_bRunning = false;
    m_bActive = false;
    object().setActive(false);
    // The member is emptied before the call, so the callback can start a new play with its own
    // callback.
    if (auto callback = std::exchange(m_aniEndCallBack, {})) callback();
}

}  // namespace GameCommon
