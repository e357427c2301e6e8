/*
 * Drives tweens through a world that advances by a fixed period, so each test can state the exact
 * value after a given number of frames. A tween reads and writes a plain float, or a transform or
 * sprite, through a getter and setter, while callbacks count themselves or append to a list whose
 * order is then compared. Tweens belong to an owner object and advance in World::step(), but the
 * counts and kills by id or target are free functions that name no world. Tests that need one very
 * long frame build a second world of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "testkit/LogCapture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
namespace tween = engine::tween;

/// A world on quarter-second frames, so that tween times fall on whole frames.
class TweenTest : public ::testing::Test {
protected:
    // A quarter is exact in binary, so frame times add up without rounding error. The constructor
    // uses up the first frame, and run(n) then advances exactly n * 0.25 s.
    explicit TweenTest(double period = 0.25) : world(engine::WorldOptions{.framePeriod = period}) {
        world.step();  // The first frame takes no time.
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    // The linear ease makes x proportional to time: from 0 to 10 in 1 s, each frame adds 2.5.
    Tween linearValue(float end, float seconds) {
        return tween::to(holder, [this] { return x; }, [this](float v) { x = v; }, end, seconds).setEase(Ease::Linear);
    }

    // Members are built in this order and destroyed in reverse: the log capture spans the whole
    // life of the world, and holder needs a world that already exists.
    testkit::LogCapture log;
    engine::World world;
    engine::Object& holder = world.createObject("Holder");
    float x = 0;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    int completes = 0;
    // No ease is set here. Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, hence 7.5 where a linear
    // run would show 5.
    tween::to(holder, [this] { return x; }, [this](float v) { x = v; }, 10.0f, 1.0f).onComplete([&] { ++completes; });
    run(2);
    EXPECT_FLOAT_EQ(x, 7.5f);
    run(2);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(completes, 1);
    run(3);
    EXPECT_EQ(completes, 1);
    // The count covers the delayed calls and sequences of the whole program, so a tween left
    // behind by another test would show here too.
    EXPECT_EQ(tween::activeCount(), 0u);  // Killed at its end.
}

TEST_F(TweenTest, TypedValuesRoundIntegersAndTravelVectors) {
    int coins = 0;
    int64_t big = 0;
    glm::vec4 colour(1, 1, 1, 0);
    tween::to(holder, [&] { return coins; }, [&](int v) { coins = v; }, 10, 1.0f).setEase(Ease::Linear);
    // A quarter of the way is 2,250,000,000, which no longer fits a signed 32-bit integer, so a
    // narrowing step on the way would show.
    tween::to(
        holder, [&] { return big; }, [&](int64_t v) { big = v; }, int64_t(9'000'000'000), 1.0f)
        .setEase(Ease::Linear);
    // A fade moves the alpha alone; red, green and blue come back as the getter gave them.
    tween::fade(holder, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, 1.0f, 1.0f).setEase(Ease::Linear);
    run(1);
    EXPECT_EQ(coins, 3);  // 2.5 rounds away from zero.
    EXPECT_EQ(big, 2'250'000'000);
    EXPECT_EQ(colour, glm::vec4(1, 1, 1, 0.25f));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        std::vector<float> values;  // After each frame of 0.25 s, two passes of 1 s.
    };
    // The fourth value is the end of the first pass, 10, not the start of the next one. The ninth
    // frame lies past both passes and shows that the value then rests: at 10, at 0 for the yoyo
    // that came back, at 20 for the increment.
    const Case cases[] = {
        {LoopType::Restart, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 10}},
        {LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}},
        {LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 20}},
    };
    for (const Case& c : cases) {
        // The previous case's tween has ended by its ninth frame, so x can be reset without two
        // tweens writing it.
        x = 0;
        int steps = 0;
        linearValue(10, 1).setLoops(2, c.type).onStepComplete([&] { ++steps; });
        for (size_t i = 0; i < c.values.size(); ++i) {
            run(1);
            EXPECT_FLOAT_EQ(x, c.values[i]) << "loop type " << int(c.type) << ", frame " << i + 1;
        }
        // One step for each pass, the last included.
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenTest, ForeverLoopsCountEveryPassInOneLongFrame) {
    // One frame of 2.6 s covers 2.6 / 0.5 = 5.2 passes, so five step callbacks are due in a single
    // step().
    engine::World slow(engine::WorldOptions{.framePeriod = 2.6});
    slow.step();
    engine::Object& owner = slow.createObject("Owner");
    int steps = 0;
    float y = 0;
    Tween t = tween::to(
                  owner, [&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.5f)
                  .setEase(Ease::Linear)
                  .setLoops(-1, LoopType::Yoyo)
                  .onStepComplete([&] { ++steps; });
    slow.step();
    EXPECT_EQ(steps, 5);
    // A fifth of a backward pass leaves 1 - 0.2 = 0.8.
    EXPECT_NEAR(y, 0.8f, 1e-5f);  // Sixth pass (backwards), 0.1 s in.
    // The total with loops has no finite value for an endless tween and is given as -1.
    EXPECT_EQ(t.duration(true), -1.0f);
    // An endless tween has no end at which to kill itself, and its setter writes to a local
    // variable of this test.
    t.kill();
}

TEST_F(TweenTest, SequenceRunsItemsInTimelineOrder) {
    float a = 0, b = 0, c = 0;
    // Capturing the reference parameter by reference binds to a, b or c itself, so the lambdas
    // stay valid after part() returns. The name is copied as a pointer to a string literal.
    auto part = [&](float& v, float seconds, const char* name) {
        return tween::to(
                   holder, [&v] { return v; }, [&v](float n) { v = n; }, 1.0f, seconds)
            .setEase(Ease::Linear)
            .onComplete([this, name] { calls.push_back(name); });
    };
    Sequence seq = tween::sequence(holder);
    // The timeline: "begin" at 0; a from 0 to 0.5; b joined to a's start, from 0 to 1; a pause to
    // 1.5; "cb" at 1.5; c from 1.5 to 2. The append after the join goes behind the longer b, not
    // behind a.
    seq.appendCallback([&] { calls.push_back("begin"); })
        .append(part(a, 0.5f, "a"))
        .join(part(b, 1.0f, "b"))
        .appendInterval(0.5f)
        .appendCallback([&] { calls.push_back("cb"); })
        .append(part(c, 0.5f, "c"));
    seq.onComplete([&] { calls.push_back("seq"); });
    EXPECT_FLOAT_EQ(seq.duration(), 2.0f);

    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 8; ++i) {
        run(1);
        // Taking the list and leaving an empty one gives each entry the calls of its own frame.
        // Entry i stands for time (i + 1) * 0.25 s, so "cb" at 1.5 s is entry 5.
        frames.push_back(std::exchange(calls, {}));
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(frames, (std::vector<V>{{"begin"}, {"a"}, {}, {"b"}, {}, {"cb"}, {}, {"c", "seq"}}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(TweenTest, OneLongFrameKeepsTheOrderOfANestedSequence) {
    // A pass lasts 1 s for out1 and 2 s for the inner sequence, so both passes, 6 s in all, fall
    // within one frame of 10 s.
    engine::World slow(engine::WorldOptions{.framePeriod = 10});
    slow.step();
    engine::Object& owner = slow.createObject("Owner");
    float v = 0;
    auto step = [&](float end, const char* name) {
        // The name is joined with the value at the moment of completion. This shows that each
        // tween has written its own end before its callback runs, even when later tweens of the
        // same frame go on to change v.
        return tween::to(
                   owner, [&] { return v; }, [&](float n) { v = n; }, end, 1.0f)
            .onComplete([this, name, &v] { calls.push_back(name + std::string("=") + std::to_string(int(v))); });
    };
    Sequence inner = tween::sequence(owner);
    inner.append(step(2, "in1")).appendCallback([&] { calls.push_back("inner cb"); }).append(step(3, "in2"));
    Sequence outer = tween::sequence(owner);
    // The inner sequence is driven by the outer one once appended: its calls appear once in each
    // pass. The prepended callback goes to time 0, ahead of out1.
    outer.append(step(1, "out1")).append(inner).prependCallback([&] { calls.push_back("first"); });
    outer.setLoops(2).onStepComplete([&] { calls.push_back("pass"); });
    slow.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "out1=1", "in1=2", "inner cb", "in2=3", "pass", "first",
                                               "out1=1", "in1=2", "inner cb", "in2=3", "pass"}));
}

TEST_F(TweenTest, KillByIdInsideItsOwnCallbackStopsEverything) {
    int updates = 0, completes = 0, kills = 0;
    // The setter runs before onUpdate, so the first frame writes 2.5, and the kill from inside the
    // callback then freezes x there. The kill callback still runs, the completion does not.
    linearValue(10, 1)
        .setId("spin")
        .onUpdate([&] {
            ++updates;
            EXPECT_EQ(tween::kill("spin"), 1);
        })
        .onComplete([&] { ++completes; })
        .onKill([&] { ++kills; });
    run(5);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(x, 2.5f);

    // Killing a sequence from one of its callbacks skips what follows on the same frame.
    Sequence seq = tween::sequence(holder);
    seq.setId("show");
    // Both callbacks lie at time 0 and are due in the same frame, so the kill has to stop a
    // timeline that is in the middle of its run.
    seq.appendCallback([&] {
           calls.push_back("one");
           tween::kill("show");
       })
        .appendCallback([&] { calls.push_back("two"); })
        .append(linearValue(20, 1));
    // Six frames are 1.5 s, longer than the appended tween needs; an x still at 2.5 means that it
    // did not start.
    run(6);
    EXPECT_EQ(calls, std::vector<std::string>{"one"});
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FALSE(seq.active());
}

TEST_F(TweenTest, RunsOnAnInactiveObjectAndDiesWithItsOwner) {
    engine::Object& panel = world.createObject("Panel");
    panel.setActive(false);
    // The panel is inactive, yet its tween moves it: 8 * 0.5 = 4 after two frames.
    tween::moveLocal(panel.transform(), {8, 0, 0}, 1.0f).setEase(Ease::Linear);
    run(2);
    EXPECT_FLOAT_EQ(panel.transform().localPosition().x, 4.0f);

    // This counter hides the fixture's list of the same name. It counts onKill as well, because
    // the death of an owner, unlike a call to kill, runs no callback at all.
    int calls = 0;
    Tween t = linearValue(100, 1).onComplete([&] { ++calls; }).onKill([&] { ++calls; });
    // Due after two frames, when its owner is already gone.
    tween::delayedCall(panel, 0.5f, [&] { ++calls; });
    world.destroy(panel);
    world.destroy(holder);
    run(6);
    EXPECT_EQ(calls, 0);  // Dropped with their owners: no callback of theirs runs.
    EXPECT_FALSE(t.active());
    EXPECT_EQ(tween::activeCount(), 0u);
    EXPECT_FLOAT_EQ(x, 25.0f);  // The frame of the destruction request still ran.
}

TEST_F(TweenTest, RotationBeyond360AndTheShortWay) {
    engine::Object& wheel = world.createObject("Wheel");
    // The full 720 degrees are travelled: 180 after one frame, 360 after two, 540 after three. The
    // angle at 360 may be read as 0 or as 360, and fmod accepts both.
    tween::rotateLocal(wheel.transform(), {0, 0, 720}, 1.0f, engine::RotateMode::Beyond360).setEase(Ease::Linear);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        run(1);
        seen.push_back(wheel.transform().localEulerAngles().z);
    }
    EXPECT_NEAR(seen[0], 180.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(seen[1], 360.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(seen[2], 180.0f, 1e-3f);

    engine::Object& needle = world.createObject("Needle");
    needle.transform().setLocalEulerAngles({0, 0, 350});
    // From 350 the short way to 30 is 40 degrees up through 360, so halfway stands at 370, which
    // is 10. The long way down would show 190.
    tween::rotateLocal(needle.transform(), {0, 0, 30}, 1.0f).setEase(Ease::Linear);
    run(2);
    EXPECT_NEAR(needle.transform().localEulerAngles().z, 10.0f, 1e-3f);  // Through 0, not through 180.
}

TEST_F(TweenTest, ControlsOfAKeptTween) {
    // Without auto-kill the tween outlives its end, and the handle can rewind and replay it until
    // kill() is called.
    Tween t = linearValue(10, 1).setAutoKill(false);
    run(4);
    EXPECT_TRUE(t.isComplete());
    EXPECT_TRUE(t.active());
    // Rewinding writes the start value at once, without waiting for a frame; complete() below does
    // the same with the end value.
    t.rewind();
    EXPECT_EQ(x, 0.0f);
    run(2);
    EXPECT_EQ(x, 0.0f);  // Rewound means paused.
    t.restart();
    run(1);
    EXPECT_FLOAT_EQ(x, 2.5f);
    t.togglePause();
    run(2);
    EXPECT_FLOAT_EQ(x, 2.5f);
    t.play();
    run(1);
    EXPECT_FLOAT_EQ(x, 5.0f);
    t.complete();
    EXPECT_EQ(x, 10.0f);
    t.kill();
    EXPECT_FALSE(t.active());
}

TEST_F(TweenTest, DelayRelativeFromAndKillWithCompletion) {
    x = 4;
    // The end is relative: 4 + 2 = 6. The delay takes two frames, and two more bring the tween
    // halfway, to 5.
    linearValue(2, 1).setRelative().setDelay(0.5f);
    run(2);
    EXPECT_EQ(x, 4.0f);
    run(2);
    EXPECT_FLOAT_EQ(x, 5.0f);

    float y = 3;
    // With from() the given value becomes the start and the current one the end, so y jumps to 9
    // and runs back to 3.
    tween::to(holder, [&] { return y; }, [&](float v) { y = v; }, 9.0f, 1.0f).from();
    EXPECT_EQ(y, 9.0f);  // The start is shown at once.
    run(4);
    EXPECT_EQ(y, 3.0f);

    int completes = 0;
    Tween t = linearValue(50, 1).setId("pay").onComplete([&] { ++completes; });
    // A null target matches nothing: the tween just started is still there for the kill by id.
    EXPECT_EQ(tween::killTarget(nullptr), 0);
    // Killing with completion writes the end value and runs onComplete, though no frame has passed
    // since the start.
    EXPECT_EQ(tween::kill("pay", true), 1);
    EXPECT_EQ(x, 50.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.active());
}

TEST_F(TweenTest, GameTimeStopsWithTheTimeScaleUnscaledDoesNot) {
    float unscaled = 0;
    bool called = false;
    linearValue(10, 1);
    tween::to(
        holder, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
        .setEase(Ease::Linear)
        .setUpdate(engine::TweenClock::Unscaled);
    // No clock is chosen for the delayed call, and it still fires while the time scale is 0.
    tween::delayedCall(holder, 0.5f, [&] { called = true; });
    world.clock().setTimeScale(0);
    run(2);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 5.0f);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, ShakeEndsWhereItStartedAndCallsBack) {
    // A fixed seed makes the shake, and so the distance measured below, the same on each run.
    tween::setRandomSeed(7);
    engine::Object& coin = world.createObject("Coin");
    coin.transform().setLocalPosition({5, 5, 0});
    bool done = false;
    float furthest = 0;
    tween::shakePosition(coin.transform(), 1.0f, {10, 10, 0}, 10)
        .onUpdate(
            [&] { furthest = std::max(furthest, glm::length(coin.transform().localPosition() - glm::vec3(5, 5, 0))); })
        .onComplete([&] { done = true; });
    run(4);
    EXPECT_TRUE(done);
    EXPECT_GT(furthest, 1.0f);
    // Each axis strays by at most 10, so the diagonal 10 * sqrt(2), about 14.1, bounds the
    // distance.
    EXPECT_LE(furthest, 10.0f * std::sqrt(2.0f));
    // Compared exactly: the end must restore the start position itself, not a sum of offsets that
    // nearly cancel.
    EXPECT_EQ(coin.transform().localPosition(), glm::vec3(5, 5, 0));

    tween::punchScale(coin.transform(), {0.5f, 0.5f, 0}, 0.5f);
    run(3);
    EXPECT_EQ(coin.transform().localScale(), glm::vec3(1));
}

TEST_F(TweenTest, SpriteColourShortcutsAndKillByTarget) {
    auto& glow = world.createObject("Glow").addComponent<engine::SpriteRenderer>();
    tween::fade(glow, 0.0f, 1.0f).setEase(Ease::Linear);
    // The delay keeps this tween from writing during the first two frames, where it would disturb
    // the alpha that the fade is bringing to 0.5.
    tween::color(glow, {0, 1, 1, 1}, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    run(2);
    EXPECT_FLOAT_EQ(glow.color().a, 0.5f);
    // The shortcuts register the sprite component as their target, and a tween still waiting out
    // its delay counts too.
    EXPECT_EQ(tween::killTarget(&glow), 2);
    run(4);
    EXPECT_EQ(glow.color(), glm::vec4(1, 1, 1, 0.5f));
}

TEST_F(TweenTest, AnExceptionInACallbackIsLoggedAndTheTweenGoesOn) {
    // The exception must not leave step(): it ends up in the log, and the value still reaches its
    // end.
    linearValue(10, 1).onStart([] { throw std::runtime_error("bad start"); });
    run(4);
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(log.contains("bad start"));
}

}  // namespace
