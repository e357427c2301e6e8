/*
 * Runs the ready banner in two phases that share its objects: a tweened entrance that ends in a
 * one-shot callback, and a shine driven by two animators. reset puts the bar and the banner at the
 * start of the entrance, and playReadyAni tweens them on from wherever they stand. playFadeAni
 * then switches the animators on, and stopFadeAni switches them off and hides the banner. A pause
 * has to reach both phases, since the animators are not tweens.
 */
#include "bonus/04/CReadyAni.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

void CReadyAni::describe(engine::Type<CReadyAni>& type) {
    type.field("m_imgBlueBG", &CReadyAni::m_imgBlueBG)
        .field("m_imgReady", &CReadyAni::m_imgReady)
        .field("m_fStartX", &CReadyAni::m_fStartX)
        .field("m_fBGTime", &CReadyAni::m_fBGTime)
        .field("m_fReadyInTime", &CReadyAni::m_fReadyInTime)
        .field("m_fEndDelayTime", &CReadyAni::m_fEndDelayTime)
        .field("m_aniFade", &CReadyAni::m_aniFade)
        .field("m_aniBtnFade", &CReadyAni::m_aniBtnFade)
        .field("m_goBlueBG", &CReadyAni::m_goBlueBG)
        .field("m_goReady", &CReadyAni::m_goReady);
}

void CReadyAni::initReadyAni() {
    if (m_aniFade) m_aniFade->setEnabled(false);
    if (m_aniBtnFade) m_aniBtnFade->setEnabled(false);
    reset();
}

// Only x goes to m_fStartX; y and z keep their layout values. Without a reset in between, a second
// playReadyAni finds the bar at 1 and the banner at x 0, so nothing visibly moves but the wait is
// as long.
void CReadyAni::reset() {
    if (m_goBlueBG) m_goBlueBG->setActive(false);
    if (m_goReady) m_goReady->setActive(false);
    if (m_imgBlueBG) m_imgBlueBG->setFillAmount(0);
    if (m_imgReady) {
        const glm::vec3 at = m_imgReady->transform().localPosition();
        m_imgReady->transform().setLocalPosition({m_fStartX, at.y, at.z});
    }
}

void CReadyAni::playReadyAni(ReadyAniEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    if (m_goBlueBG) m_goBlueBG->setActive(true);
    if (m_imgReady) m_imgReady->setColor({1, 1, 1, 1});
    if (m_goReady) m_goReady->setActive(true);
    m_seqTweener.kill();
    m_seqTweener = engine::tween::sequence(*this);
    if (engine::Image* bar = m_imgBlueBG.get()) {
        m_seqTweener.append(engine::tween::to(
            *bar, [bar] { return bar->fillAmount(); }, [bar](float v) { bar->setFillAmount(v); }, 1.0f, m_fBGTime));
    } else {
        // An interval of the same length stands in for a missing bar, so the timing holds and the
        // join below has a step to run beside.
        m_seqTweener.appendInterval(m_fBGTime);
    }
    // Runs beside the bar. With the default times the bar takes 0.5 s and the slide 1 s, then 1.5
    // s of rest follow, so the callback comes after 2.5 s.
    if (m_imgReady)
        m_seqTweener.join(engine::tween::moveLocalAxis(m_imgReady->transform(), 0, 0, m_fReadyInTime)
                              .setEase(engine::Ease::InOutBack));
    m_seqTweener.appendInterval(m_fEndDelayTime);
    m_seqTweener.appendCallback([this] {
        // Emptied before the call, so the callback runs once and may start a new play whose own
        // callback is not wiped.
        auto done = std::exchange(m_CallBack, {});
        if (done) done();
    });
}

void CReadyAni::playFadeAni() {
    for (auto* animator : {m_aniFade.get(), m_aniBtnFade.get()})
        if (animator) animator->setEnabled(true);
    if (m_aniFade) m_aniFade->Play("ReadyAni", -1, 0);
    if (m_aniBtnFade) m_aniBtnFade->Play("BtnShine", -1, 0);
}

void CReadyAni::stopFadeAni() {
    for (auto* animator : {m_aniFade.get(), m_aniBtnFade.get()})
        if (animator) animator->setEnabled(false);
    if (m_goBlueBG) m_goBlueBG->setActive(false);
    if (m_goReady) m_goReady->setActive(false);
}

void CReadyAni::pauseAnimation() {
    TweenAnimator::pauseAnimation();
    // Speed 0 freezes the shine where it is and leaves the enabled flag alone, so resuming does
    // not switch on a shine that was off.
    for (auto* animator : {m_aniFade.get(), m_aniBtnFade.get()})
        if (animator) animator->setSpeed(0);
}

void CReadyAni::unPauseAnimation() {
    TweenAnimator::unPauseAnimation();
    for (auto* animator : {m_aniFade.get(), m_aniBtnFade.get()})
        if (animator) animator->setSpeed(1);
}

}  // namespace BonusGame04
