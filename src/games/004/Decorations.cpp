/*
 * Animates the cabinet's lights and exhaust pipe and fades single pictures. The lights run on
 * endless tween sequences that LightAniMgr starts. The pipe and the fade are stepped through
 * DoPerFrame and pause themselves at their end; the pipe also has a task that plays it again at
 * intervals.
 */
#include "games/004/Decorations.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Game004 {

// ---- Lights ----

void LightAni::describe(engine::Type<LightAni>& type) {
    type.field("m_arrLight", &LightAni::m_arrLight)
        .field("m_fFadeTime", &LightAni::m_fFadeTime)
        .field("m_fLightDelay", &LightAni::m_fLightDelay);
}

void LightAni::PlayLightAni(bool pingPong) {
    // Without this a second call would leave two endless sequences setting the alpha of the same
    // lights.
    m_sequence.kill();
    // Each flash takes two yoyo loops, so the alpha goes 0, 1, 0, 1, 0: four fades of 0.5 s by
    // default, 2 s in all.
    constexpr int kFlashes = 2;  // there and back, twice
    m_sequence = engine::tween::sequence(*this);
    for (const auto& light : m_arrLight) {
        if (!light) continue;
        engine::Ref<engine::Image> image = light;
        image->setColor({1, 1, 1, 0});
        auto fade = engine::tween::value(*this, 0.0f, 1.0f, m_fFadeTime,
                                         [image](float a) {
                                             if (image) image->setColor({1, 1, 1, a});
                                         })
                        .setEase(engine::Ease::OutExpo)
                        .setLoops(kFlashes * 2, engine::LoopType::Yoyo);
        // Every light is inserted at the same time, not appended, so they fade together after the
        // delay.
        m_sequence.insert(m_fLightDelay, fade);
    }
    if (pingPong) {
        // The pass is played backwards next, so this pause mirrors the delay at its start; without
        // it the last flash would run straight into the reversed one.
        m_sequence.appendInterval(m_fLightDelay);
        m_sequence.setLoops(-1, engine::LoopType::Yoyo);
    } else {
        m_sequence.setLoops(-1, engine::LoopType::Restart);
    }
}

void LightAni::OnDestroy() {
    // The sequence loops without end, so it has to be stopped with the component.
    m_sequence.kill();
}

void LightAniMgr::describe(engine::Type<LightAniMgr>& type) {
    type.field("m_LightAni_L", &LightAniMgr::m_LightAni_L)
        .field("m_LightAni_R", &LightAniMgr::m_LightAni_R)
        .field("m_LightAni_Botton", &LightAniMgr::m_LightAni_Botton);
}

void LightAniMgr::Start() {
    if (m_LightAni_L) m_LightAni_L->PlayLightAni(false);
    if (m_LightAni_R) m_LightAni_R->PlayLightAni(false);
    if (m_LightAni_Botton) m_LightAni_Botton->PlayLightAni(true);
}

// ---- The exhaust pipe ----

void ExhaustPipeAni::describe(engine::Type<ExhaustPipeAni>& type) {
    type.base<UIAnimate::Animate>()
        .field("m_tfExhaustPipe", &ExhaustPipeAni::m_tfExhaustPipe)
        .field("m_fMoveSpeed", &ExhaustPipeAni::m_fMoveSpeed)
        .field("m_fMoveTop", &ExhaustPipeAni::m_fMoveTop)
        .field("m_fMoveBotton", &ExhaustPipeAni::m_fMoveBotton)
        .field("m_fShakeInterval", &ExhaustPipeAni::m_fShakeInterval)
        .field("m_nShakeTimes", &ExhaustPipeAni::m_nShakeTimes);
    type.method("StartPipeAni", &ExhaustPipeAni::StartPipeAni).method("StopPipeAni", &ExhaustPipeAni::StopPipeAni);
}

void ExhaustPipeAni::Start() {
    StartPipeAni();
}

void ExhaustPipeAni::StartPipeAni() {
    // Keeps a single loop running when the start is called again, for instance after Start has
    // already done so.
    stopTask(m_loop);
    m_loop = startTask(shakeLoop());
}

void ExhaustPipeAni::StopPipeAni() {
    // Ends the schedule only; a shake already under way is left to DoPerFrame, which pauses it.
    stopTask(m_loop);
}

engine::Task ExhaustPipeAni::shakeLoop() {
    // The first shake comes after half an interval and the next ones a full interval apart: with 5
    // s, at 2.5, 7.5 and 12.5 s. The value is read once, so a changed interval needs a new
    // StartPipeAni.
    const float half = m_fShakeInterval / 2;
    co_await engine::seconds(half);
    for (;;) {
        m_iShakeCount = 0;
        Play();
        co_await engine::seconds(half);
        co_await engine::seconds(half);
    }
}

void ExhaustPipeAni::Reset() {
    m_iShakeCount = 0;
}

void ExhaustPipeAni::DoPerFrame() {
    engine::Object* pipe = m_tfExhaustPipe.get();
    if (!pipe) {
        Pause();
        return;
    }
    // The limits are tested before the move and must be passed, not just reached: with the
    // defaults a pipe rising from 0 by 2 turns at 8, not at 6. Only turns at the bottom are
    // counted as shakes.
    const float y = pipe->transform().anchoredPosition().y;
    if (y > m_fMoveTop) {
        m_fMoveSpeed = -m_fMoveSpeed;
    } else if (y < m_fMoveBotton) {
        ++m_iShakeCount;
        m_fMoveSpeed = -m_fMoveSpeed;
    }
    if (m_iShakeCount >= m_nShakeTimes) {
        Pause();
        return;
    }
    pipe->transform().setAnchoredPosition(pipe->transform().anchoredPosition() + glm::vec2(0, m_fMoveSpeed));
}

}  // namespace Game004

namespace GameService004 {

void FadeAnimate::describe(engine::Type<FadeAnimate>& type) {
    type.base<UIAnimate::Animate>()
        .field("m_imgFade", &FadeAnimate::m_imgFade)
        .field("m_fFadeSpeed", &FadeAnimate::m_fFadeSpeed);
    type.method("PlayFadeIn", &FadeAnimate::PlayFadeIn).method("PlayFadeOut", &FadeAnimate::PlayFadeOut);
}

void FadeAnimate::Awake() {
    if (!m_imgFade) m_imgFade = object().getComponent<engine::Image>();
}

void FadeAnimate::setImageAlpha(float alpha) {
    // Kept apart from the picture's colour, so a fade still runs to its end when there is no
    // image.
    m_fAlpha = alpha;
    if (!m_imgFade) return;
    glm::vec4 color = m_imgFade->color();
    color.a = alpha;
    m_imgFade->setColor(color);
}

void FadeAnimate::PlayFadeIn() {
    m_bIsFadeIn = m_bIsFadeOut = false;
    // The method decides the direction, whatever the sign of the speed. A speed changed during a
    // fade takes effect at the next one.
    m_fStep = std::abs(m_fFadeSpeed);
    setImageAlpha(0);
    Play();
}

void FadeAnimate::PlayFadeOut() {
    m_bIsFadeIn = m_bIsFadeOut = false;
    m_fStep = -std::abs(m_fFadeSpeed);
    setImageAlpha(1);
    Play();
}

void FadeAnimate::SetAlpha(float alpha) {
    stopTask(m_iePlayAni);
    // Stops the fade directly instead of through Pause. Both flags are then set afresh; an alpha
    // of 0.5 leaves both false.
    mActive = false;
    setImageAlpha(alpha);
    m_bIsFadeIn = alpha >= 1;
    m_bIsFadeOut = alpha <= 0;
}

void FadeAnimate::DoPerFrame() {
    // The step is added before the tests, so a fade in from 0 is first tested at 0.1 and not
    // mistaken for a finished fade out.
    const float alpha = m_fAlpha + m_fStep;
    if (alpha >= 1) {
        setImageAlpha(1);
        // Set before Pause, so that code reacting to the pause already finds the fade marked as
        // finished.
        m_bIsFadeIn = true;
        Pause();
    } else if (alpha <= 0) {
        setImageAlpha(0);
        m_bIsFadeOut = true;
        Pause();
    } else {
        setImageAlpha(alpha);
    }
}

void FadeAnimate::DoOnAniPause() {
    // The receiver is a plain pointer this class does not own, so it must stay valid until
    // replaced. It is told before the general animation callback.
    if (m_callback) m_callback->OnFadeEnd();
    AniCallBack();
}

}  // namespace GameService004
