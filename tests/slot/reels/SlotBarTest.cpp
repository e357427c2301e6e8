// The shared reel run: what games tune by data (acceleration, margins, a longer landing) and the order in which a
// reel lands its result and touches down.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "slot/reels/ReelTypes.h"
#include "slot/reels/SlotBar.h"

namespace {

// Filled by position in the tests, so the order of the fields matters. The defaults give a reel
// that speeds up by a factor of 1.5 to 50, with no fixed step, margin, offset or delay.
struct Tuning {
    float speedUp = 1.5f, addSpeed = 0, margin = 0, startPos = 0, maxSpeed = 50;
    int delayStop = 0;
};

/// A reel of three rows whose numbers the test sets, recording each landing frame.
class TestReel : public slot::SlotBar {
public:
    static void describe(engine::Type<TestReel>& type) { type.base<slot::SlotBar>(); }
    void tune(const Tuning& t) {
        m_fSpeedUp = t.speedUp;
        m_fAddSpeed = t.addSpeed;
        m_fMargin = t.margin;
        m_fStartPos = t.startPos;
        m_fMaxSpeed = t.maxSpeed;
        m_iDelayStopCount = t.delayStop;
    }
    std::vector<float> speeds;  // Each running frame's speed.
    // touchDownFrame stays -1 until the reel has touched down.
    int touchDowns = 0, idles = 0, frame = 0, touchDownFrame = -1;

protected:
    void Update() override {
        // Counted before the base class runs, so a touch-down raised inside its update records the
        // number of the current frame.
        ++frame;
        slot::SlotBar::Update();
        // Read after the update, so speeds[0] belongs to the first frame that ends in RUN and
        // already includes one acceleration.
        if (state() == ESlotState::RUN) speeds.push_back(currentSpeed());
    }
    void onTouchDown() override {
        ++touchDowns;
        touchDownFrame = frame;
    }
    void onIdle() override { ++idles; }
};

class SharedReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        slot::registerReelTypes();
        engine::registerType<TestReel>("test::TestReel");
    }
    // Each call makes its own inactive prototype cell, 150 high, and its own reel, so several
    // reels can run side by side in one world. The reel is activated after its prototype and
    // numbers are set.
    TestReel& reel(const Tuning& tuning) {
        engine::Object& cell = world.createObject("Cell");
        cell.transform().setRect(true);
        cell.transform().setSizeDelta({150, 150});
        cell.addComponent<engine::Image>();
        cell.addComponent<slot::SlotUnit>();
        cell.setActive(false);
        engine::Object& o = world.createObject("Reel");
        o.setActive(false);
        auto& bar = o.addComponent<TestReel>();
        bar.setCellPrototype(&cell);
        bar.tune(tuning);
        o.setActive(true);
        return bar;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    engine::World world;
};

}  // namespace

TEST_F(SharedReel, LandsItsResultTopRowFirstWhateverItsTuning) {
    // In turn: the defaults, a reel that speeds up by a fixed step with a margin and an offset,
    // and one with a delayed stop.
    const Tuning tunings[] = {{}, {1.0f, 5, 6, 10, 40, 0}, {1.5f, 0, 0, 0, 50, 3}};
    for (const Tuning& t : tunings) {
        TestReel& bar = reel(t);
        // The cells are counted after a first frame. There are four for three rows, one more than
        // the result fills.
        frames(1);
        ASSERT_EQ(bar.cellCount(), 4);
        bar.setResult({7, 8, 9});
        bar.setRun();
        // Long enough for each tuning to reach its top speed before the slowdown is asked for.
        frames(20);
        bar.setSlowdown();
        for (int i = 0; i < 300 && !bar.idle(); ++i) frames(1);
        ASSERT_TRUE(bar.idle());
        EXPECT_EQ(bar.cell(0)->symbol(), 7);
        EXPECT_EQ(bar.cell(1)->symbol(), 8);
        EXPECT_EQ(bar.cell(2)->symbol(), 9);
        EXPECT_EQ(bar.touchDowns, 1);
        EXPECT_EQ(bar.idles, 1);
        // Cells rest one height plus margin apart. With a height of 150, the second tuning gives a
        // pitch of 156 and rests at 4, -152, -308 and -464.
        const float pitch = bar.unitHeight() + t.margin;
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(bar.cell(i)->transform().localPosition().y, t.startPos - t.margin - i * pitch)
                << "cell " << i << " at rest";
    }
}

TEST_F(SharedReel, AcceleratesByFactorOrByStepUpToItsTopSpeed) {
    TestReel& factor = reel({});
    TestReel& step = reel({1.0f, 5, 0, 0, 40, 0});
    frames(1);
    factor.setRun();
    step.setRun();
    // The factor reel needs ten running frames to reach 50, as 1.5 to the tenth is 57.67. The step
    // reel goes 6, 11, 16 and so on, and is held at 40 on its eighth.
    frames(12);
    EXPECT_FLOAT_EQ(factor.speeds[0], 1.5f);
    EXPECT_FLOAT_EQ(factor.speeds[1], 2.25f);
    EXPECT_FLOAT_EQ(factor.speeds.back(), 50);
    EXPECT_FLOAT_EQ(step.speeds[0], 6);
    EXPECT_FLOAT_EQ(step.speeds[1], 11);
    EXPECT_FLOAT_EQ(step.speeds.back(), 40);
}

// Both reels live in one world and are created before its first step, so their frame counters
// agree and the touch-down frames can be subtracted.
TEST_F(SharedReel, ADelayedStopRunsOnForItsExtraWraps) {
    TestReel& plain = reel({});
    TestReel& delayed = reel({1.5f, 0, 0, 0, 50, 3});
    frames(1);
    for (TestReel* bar : {&plain, &delayed}) {
        bar->setResult({1, 2, 3});
        bar->setRun();
    }
    // Both reels are at the same top speed by now, which leaves the delay as the difference
    // between them.
    frames(20);
    plain.setSlowdown();
    delayed.setSlowdown();
    for (int i = 0; i < 300 && !(plain.idle() && delayed.idle()); ++i) frames(1);
    // Two more rows at 50 a frame over cells 150 high: six frames later.
    EXPECT_EQ(delayed.touchDownFrame - plain.touchDownFrame, 6);
}
