/*
 * Steps tweens by hand with `UpdateTween`, where each call is one frame of 1/30 s, and checks on
 * which step values and callbacks arrive. Exact step counts matter, because they come from adding
 * single-precision times. The rest covers delays, refused settings, chained and joined tweens, and
 * timers that only call back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/tween/CAcTweenCore.h"
#include "ui/tween/CVirtualTween.h"

using namespace AcTween;

namespace {

struct TweenRun {
    int endStep = 0;  // The update that ran the end callback, from 1.
    std::vector<float> values;
};

// Plays the tween and counts updates from 1 until its end callback has run, or `limit` is reached,
// which leaves `endStep` at 0. The callbacks hold references to locals of this function, so the
// tween must not be updated after it returns.
TweenRun stepUntilEnd(CAcTweenCore& tween, bool fixLastValue, int limit = 100) {
    TweenRun run;
    int step = 0;
    tween.setUpdateCallBack([&](float v) { run.values.push_back(v); });
    tween.setAniEndCallBack([&] { run.endStep = step; });
    tween.playTween(fixLastValue);
    for (step = 1; step <= limit && run.endStep == 0; ++step) tween.UpdateTween(false);
    return run;
}

}  // namespace

TEST(AcTween, EndsOnTheStepThatSingleFloatTimesGive) {
    CAcTweenCore kept(10, 0, 1);
    const TweenRun withLast = stepUntilEnd(kept, true);
    EXPECT_EQ(withLast.endStep, 31) << "30 steps leave the time just above 1 s";
    EXPECT_EQ(withLast.values.back(), 10.0f) << "the exact end value";
    EXPECT_FALSE(kept.bIsActive());

    CAcTweenCore early(10, 0, 1);
    const TweenRun withoutLast = stepUntilEnd(early, false);
    EXPECT_EQ(withoutLast.endStep, 29);
    EXPECT_LT(withoutLast.values.back(), 10.0f);
    // One value for each step, the ending one included: without the fixed last value the tween
    // stops short of 10.
    EXPECT_EQ(withoutLast.values.size(), 29u);
}

TEST(AcTween, DelayRemainderIsCarriedIntoTheFirstStep) {
    CAcTweenCore tween(1, 0, 1);
    tween.setDelay(0.05f);  // Two steps of delay; the second leaves 0.05 - 1/30 in hand.
    std::vector<float> values;
    tween.setUpdateCallBack([&](float v) { values.push_back(v); });
    tween.playTween(true);
    tween.UpdateTween(false);
    tween.UpdateTween(false);
    EXPECT_TRUE(values.empty());
    tween.UpdateTween(false);
    ASSERT_EQ(values.size(), 1u);
    // The first value covers the 1/60 s left over from the delay plus a full step, 1/60 + 1/30 =
    // 0.05 of the way, so no time is lost between delay and movement.
    EXPECT_NEAR(values[0], (0.05f - 1.0f / 30) + 1.0f / 30, 1e-5f);
}

TEST(AcTween, RefusedSettingsAndZeroDurations) {
    CAcTweenCore tween(1, 0, 2);
    // A zero duration and a negative delay are ignored and the old values stay, while `addDelay`
    // below takes a negative amount unchecked.
    tween.setDurationTime(0).setDelay(-1);
    EXPECT_EQ(tween.duration(), 2);
    EXPECT_EQ(tween.delay(), 0);
    tween.addDelay(-0.5f);
    EXPECT_EQ(tween.delay(), -0.5f) << "added as given";

    CAcTweenCore none(1, 0, 0);
    none.playTween(true);
    EXPECT_FALSE(none.bIsActive());
}

TEST(AcTween, AppendedTweensChainAndStopTogether) {
    auto first = std::make_shared<CAcTweenCore>(1, 0, 0.1f);
    auto second = std::make_shared<CAcTweenCore>(1, 0, 0.1f);
    first->appendTween(second, false);
    first->playTween(true);
    int steps = 0;
    // The step limit keeps a tween that never ends from hanging the test.
    while (first->bIsActive() && steps < 20) {
        first->UpdateTween(false);
        ++steps;
    }
    EXPECT_TRUE(second->bIsActive()) << "started on the step the first ended";

    // The follower is still running from the first round, which is what gives the stop something
    // to pass on.
    first->playTween(true);
    first->stopTween();
    EXPECT_FALSE(second->bIsActive()) << "stopping the first stops a running follower";
}

TEST(AcTween, JoinedTweenWaitsBothDelays) {
    auto lead = std::make_shared<CAcTweenCore>(1, 0, 1);
    auto joined = std::make_shared<CAcTweenCore>(1, 0, 1);
    lead->setDelay(0.2f);
    joined->setDelay(0.5f);
    // The lead's delay is added to the joined tween's own at this call, 0.2 + 0.5 = 0.7, so both
    // delays are set before it.
    lead->joinTween(joined, false);
    EXPECT_FLOAT_EQ(joined->delay(), 0.7f);
    EXPECT_EQ(lead->joinTween(nullptr, false), nullptr);
    lead->playTween(false);
    EXPECT_TRUE(joined->bIsActive());
}

TEST(AcTween, DelayTimersCallBackAtOnceOrAfterTheDelay) {
    CVirtualTween timer;
    int calls = 0;
    // With no delay the callback runs inside the call itself, before any update.
    timer.delayToCallback(0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    timer.delayToCallback(0.1f, [&] { ++calls; });
    // More updates than the delay needs, so the count of 2 also shows that the timer fires once
    // and does not repeat.
    for (int i = 0; i < 5; ++i) timer.UpdateTween(false);
    EXPECT_EQ(calls, 2) << "on the first step after 0.1 s had passed";

    CVirtualTweenOf<int> typed;
    int got = 0;
    typed.delayToCallback(0, [&](int v) { got = v; }, 7);
    EXPECT_EQ(got, 7);
    typed.delayToCallback(0.05f, [&](int v) { got = v; }, 9);
    for (int i = 0; i < 4; ++i) typed.UpdateTween(false);
    EXPECT_EQ(got, 9);
}
