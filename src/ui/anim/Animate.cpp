/*
 * Drives a frame-by-frame animation with a coroutine: Play sets the active flag and starts the
 * task, which runs DoPerFrame and sleeps until it finds the flag cleared, then calls DoOnAniPause
 * and ends.
 */
#include "ui/anim/Animate.h"

#include "engine/scene/Type.h"

namespace UIAnimate {

void Animate::describe(engine::Type<Animate>& type) {
    type.field("mFPS", &Animate::mFPS).field("mSlowDownRate", &Animate::mSlowDownRate);
    type.method("Play", &Animate::Play).method("Pause", &Animate::Pause);
}

void Animate::Play() {
    Reset();
    mActive = true;
    m_iePlayAni = startTask(PlayAnimation());
}

engine::Task Animate::PlayAnimation() {
    if (mFPS <= 0) co_return;
    for (;;) {
        if (!mActive) {
            DoOnAniPause();
            co_return;
        }
        DoPerFrame();
        // At 60 frames a second a rate of 2 waits 2 / 60, about 0.033 s, so the animation plays at
        // half speed.
        co_await engine::seconds(mSlowDownRate / float(mFPS));
    }
}

void Animate::SetAniEndCallBack(EndCallBack aniEndCallBack) {
    m_AniEndCallBack = std::make_shared<AniEndCallBack>();
    m_AniEndCallBack->SetCallBack(std::move(aniEndCallBack));
}

void Animate::AniCallBack() {
    if (m_AniEndCallBack) m_AniEndCallBack->CallBack(this);
}

}  // namespace UIAnimate
