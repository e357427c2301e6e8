/*
 * Drives the penguin through animator parameters and lets clip events report back. One callback
 * slot serves the start, the stop and the return to rest: a request fills it, and the event that
 * closes that phase empties and runs it, so a second request made too early replaces the first
 * caller's callback. The run itself has no callback and lasts until `stopRunAndPlayStopAni` is
 * called.
 */
#include "bonus/04/CPenguin.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

namespace {
constexpr const char* kSlideSound = "ngSlide";
}

void CPenguin::describe(engine::Type<CPenguin>& type) {
    type.required("m_aniPengine", &CPenguin::m_aniPengine)
        .field("m_v3ReadyPosition", &CPenguin::m_v3ReadyPosition)
        .field("m_v3RunningPosition", &CPenguin::m_v3RunningPosition)
        .field("m_fMaveTime", &CPenguin::m_fMaveTime)
        .field("m_fAryRunSpeed", &CPenguin::m_fAryRunSpeed)
        .field("m_SoundMgr", &CPenguin::m_SoundMgr);
    type.method("onStartAniEnd", &CPenguin::onStartAniEnd)
        .method("onIdelToRunAniStart", &CPenguin::onIdelToRunAniStart)
        .method("onIdelToRunAniEnd", &CPenguin::onIdelToRunAniEnd)
        .method("onRunToStopAniEnd", &CPenguin::onRunToStopAniEnd)
        .method("onWinAniEnd", &CPenguin::onWinAniEnd)
        .method("OnStopToIdleEnd", &CPenguin::OnStopToIdleEnd);
}

void CPenguin::doCallBack() {
    // The slot is emptied before the call, because the callback may start the next phase and store
    // a new callback in it.
    auto callback = std::exchange(m_CallBack, {});
    if (callback) callback();
}

void CPenguin::playStartAni(PenguinEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    transform().setLocalPosition(m_v3ReadyPosition);
    m_bPengineForward = true;
    object().setActive(true);
    if (m_aniPengine) {
        // `hidePenguin` switches off both the object and the animator, so both are switched on
        // again before the clip starts from its beginning.
        m_aniPengine->setEnabled(true);
        m_aniPengine->Play("Start", -1, 0);
    }
}

void CPenguin::playRunAni(int _iPowerLevel) {
    const bool known = _iPowerLevel >= 0 && _iPowerLevel < static_cast<int>(m_fAryRunSpeed.size());
    // The speed is only stored here; the animator receives it in `onIdelToRunAniEnd`, when the
    // run-up is over. With the default table level 2 gives 1.66, and a level outside the table
    // gives 1.
    m_fRunningSpeed = known ? m_fAryRunSpeed[_iPowerLevel] : 1.0f;
    if (m_aniPengine) m_aniPengine->SetBool("bReadyToRun", true);
}

void CPenguin::onIdelToRunAniStart() {
    // Only the first run after `playStartAni` moves the penguin forward; later runs begin where
    // that move ended.
    if (!m_bPengineForward) return;
    m_bPengineForward = false;
    m_AniTweener.kill();
    m_AniTweener = engine::tween::moveLocal(transform(), m_v3RunningPosition, m_fMaveTime);
}

void CPenguin::onIdelToRunAniEnd() {
    if (m_aniPengine) {
        m_aniPengine->SetBool("bReadyToRun", false);
        m_aniPengine->SetFloat("fRunningSpeed", m_fRunningSpeed);
    }
    if (m_SoundMgr) m_SoundMgr->playSound(kSlideSound, true, false, 1);
}

void CPenguin::stopRunAndPlayStopAni(PenguinEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    if (m_aniPengine) m_aniPengine->SetTrigger("RunToStop");
    if (m_SoundMgr) m_SoundMgr->stopSound(kSlideSound);
}

void CPenguin::onRunToStopAniEnd() {
    if (m_aniPengine) m_aniPengine->SetInteger("iWinAniCount", 0);
}

void CPenguin::onWinAniEnd() {
    if (!m_aniPengine) return;
    const int count = m_aniPengine->GetInteger("iWinAniCount");
    // The count is zeroed as the stop clip ends, so only the first end of the celebration reports.
    // Should the clip repeat after `playWinToIdle` has stored its callback, a count above 0 keeps
    // that callback from running early.
    if (count == 0) doCallBack();
    if (m_aniPengine) m_aniPengine->SetInteger("iWinAniCount", count + 1);
}

void CPenguin::playWinToIdle(PenguinEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    if (m_aniPengine) m_aniPengine->SetBool("bWinToIdel", true);
}

void CPenguin::OnStopToIdleEnd() {
    if (m_aniPengine) m_aniPengine->SetBool("bWinToIdel", false);
    doCallBack();
}

void CPenguin::hidePenguin() {
    if (m_aniPengine) m_aniPengine->setEnabled(false);
    object().setActive(false);
}

void CPenguin::pauseAnimation() {
    m_AniTweener.pause();
    if (m_aniPengine) m_aniPengine->setSpeed(0);
}

void CPenguin::unPauseAnimation() {
    m_AniTweener.play();
    // The run speed is a separate animator parameter, so setting the overall rate back to 1 does
    // not lose it.
    if (m_aniPengine) m_aniPengine->setSpeed(1);
}

}  // namespace BonusGame04
