/*
 * Blinks an image by letting each fade start its opposite on completion, until stopFadeAni kills
 * the chain and hides the image. A one-time timer shortens the fade time held in m_fNowFadeTime,
 * which each new fade reads. The pointer handlers stop or restart the blinking according to
 * whether a press is being held.
 */
#include "bonus/04/CStartBtnAni.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

namespace {
constexpr float kQuickenAfter = 4;
constexpr float kQuicken = 0.33f;
}  // namespace

void CStartBtnAni::describe(engine::Type<CStartBtnAni>& type) {
    type.field("m_imgShineStart", &CStartBtnAni::m_imgShineStart).field("m_fFadeTime", &CStartBtnAni::m_fFadeTime);
    type.method("init", &CStartBtnAni::init)
        .method("playStartShine", &CStartBtnAni::playStartShine)
        .method("stopFadeAni", &CStartBtnAni::stopFadeAni)
        .method("onPointerDown", &CStartBtnAni::onPointerDown)
        .method("onPointerUp", &CStartBtnAni::onPointerUp)
        .method("onPointerEnter", &CStartBtnAni::onPointerEnter)
        .method("onPointerExit", &CStartBtnAni::onPointerExit);
}

void CStartBtnAni::init() {
    stopFadeAni();
    m_bBtnDown = false;
}

void CStartBtnAni::playStartShine() {
    engine::Image* shine = m_imgShineStart.get();
    if (!shine) return;
    // Both go before a restart: a timer left from the last play would quicken the new one too
    // early.
    m_FadeTweener.kill();
    m_twTimer.kill();
    shine->setColor({1, 1, 1, 0});
    shine->object().setActive(true);
    m_fNowFadeTime = m_fFadeTime;
    fade(true);
    // Shortens a fade from the default 0.5 s to 0.165 s. The fade under way keeps its length; the
    // next one is the first quick one.
    m_twTimer = engine::tween::delayedCall(
        *this, kQuickenAfter, [this] { m_fNowFadeTime *= kQuicken; }, engine::TweenClock::Game);
}

void CStartBtnAni::fade(bool in) {
    engine::Image* shine = m_imgShineStart.get();
    if (!shine) return;
    m_FadeTweener = engine::tween::fade(
                        *shine, [shine] { return shine->color(); }, [shine](glm::vec4 c) { shine->setColor(c); },
                        in ? 1.0f : 0.0f, m_fNowFadeTime)
                        .onComplete([this, in] { fade(!in); });
}

void CStartBtnAni::stopFadeAni() {
    m_FadeTweener.kill();
    m_twTimer.kill();
    if (m_imgShineStart) m_imgShineStart->object().setActive(false);
}

void CStartBtnAni::onPointerDown() {
    m_bBtnDown = true;
    stopFadeAni();
}

// Matters only while a press is held: dragging off the button brings the shine back and dragging
// onto it again stops it. Plain hovering changes nothing.
void CStartBtnAni::onPointerEnter() {
    if (m_bBtnDown) stopFadeAni();
}

void CStartBtnAni::onPointerExit() {
    if (m_bBtnDown) playStartShine();
}

}  // namespace BonusGame04
