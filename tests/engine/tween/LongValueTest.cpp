// The 64-bit value tween: exact whole units where a float would round, reuse after completion with a new start, end
// and duration, and an endless yoyo that pauses and goes on.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/LongValue.h"

namespace {

using engine::tween::LongValue;

struct LongValueTest : ::testing::Test {
    LongValueTest() : world(engine::WorldOptions{.framePeriod = 0.25}) { world.step(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    engine::World world;
    engine::Object& owner = world.createObject("Owner");
    int64_t shown = 0;
};

TEST_F(LongValueTest, RunsInWholeUnitsAndIsReusedWithNewEndsAndDuration) {
    constexpr int64_t kBig = 281'474'976'710'000;  // beyond a float's whole numbers
    LongValue run(owner, kBig, kBig + 400, 1, [this](int64_t v) { shown = v; });
    frames(2);
    EXPECT_EQ(shown, kBig + 200) << "halfway";
    frames(3);
    EXPECT_EQ(shown, kBig + 400);
    EXPECT_FALSE(run.playing());

    run.setStart(shown);
    run.setEnd(kBig);
    run.setDuration(2);
    run.restart();
    frames(4);
    EXPECT_EQ(shown, kBig + 200) << "a quarter of the new two seconds per frame";
    frames(5);
    EXPECT_EQ(shown, kBig);
}

TEST_F(LongValueTest, AnEndlessYoyoGoesBackAndForthAndHoldsWhilePaused) {
    LongValue run(owner, 0, 100, 1, [this](int64_t v) { shown = v; });
    run.setLoops(-1, engine::LoopType::Yoyo);
    run.restart();
    frames(4);
    EXPECT_EQ(shown, 100);
    frames(2);
    EXPECT_EQ(shown, 50) << "on its way back";
    run.pause();
    frames(3);
    EXPECT_EQ(shown, 50);
    run.play();
    frames(2);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(run.playing());
    run.kill();
    frames(2);
    EXPECT_EQ(shown, 0);
}

}  // namespace
