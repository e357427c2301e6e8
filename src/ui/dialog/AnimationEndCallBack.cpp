/*
 * Connects animation clip events to callbacks set from code, through the methods registered by
 * name in the `describe` functions. `CAniWithCallback` adds a full cycle: `play` stores the
 * callback and enables the animator, and the clip's `onAniEnd` event switches it off again if
 * asked, then runs the callback.
 */
#include "ui/dialog/AnimationEndCallBack.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "ui/sound/SoundPlayer.h"

namespace ui {

namespace {
constexpr int kClickSoundFadeTicks = 30;
}

void AnimationEndCallBack::describe(engine::Type<AnimationEndCallBack>& type) {
    type.method("End", &AnimationEndCallBack::End)
        .method("AppearOtherObject", &AnimationEndCallBack::AppearOtherObject);
}

// Replaces both callbacks together; passing an empty one makes its event do nothing.
void AnimationEndCallBack::setEndCallBack(endCallBack end, endCallBack other) {
    m_endCallBack = std::move(end);
    m_otherObjectCallBack = std::move(other);
}

void AnimationEndCallBack::End() {
    if (m_endCallBack) m_endCallBack();
}

void AnimationEndCallBack::AppearOtherObject() {
    if (m_otherObjectCallBack) m_otherObjectCallBack();
}

void AnimationDirectlyClick::describe(engine::Type<AnimationDirectlyClick>& type) {
    type.base<AnimationEndCallBack>()
        .field("m_Animator", &AnimationDirectlyClick::m_Animator)
        .field("m_audioClipSound", &AnimationDirectlyClick::m_audioClipSound)
        .method("CanClick", &AnimationDirectlyClick::CanClick);
}

void AnimationDirectlyClick::Start() {
    // An animator assigned in the scene wins; the one on the same object is the fallback.
    if (!m_Animator) m_Animator = object().getComponent<engine::Animator>();
    // Through the sound service, sent through the duck group at a music level of 0.
    if (m_audioClipSound)
        SoundPlayer::PlaySound(m_audioClipSound.shared(), SoundPlayer::FadeType::None, SoundPlayer::SoundType::Sound,
                               kClickSoundFadeTicks, 0.0f);
}

void AnimationDirectlyClick::CanClick() {
    m_bCanClick = true;
}

void AnimationDirectlyClick::OnPointerClick(engine::PointerEventData& /*data*/) {
    // A tap takes the same path as the clip's `End` event; taps before `CanClick` has fired are
    // dropped.
    if (m_bCanClick) End();
}

void AnimationSetup::describe(engine::Type<AnimationSetup>& type) {
    type.required("m_AnimationEndCallBack", &AnimationSetup::m_AnimationEndCallBack);
}

void CAniWithCallback::describe(engine::Type<CAniWithCallback>& type) {
    type.field("m_callbackAnimator", &CAniWithCallback::m_callbackAnimator)
        .field("m_bAutoUnEnable", &CAniWithCallback::m_bAutoUnEnable)
        .method("onAniEnd", &CAniWithCallback::onAniEnd);
}

void CAniWithCallback::Awake() {
    if (!m_callbackAnimator) m_callbackAnimator = object().getComponent<engine::Animator>();
    // Keeps the animator from running by itself before the first `play`.
    setAnimatorEnable(false);
}

void CAniWithCallback::setAnimatorEnable(bool on) {
    if (m_callbackAnimator) m_callbackAnimator->setEnabled(on);
}

void CAniWithCallback::play(const std::string& state, std::function<void()> end, bool autoDisable) {
    // A new request replaces the callback of the previous one, which is then not called even if
    // its animation was still running.
    m_uaEndCallback = std::move(end);
    m_bAutoUnEnable = autoDisable;
    // The animator has to be on for the state to run, and `Awake` or the last `onAniEnd` may have
    // left it off.
    setAnimatorEnable(true);
    if (m_callbackAnimator) m_callbackAnimator->Play(state, 0, 0.0f);
}

void CAniWithCallback::onAniEnd() {
    // Switched off before the callback runs, so a callback that enables the animator again has the
    // last word.
    if (m_bAutoUnEnable) setAnimatorEnable(false);
    if (m_uaEndCallback) m_uaEndCallback();
}

void CAniColl::describe(engine::Type<CAniColl>& type) {
    type.method("setWildFont", &CAniColl::setWildFont);
}

}  // namespace ui
