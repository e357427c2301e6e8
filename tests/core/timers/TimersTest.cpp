/*
 * Checks timers that advance with the frames of a world and timers that read a clock of real
 * seconds. The frame tests share a fixture whose world moves only when a test steps it, so elapsed
 * time is a count of frames: the first lasts no time, the later ones 1/30 s. The clock tests
 * install a time source of their own and move it by hand, so nothing waits for real time. The
 * stand-alone progress test passes frame times straight to its driver.
 */
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/timers/CCountdownSec.h"
#include "core/timers/CDelatTimeUpdate.h"
#include "core/timers/CTaskRunner.h"
#include "core/timers/CTimeLapse.h"
#include "core/timers/DelayTimer.h"
#include "core/timers/DelayTimerList.h"
#include "core/timers/RealTime.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {

class Timers : public ::testing::Test {
protected:
    void SetUp() override { core::registerCoreTypes(); }
    void steps(int count) {
        for (int i = 0; i < count; ++i) world.step();
    }
    engine::World world;  // stepped: 1/30 s a frame
};

TEST_F(Timers, OneDelayAtATime) {
    auto* timer = UTimer::DelayTimer::AddTimerComponent(world.createObject("Bonus"));
    ASSERT_NE(timer, nullptr);
    int first = 0, second = 0;
    EXPECT_TRUE(timer->DelayTimeToDo(0.1f, [&] { ++first; }));
    EXPECT_TRUE(timer->bTimerActive());
    EXPECT_FALSE(timer->DelayTimeToDo(0.01f, [&] { ++second; }));
    // Six frames from the start are 5/30 s, about 0.167 s, which is past 0.1. The refused call
    // must leave the running delay untouched, so first still fires.
    steps(6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(timer->bTimerActive());

    EXPECT_TRUE(timer->DelayTimeToDo(0.1f, [&] { ++second; }));
    timer->CancelDelay();
    // Accepted because CancelDelay frees the timer at once. The callback carries its argument: 10
    // added to the earlier 1 gives 11.
    EXPECT_TRUE(timer->DelayTimeToDo(0.05f, base::Callback<int>([&](int n) { first += n; }), 10));
    steps(6);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(first, 11);
}

TEST_F(Timers, ACallbackMayStartTheNextDelay) {
    auto* timer = UTimer::DelayTimer::AddTimerComponent(world.createObject("Chain"));
    int runs = 0;
    // The timer has to be free before it calls back. Were it still active, the nested start would
    // be refused and the chain would stop after one run. A 0.05 s delay takes two frames of 1/30
    // s, so twelve frames leave room for three links.
    std::function<void()> again = [&] {
        if (++runs < 3) EXPECT_TRUE(timer->DelayTimeToDo(0.05f, again));
    };
    timer->DelayTimeToDo(0.05f, again);
    steps(12);
    EXPECT_EQ(runs, 3);
}

TEST_F(Timers, ADelayDiesWithItsObjectAndDeactivationFreesTheTimer) {
    engine::Object& object = world.createObject("Doomed");
    auto* timer = UTimer::DelayTimer::AddTimerComponent(object);
    int runs = 0;
    timer->DelayTimeToDo(0.05f, [&] { ++runs; });
    // Deactivation drops the pending delay for good: switching the object on again does not resume
    // it. The final 0 covers both this delay and the one cut off by destroy().
    object.setActive(false);
    EXPECT_FALSE(timer->bTimerActive());
    object.setActive(true);
    EXPECT_TRUE(timer->DelayTimeToDo(0.05f, [&] { ++runs; }));
    world.destroy(object);
    steps(6);
    EXPECT_EQ(runs, 0);
}

TEST_F(Timers, DelayListFiresEachEntryOnceAndPauses) {
    world.step();  // the first frame lasts no time
    // Unlike the timer in the tests above, this one holds several pending entries at a time.
    auto& list = world.createObject("Reels").addComponent<UTimer_Test::DelayTimer>();
    std::vector<std::string> fired;
    list.DelayTimeToDo(0.05f, [&] { fired.push_back("a"); });
    list.DelayTimeToDo(0.05f, [&] {
        fired.push_back("b");
        list.DelayTimeToDo(0, [&] { fired.push_back("zero"); });  // ticked in the same pass: fires now
    });
    steps(2);  // 1/15 s accumulated, at or past 0.05: fires on the next tick
    EXPECT_TRUE(fired.empty());
    world.step();
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "zero"}));
    EXPECT_EQ(list.count(), 3u);
    world.step();
    EXPECT_EQ(list.count(), 0u);  // fired entries go on the next frame

    list.DelayTimeToDo(0.05f, [&] { fired.push_back("c"); });
    // An entry's time is compared before the frame is added to it, so 0 fires on the first tick
    // while c merely reaches 1/30 s.
    list.DelayTimeToDo(0, [&] { fired.push_back("d"); });
    world.step();  // d fires
    list.AllPause();
    steps(10);
    EXPECT_EQ(fired.back(), "d");
    EXPECT_EQ(list.count(), 1u);  // d went while paused
    list.CancelAllPause();
    world.step();  // c had 1/30 s and goes on from there
    EXPECT_EQ(fired.back(), "d");
    world.step();
    EXPECT_EQ(fired.back(), "c");
    list.DelayTimeToDo(0, [&] { fired.push_back("never"); });
    list.CancelDelay();
    steps(2);
    EXPECT_EQ(fired.back(), "c");
}

// Target for member callbacks. Its Lifetime ends with it, and the runner is expected to drop the
// callback of a destroyed Ticker instead of calling it.
struct Ticker {
    base::Lifetime life;
    int ticks = 0;
    const base::Lifetime& lifetime() const { return life; }
    void tick() { ++ticks; }
};

TEST_F(Timers, TaskRunnerSurvivesScenesAndHoldsEachCallbackOnce) {
    core::CTaskRunner& runner = core::CTaskRunner::getInstance();
    EXPECT_EQ(&core::CTaskRunner::getInstance(), &runner);
    EXPECT_EQ(&runner.object().transform().object(), world.find("CTaskRunner"));
    auto kept = std::make_unique<Ticker>(), dropped = std::make_unique<Ticker>();
    runner.addUpdateDelegate(base::Callback<>::member(kept.get(), &Ticker::tick));
    // Adding the same object and method again has no effect: kept ends on 3 ticks for three
    // frames, not 6.
    runner.addUpdateDelegate(base::Callback<>::member(kept.get(), &Ticker::tick));
    runner.addUpdateDelegate(base::Callback<>::member(dropped.get(), &Ticker::tick));
    world.step();
    dropped.reset();
    world.loadScene(engine::Document::parse(R"({"kind": "scene", "name": "next", "roots": []})", "next"));
    steps(2);
    EXPECT_EQ(kept->ticks, 3);
    EXPECT_EQ(runner.updateDelegateCount(), 1u);
    // A newly built callback removes the earlier one, because delegates match by object and
    // method.
    runner.removeUpdateDelegate(base::Callback<>::member(kept.get(), &Ticker::tick));
    world.step();
    EXPECT_EQ(kept->ticks, 3);
}

TEST(Progress, RisesToOneThenEndsOrLoops) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        std::vector<float> seen;
        int ends = 0;
        // The fourth argument, when true, ends the driver after one rise; when false it starts
        // over. The last one, when false, leaves the stepping to the caller.
        core::CDelatTimeUpdate driver(1.0f, [&](float p) { seen.push_back(p); }, [&] { ++ends; }, !loop, false);
        driver.runUpdate(0.25f);  // not started: nothing
        driver.startUpdate();
        for (int frame = 0; frame < 6; ++frame) driver.runUpdate(0.25f);
        if (loop) {
            // A run reports its progress before adding its own time, hence the leading 0. A single
            // pass reports 0.75 last and then signals the end callback, so a progress callback
            // cannot count on seeing 1.
            EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 0}));
            EXPECT_TRUE(driver._bRunStatus());
        } else {
            EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
            EXPECT_EQ(ends, 1);
            EXPECT_FALSE(driver._bRunStatus());
        }
    }
}

TEST_F(Timers, ProgressStepsItselfOnTheRunnerAndLeavesIt) {
    int ends = 0;
    auto driver = std::make_unique<core::CDelatTimeUpdate>(0.1f, nullptr, [&] { ++ends; }, true, true);
    driver->startUpdate();
    steps(6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(core::CTaskRunner::getInstance().updateDelegateCount(), 0u);
    driver->startUpdate();
    driver.reset();  // a driver that goes leaves the runner with it
    // Reading the count after a frame holds whether the delegate goes at once or on the runner's
    // next pass.
    steps(1);
    EXPECT_EQ(core::CTaskRunner::getInstance().updateDelegateCount(), 0u);
}

class RealClock : public ::testing::Test {
protected:
    void SetUp() override {
        core::RealTime::setSource([this] { return m_now; });
    }
    // The source captures the fixture, so it must not stay installed once the fixture is gone.
    void TearDown() override { core::RealTime::setSource({}); }
    float m_now = 50;
};

TEST_F(RealClock, CountdownInWholeSeconds) {
    core::CCountdownSec countdown;
    int sets = 0;
    countdown.AddEventMoidfyTime([&] { ++sets; });
    EXPECT_TRUE(countdown.isCountdownEnd());
    countdown._iCountdownSec(10);
    EXPECT_EQ(sets, 1);
    EXPECT_FALSE(countdown.isChangeTime());
    m_now += 0.99f;
    // A second counts once it has fully passed: 0.99 s leaves 10, 1.01 s leaves 9.
    EXPECT_EQ(countdown._iCountdownSec(), 10u);
    EXPECT_FALSE(countdown.isChangeTime());
    m_now += 0.02f;
    EXPECT_EQ(countdown._iCountdownSec(), 9u);
    EXPECT_TRUE(countdown.isChangeTime());
    // Asking clears the mark, so one change is reported once.
    EXPECT_FALSE(countdown.isChangeTime());
    m_now += 9;
    EXPECT_EQ(countdown._iCountdownSec(), 0u);
    EXPECT_TRUE(countdown.isCountdownEnd());
    m_now += 1000;
    EXPECT_EQ(countdown._iCountdownSec(), 0u);
}

TEST_F(RealClock, CountdownTexts) {
    const core::CCountdownSec countdown(90061);  // one day, one hour, one minute, one second
    EXPECT_EQ(countdown.getSecToStrHMS(), "01:01:01:01");
    // The first form splits off the days; the second lets the hours run past 24, so a day and an
    // hour read 25.
    EXPECT_EQ(countdown.getSecToStrHMS_2(), "25:01:01");
    const core::CCountdownSec short_(59);
    EXPECT_EQ(short_.getSecToStrHMS(), "00:00:00:59");
    EXPECT_EQ(short_.getSecToStrHMS_2(), "00:00:59");
}

TEST_F(RealClock, Stopwatch) {
    core::CTimeLapse lapse;
    EXPECT_TRUE(lapse.isTimeLapse(0));
    m_now += 2.5f;
    EXPECT_FLOAT_EQ(lapse.getTimeLapse(), 2.5f);
    // The limit is inclusive: exactly 2.5 s counts as passed.
    EXPECT_TRUE(lapse.isTimeLapse(2.5f));
    EXPECT_FALSE(lapse.isTimeLapse(2.6f));
    lapse.refeshStartTime();
    EXPECT_FALSE(lapse.isTimeLapse(0.1f));
}

}  // namespace
