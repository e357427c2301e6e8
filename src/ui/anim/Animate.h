#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"

namespace UIAnimate {

class Animate;
/// Told which animation ended.
using EndCallBack = std::function<void(Animate* _CallBackAni)>;

/// Holds the callback a caller registers to learn that an animation has ended.
class AniEndCallBack {
public:
    void SetCallBack(EndCallBack aniEndCallBack) { m_AniEndCallBack = std::move(aniEndCallBack); }
    void CallBack(Animate* callBackAni) const {
        if (m_AniEndCallBack) m_AniEndCallBack(callBackAni);
    }

private:
    EndCallBack m_AniEndCallBack;
};

/// Base of hand-written frame-by-frame animations: once played it calls its own step `mFPS` times a second (stretched
/// by `mSlowDownRate`) until paused, then its pause step once. Derived animations draw in the steps and decide when
/// they end (as a rule: `Pause()` in the last step, `AniCallBack()` in the pause step).
class Animate : public engine::Component {
public:
    static void describe(engine::Type<Animate>& type);

    /// Resets, marks it playing and starts a new playing task (a task already running goes on beside it).
    void Play();
    /// The running task notices at its next step.
    void Pause() { mActive = false; }
    bool isPlaying() const { return mActive; }
    int framesPerSecond() const { return mFPS; }
    void framesPerSecond(int fps) { mFPS = fps; }
    void SetAniEndCallBack(EndCallBack aniEndCallBack);

protected:
    virtual void Reset() {}
    virtual engine::Task PlayAnimation();
    virtual void DoPerFrame() {}
    virtual void DoOnAniPause() {}
    /// Calls the registered end callback with this animation, when there is one.
    void AniCallBack();

    int mFPS = 60;
    float mSlowDownRate = 1;
    engine::TaskHandle m_iePlayAni;
    std::shared_ptr<AniEndCallBack> m_AniEndCallBack;
    bool mActive = true;
};

}  // namespace UIAnimate
