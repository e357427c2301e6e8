// Game 029's reel: it lands its result on the rows' home heights wherever the wheel stands when the stop begins (a
// cell resting on the bottom line included), takes a stop time in proportion to its travel, waits for both its
// minimum time and its result, and shows no wild on an edge reel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/029/CSlotIcon.h"
#include "games/029/CSlotRow.h"
#include "games/029/CSlotUnit.h"
#include "games/029/Game029Types.h"
#include "games/029/rules/Symbols.h"
#include "testkit/machine/Machine.h"

using namespace GameService029;

namespace {

// Height of one cell in the size given to init, and so the step between rows: the three rows rest
// at 150, 0 and −150.
constexpr float kCell = 150;

engine::Curve curve(std::initializer_list<engine::CurveKey> keys) {
    engine::Curve c;
    for (const auto& k : keys) c.addKey(k);
    return c;
}

// The speed-up ends with slope 2, the slope at which the stop curve begins before it flattens to
// 0.
const engine::Curve kSpeedUp = curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
const engine::Curve kStop = curve({{0, 0, 2, 2}, {1, 1, 0, 0}});

class Reel029 : public ::testing::Test {
protected:
    // The nodes built in reel() name their components by string, so the types behind those names
    // are registered first.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        registerGame029Types();
    }

    // Builds a fresh machine whose three-row reel stands on icons 1, 2 and 3. The next call
    // destroys it, so neither the returned reference nor a cell taken from it may be kept across
    // calls.
    CSlotRow& reel(int index) {
        using testkit::Node;
        if (engine::Object* old = world.find("Machine")) world.destroyImmediate(*old);
        engine::Object& root = testkit::build(
            world, Node("Machine").children(
                       {Node("Protos").inactive().children(
                            {Node("Cell")
                                 .rect()
                                 .with("engine::Image")
                                 .with("GameService029::CSlotUnit", {{"m_imgIcon", "Protos/Cell"}}),
                             Node("Fx")
                                 .rect()
                                 .with("engine::Animator")
                                 .with("engine::Image")
                                 .with("GameService029::CIconFX45",
                                       {{"m_aniIconFX", "Protos/Fx"}, {"m_imgIcon", "Protos/Fx"}})}),
                        Node("Icons").with("GameService029::CSlotIcon",
                                           {{"m_SlotIcon", testkit::texts(testkit::numbered("sym-", 15))}}),
                        Node("Effects"),
                        Node("Reel").rect().with("GameService029::CSlotRow", {{"m_templateUnit", "Protos/Cell"},
                                                                              {"m_templateUnitFX", "Protos/Fx"}})}));
        icons = root.findChild("Icons")->getComponent<CSlotIcon>();
        auto& r = *root.findChild("Reel")->getComponent<CSlotRow>();
        r.setRowIndex(index);
        r.init(3, {160, kCell}, icons, kSpeedUp, kStop, root.findChild("Effects"), nullptr);
        r.setRowIcon({1, 2, 3});
        return r;
    }

    void frames(int n) {
        // One step is a thirtieth of a second, so 0.4 s of speed-up takes 12 frames.
        for (int i = 0; i < n; ++i) world.step(false);
    }

    engine::World world;
    CSlotIcon* icons = nullptr;
};

}  // namespace

TEST(StopTravel, RunsToTheNextWholeCellAndOneWheelMoreFromTheLowestCell) {
    // The cells stand 150 apart on a wheel of 600; the bottom line is −300.
    struct Case {
        std::vector<float> heights;
        float travel;
    };
    for (const Case& c :
         std::vector<Case>{{{300, 150, 0, -150}, -600},    // at rest on the home heights
                           {{200, 50, -100, -250}, -500},  // between cells
                           {{-300, -150, 0, 150}, -450},   // a cell resting on the bottom line: not a whole wheel more
                           {{-299.5f, -149.5f, 0.5f, 150.5f}, -450.5f}}) {
        // In each case the travel down is the lowest cell's distance to the bottom line plus three
        // cells: from −250 it is 50 + 450 = 500, from −300 it is 0 + 450.
        EXPECT_FLOAT_EQ(CSlotRow::stopTravel(c.heights, kCell, 4), c.travel);
    }
}

TEST_F(Reel029, LandsItsResultOnTheHomeHeightsWheneverItStops) {
    // Frame 1 falls in the speed-up, 14 and 30 in the minimum time that ends near frame 42, and
    // the rest after it, when the result itself starts the stop.
    for (const int arrival : {1, 14, 30, 47, 61, 75, 90}) {
        CSlotRow& r = reel(2);
        r.spinSlotRow(0.4f, 1.0f);
        frames(arrival);
        int stops = 0;
        r.setSlotResult({9, 12, 0}, 0.4f, [&](int) { ++stops; }, 0);
        // The cap turns a reel that never reports its stop into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 200 && stops == 0; ++i) frames(1);
        ASSERT_EQ(stops, 1) << "arrival " << arrival;
        EXPECT_EQ(r.stopCell(0)->icon(), icons->getIcon(9)) << "arrival " << arrival;
        EXPECT_EQ(r.stopCell(1)->icon(), icons->getIcon(12)) << "arrival " << arrival;
        EXPECT_EQ(r.stopCell(2)->icon(), icons->getIcon(0)) << "arrival " << arrival;
        // Compared exactly, not within a tolerance: a remainder left by the stop curve would shift
        // the cells on every later spin.
        EXPECT_EQ(r.stopCell(0)->getPositionY(), kCell);
        EXPECT_EQ(r.stopCell(1)->getPositionY(), 0);
        EXPECT_EQ(r.stopCell(2)->getPositionY(), -kCell);
        EXPECT_LE(r.stopDuration(), 0.4f) << "a travel under a wheel takes under the stop time";
        // The shortest travel is 450 of the wheel's 600, three quarters, so the shortest stop
        // takes 0.3 s.
        EXPECT_GE(r.stopDuration(), 0.4f * 0.75f);
    }
}

TEST_F(Reel029, WaitsForTheMinimumTimeAndTheResultAndItsExtension) {
    CSlotRow& r = reel(2);
    r.spinSlotRow(0.4f, 1.0f);  // 12 frames of speed-up, then 30 at speed
    frames(3);
    r.setSlotResult({1, 2, 3}, 0.4f, {}, 0.8f);
    // The minimum time ends near frame 42 and the extension of 0.8 s adds 24 frames, so the stop
    // begins near frame 66. The checks fall at frames 43, 63 and 73; the last must come before the
    // shortest stop, 9 frames, could end.
    frames(40);
    EXPECT_TRUE(r.constantSpeed()) << "in its minimum time";
    frames(20);
    EXPECT_TRUE(r.constantSpeed()) << "held back by its extension";
    frames(10);
    EXPECT_TRUE(r.stopping());

    int stops = 0;
    r.setSlotResult({1, 2}, 0.4f, [&](int reel) { stops += reel == 2; }, 0);
    EXPECT_EQ(stops, 1) << "a column of the wrong length reports the reel stopped at once";
}

TEST_F(Reel029, AnEdgeReelNeverShowsAWildWhileItSpins) {
    CSlotRow& r = reel(0);
    r.spinSlotRow(0.4f, 3.0f);
    // The speed-up and minimum time last 102 frames and no result is set, so the reel is still
    // spinning in all 100 frames checked.
    for (int i = 0; i < 100; ++i) {
        frames(1);
        for (const auto& cell : r.cells())
            for (int wild = WILDx1; wild <= WILDx5; ++wild) ASSERT_NE(cell->icon(), icons->getIcon(wild));
    }
}
