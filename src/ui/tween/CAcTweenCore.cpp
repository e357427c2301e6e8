/*
 * Steps one float along a curve and delivers it, after letting a delay run out. `playTween`
 * derives the speed and the curve's end value from what the setters stored and activates this
 * tween and those joined to it; `UpdateTween` then advances a single tween. Joined and appended
 * tweens are started from here, but each has to be stepped by its owner.
 */
#include "ui/tween/CAcTweenCore.h"

#include "engine/scene/World.h"

namespace AcTween {

CAcTweenCore::CAcTweenCore(float fTargetValue, float fStartValue, float fDuration)
    : m_fDuration(fDuration), m_fTargetValue(fTargetValue), m_fStartValue(fStartValue) {}

const std::shared_ptr<const engine::Curve>& CAcTweenCore::linearCurve() {
    static const auto curve = std::make_shared<const engine::Curve>(engine::Curve::linear(0, 0, 1, 1));
    return curve;
}

CAcTweenCore& CAcTweenCore::setAnimationCurve(engine::Curve curve) {
    m_aniCurve = std::make_shared<const engine::Curve>(std::move(curve));
    return *this;
}

CAcTweenCore& CAcTweenCore::setAnimationCurve(std::shared_ptr<const engine::Curve> curve) {
    m_aniCurve = std::move(curve);
    return *this;
}

CAcTweenCore& CAcTweenCore::setLoop(bool loop) {
    m_bLoop = loop;
    return *this;
}

CAcTweenCore& CAcTweenCore::setUpdateCallBack(std::function<void(float)> updateCallback) {
    m_updateCallback = std::move(updateCallback);
    return *this;
}

CAcTweenCore& CAcTweenCore::setAniEndCallBack(std::function<void()> endCallback) {
    m_endCallback = std::move(endCallback);
    return *this;
}

CAcTweenCore& CAcTweenCore::setTargetValue(float fTargetValue, float fStartValue) {
    m_fTargetValue = fTargetValue;
    m_fStartValue = fStartValue;
    return *this;
}

CAcTweenCore& CAcTweenCore::setDurationTime(float fDuration) {
    // `playTween` divides by the duration, so 0 or less keeps the earlier one.
    if (fDuration > 0) m_fDuration = fDuration;
    return *this;
}

CAcTweenCore& CAcTweenCore::setDelay(float fDelay) {
    if (fDelay >= 0) m_fDelay = fDelay;
    return *this;
}

CAcTweenCore& CAcTweenCore::addDelay(float fDelay) {
    m_fDelay += fDelay;
    return *this;
}

std::shared_ptr<CAcTweenCore> CAcTweenCore::appendTween(std::shared_ptr<CAcTweenCore> next, bool cancelOwnCallback) {
    m_nextTween = next;
    if (cancelOwnCallback) m_endCallback = nullptr;
    return next;
}

std::shared_ptr<CAcTweenCore> CAcTweenCore::joinTween(std::shared_ptr<CAcTweenCore> other, bool cancelOwnCallback) {
    if (!other) return nullptr;
    // Added once, at the time of joining: 0.5 of its own plus 1 here waits 1.5, and a later change
    // of this delay does not reach it.
    other->addDelay(m_fDelay);
    m_joinTween = other;
    if (cancelOwnCallback) m_endCallback = nullptr;
    return other;
}

void CAcTweenCore::playTween(bool bFixLastValue) {
    bool first = true;
    for (CAcTweenCore* t = this; t; t = t->m_joinTween.get()) {
        if (t->m_fDuration <= 0) return;
        t->m_fAniSpeed = 1.0f / t->m_fDuration;
        t->m_bFixLastValue = first ? bFixLastValue : true;
        first = false;
        // A running tween gets the new speed and flag but keeps its timers. The walk ends here,
        // which also stops it in a ring of joined tweens.
        if (t->m_bIsActive) return;
        if (!t->m_aniCurve) t->m_aniCurve = linearCurve();
        t->m_fAniCrvEndValue = t->m_aniCurve->empty() ? 0.0f : t->m_aniCurve->keys().back().value;
        t->m_fDelayTimer = 0;
        t->m_bIsActive = true;
    }
}

void CAcTweenCore::reStartPlayTween(bool bFixLastValue) {
    m_fPlayingTime = 0;
    playTween(bFixLastValue);
}

void CAcTweenCore::stopTween() {
    m_bIsActive = false;
    for (CAcTweenCore* t = m_nextTween.get(); t && t->m_bIsActive; t = t->m_nextTween.get()) t->m_bIsActive = false;
}

void CAcTweenCore::UpdateTween(bool bDeltaTimeMode) {
    if (!m_bIsActive) return;
    float step = 1.0f / float(FPS);
    if (bDeltaTimeMode) {
        if (engine::World* world = engine::World::current()) step = world->clock().deltaTime();
    }
    if (m_fDelayTimer < m_fDelay) {
        // Leaves the remainder as the starting time: a delay of 0.05 at 1/30 a step gives 0.05,
        // then 0.0167, and the first real step starts from there.
        m_fPlayingTime = m_fDelay - m_fDelayTimer;
        m_fDelayTimer += step;
        return;
    }
    if (m_fPlayingTime <= m_fDuration) {
        m_fPlayingTime += step;
        m_fPlayingValue = m_aniCurve->evaluate(m_fPlayingTime * m_fAniSpeed);
        onTweenValueUpdate();
        if (m_bFixLastValue) return;
        // With duration 0.1 and steps of 0.04, this ends at 0.08, short of the curve's end.
        // Keeping the last value goes on to 0.12, and the step after that delivers the end value.
        if (m_fPlayingTime + step >= m_fDuration) {
            m_bIsActive = m_bLoop;
            m_fPlayingTime = 0;
            finish();
        }
        return;
    }
    // Cleared before `finish`, so the end callback can play this tween again. A loop does not
    // repeat the delay, as its timer is left alone.
    m_bIsActive = m_bLoop;
    m_fPlayingTime = 0;
    m_fPlayingValue = m_fAniCrvEndValue;
    onTweenValueUpdate();
    finish();
}

void CAcTweenCore::finish() {
    if (m_endCallback) {
        auto callback = m_endCallback;  // It may set another.
        callback();
    }
    // Read after the callback, so a tween appended there starts now.
    if (m_nextTween) m_nextTween->playTween(true);
}

void CAcTweenCore::onTweenValueUpdate() {
    if (m_updateCallback) m_updateCallback(currentValue());
}

// Keeps the update callback, both end values and the active flag. `UpdateTween` needs a curve,
// which `playTween` puts back.
void CAcTweenCore::resetTweeen() {
    m_fDelay = 0;
    m_bLoop = false;
    m_aniCurve.reset();
    m_endCallback = nullptr;
    m_nextTween.reset();
    m_joinTween.reset();
    m_fDuration = 1;
}

}  // namespace AcTween
