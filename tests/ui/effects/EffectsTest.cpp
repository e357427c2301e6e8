/*
 * Drives three effect components in a test world and checks them by position, object tree and pool
 * size. The bounce and the click sparks depend on time, so their tests step frames and look at the
 * state in between. The layer split is checked straight after init(), with no frames run. The
 * sparks and the split both copy an inactive object that serves as their pattern, so it must be
 * built before configure() or init() is called.
 */
#include "../common/WidgetWorld.h"
#include "engine/fx/FxTypes.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/Camera.h"
#include "ui/effects/CClickOnEffects.h"
#include "ui/effects/CEffectsSpecial.h"
#include "ui/effects/doBounce.h"

using namespace widgettest;

class Effects : public WidgetWorld {
protected:
    // Hides the base class's function of the same name, so the base set-up has to be called by
    // hand before the effect types are registered.
    static void SetUpTestSuite() {
        WidgetWorld::SetUpTestSuite();
        registerFxTypes();
    }
};

TEST_F(Effects, BounceFallsToItsTargetBouncesTwiceAndCallsBack) {
    Object& reel = world.createObject("Reel");
    reel.transform().setLocalPosition({0, 50, 0});
    auto& bounce = reel.addComponent<Bounce::doBounce>();
    int done = 0;
    // The distance is relative: from y = 50, -132 leads to -82.
    bounce.DoBounce(&reel.transform(), -132, 0.2f, [&] { ++done; }, true, 1);
    float lowest = 50, highestAfter = -1000;
    std::vector<Bounce::doBounce::ESTATE> states;
    // The limit of 120 frames makes a bounce that never ends fail on the done count instead of
    // hanging the test.
    for (int i = 0; i < 120 && done == 0; ++i) {
        frames(1);
        const float y = reel.transform().localPosition().y;
        lowest = std::min(lowest, y);
        // Heights during the fall are left out, since the start at 50 would otherwise pass for a
        // rise.
        if (bounce.state() != Bounce::doBounce::ESTATE::FALLDOWN) highestAfter = std::max(highestAfter, y);
        // Keeps changes only, so the list does not depend on how many frames a state lasts. The
        // frame that calls back is still recorded, which is how IDLE gets in.
        if (states.empty() || states.back() != bounce.state()) states.push_back(bounce.state());
    }
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(lowest, -82) << "132 below where it stood, never lower";
    EXPECT_GT(highestAfter, -82) << "it rose again";
    EXPECT_EQ(reel.transform().localPosition().y, -82);
    using S = Bounce::doBounce::ESTATE;
    EXPECT_EQ(states, (std::vector<S>{S::FALLDOWN, S::BOUNCE_1, S::BOUNCE_2, S::FINISH, S::IDLE}));
}

TEST_F(Effects, ClickSparksCoolDownAndComeFromAPool) {
    Object& cam = world.createObject("Main Camera");
    cam.addComponent<Camera>();
    cam.transform().setPosition({0, 0, -10});
    Object& spark = world.createObject("Spark");
    spark.addComponent<ParticleSystem>();
    spark.setActive(false);
    auto& sparks = world.createObject("Sparks").addComponent<ui::CClickOnEffects>();
    sparks.configure(spark);
    frames(6);  // Past the cool-down it starts with.

    // The press takes one frame of its own, so tap(2) spans 3 frames and tap(5) spans 6, the 0.1 s
    // and 0.2 s named below.
    auto tap = [&](int framesAfter) {
        Input::pointerPressed({100, 100});
        frames(1);
        Input::pointerReleased({100, 100});
        frames(framesAfter);
    };
    tap(2);  // 0.1 s later the next touch is still cooling down.
    tap(5);
    EXPECT_EQ(sparks.poolSize(), 1u);
    tap(5);  // 0.2 s apart: a second spark.
    EXPECT_EQ(sparks.poolSize(), 2u);
    // Long enough for both sparks to pass 0.5 s, so the next tap finds a free one and the pool
    // stays at 2.
    frames(20);
    tap(1);
    EXPECT_EQ(sparks.poolSize(), 2u) << "a spark past 0.5 s is reused";
}

TEST_F(Effects, LayerSplitPutsEachLayerUnderOneHolder) {
    Object& effect = world.createObject("Effect");
    world.createObject("Glow", &effect);
    world.createObject("Sparks", &effect);
    effect.setActive(false);
    Object& holder = world.createObject("Holder");
    auto& special = holder.addComponent<ui::CEffectsSpecial>();
    special._goEffect(&effect);
    // Five positions give five copies of the effect, with valid indexes 0 to 4.
    special._v3ArrEffect({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
    special.init();
    // Three layers: the effect object itself, Glow and Sparks. Each gets a holder, and
    // part(position, layer) finds a piece by both indexes.
    ASSERT_EQ(holder.childCount(), 3u);
    EXPECT_EQ(holder.child(1)->name(), "CEffectsSpecial1");
    EXPECT_EQ(holder.child(1)->childCount(), 5u) << "every copy's glow under one holder";
    EXPECT_EQ(special.part(2, 2)->name(), "Sparks");
    EXPECT_EQ(special.part(2, 2)->parent(), holder.child(2));

    special.setActive(false, 7);
    EXPECT_TRUE(special.part(4, 1)->activeSelf()) << "a position past the table changes nothing";
    special.setActive(false, 4);
    EXPECT_FALSE(special.part(4, 1)->activeSelf());
    EXPECT_EQ(special.effectAt(9), nullptr);
}
