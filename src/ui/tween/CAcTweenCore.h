#pragma once
#include <functional>
#include <memory>

#include "engine/anim/Curve.h"

namespace AcTween {

/// A tween of one float that its owner steps, once a frame, in fixed steps of 1/30 s or by the frame's time: for
/// animations that must advance in exact steps rather than on the engine's tweens. The value runs from start to
/// target as the curve runs from 0 to 1. Plain object; appended and joined tweens are shared with their makers.
///
/// Timings others rely on: after a delay the first step starts from the delay's small remainder rather than from 0,
/// and with keep-last-value the end comes one step after the last in-range value (single-precision times).
class CAcTweenCore {
public:
    static constexpr int FPS = 30;

    CAcTweenCore(float fTargetValue = 1, float fStartValue = 0, float fDuration = 1);
    virtual ~CAcTweenCore() = default;
    CAcTweenCore(const CAcTweenCore&) = delete;
    CAcTweenCore& operator=(const CAcTweenCore&) = delete;

    CAcTweenCore& setAnimationCurve(engine::Curve curve);
    CAcTweenCore& setAnimationCurve(std::shared_ptr<const engine::Curve> curve);
    CAcTweenCore& setLoop(bool loop);
    CAcTweenCore& setUpdateCallBack(std::function<void(float)> updateCallback);
    CAcTweenCore& setAniEndCallBack(std::function<void()> endCallback);
    CAcTweenCore& setTargetValue(float fTargetValue, float fStartValue);
    /// Ignored unless above 0.
    CAcTweenCore& setDurationTime(float fDuration);
    /// Ignored when negative.
    CAcTweenCore& setDelay(float fDelay);
    /// Added as given, negative values too.
    CAcTweenCore& addDelay(float fDelay);

    /// `next` starts when this one ends; with `cancelOwnCallback` this one's end callback is dropped.
    std::shared_ptr<CAcTweenCore> appendTween(std::shared_ptr<CAcTweenCore> next, bool cancelOwnCallback);
    /// `other` starts with this one and waits this one's delay on top of its own; none gives none.
    std::shared_ptr<CAcTweenCore> joinTween(std::shared_ptr<CAcTweenCore> other, bool cancelOwnCallback);

    /// Starts this tween and those joined to it, unless already running. The playing time is kept: a stopped tween
    /// goes on where it stopped, one that ended starts over.
    void playTween(bool bFixLastValue);
    void reStartPlayTween(bool bFixLastValue);
    /// Stops this tween and the appended ones that run; joined ones go on.
    void stopTween();
    /// One step: 1/30 s, or the frame's time with `bDeltaTimeMode`.
    void UpdateTween(bool bDeltaTimeMode);
    bool bIsActive() const { return m_bIsActive; }

    float playingTime() const { return m_fPlayingTime; }
    float playingValue() const { return m_fPlayingValue; }
    float duration() const { return m_fDuration; }
    float delay() const { return m_fDelay; }

    /// The straight line from (0, 0) to (1, 1) that tweens without a curve use.
    static const std::shared_ptr<const engine::Curve>& linearCurve();

protected:
    /// Delivers the value; derived tweens move something directly instead.
    virtual void onTweenValueUpdate();
    /// Clears delay, loop, curve, end callback, appended and joined tweens, and sets the duration back to 1.
    void resetTweeen();
    float currentValue() const { return m_fStartValue + (m_fTargetValue - m_fStartValue) * m_fPlayingValue; }

    std::shared_ptr<const engine::Curve> m_aniCurve;
    float m_fDuration = 1;
    float m_fPlayingTime = 0;
    float m_fPlayingValue = 0;
    float m_fDelay = 0;
    float m_fDelayTimer = 0;
    bool m_bIsActive = false;
    bool m_bLoop = false;
    bool m_bFixLastValue = true;
    std::function<void()> m_endCallback;
    std::function<void(float)> m_updateCallback;
    std::shared_ptr<CAcTweenCore> m_nextTween;
    std::shared_ptr<CAcTweenCore> m_joinTween;
    float m_fAniSpeed = 1;
    float m_fAniCrvEndValue = 1;
    float m_fTargetValue = 1;
    float m_fStartValue = 0;

private:
    void finish();
};

}  // namespace AcTween
