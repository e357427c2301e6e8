// Game 004's reel column: it lands its result top row first on whole cells whatever the moment it stops, never
// moves a cell's height in a frame, waits for both its minimum time and its result, takes the player's stop only
// once the result is in, and ends its cell effects' rounds exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/004/CShineIconFx.h"
#include "games/004/CSlotColumn.h"
#include "games/004/CSlotIcon.h"
#include "games/004/CSlotUnit.h"
#include "games/004/Game004Types.h"
#include "testkit/machine/Machine.h"
#include "ui/DialogTypes.h"

using namespace GameService004;

namespace {

constexpr float kPitch = 150;
constexpr float kSpeedUp = 0.4f;  // 12 frames
constexpr float kMinTime = 1.0f;  // 30 frames more

engine::Curve curve(std::initializer_list<engine::CurveKey> keys) {
    engine::Curve c;
    for (const auto& k : keys) c.addKey(k);
    return c;
}

// The machine's own curves: a wind-up, then up to the run's speed; a stop that overshoots a little.
const engine::Curve kSpeedUpCurve = curve({{0, 0, 0, -0.5f}, {0.25f, -0.05f, 0, 0}, {1, 1, 2.4f, 2.4f}});
const engine::Curve kOvershoot = curve({{0, 0, 2.4f, 2.4f}, {0.78f, 1.04f, 0, 0}, {1, 1, 0, 0}});
// A stop that only slows down: the fourth cell ends on the wrap line itself.
const engine::Curve kPlainStop = curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
const engine::Curve kBlink = curve({{0, 1, 0, 0}, {0.5f, 0.2f, 0, 0}, {1, 1, 0, 0}});

class Column004 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        ui::registerDialogTypes();
        registerGame004Types();
    }

    CSlotColumn& column(const engine::Curve& stop) {
        using testkit::Node;
        engine::Object& root = testkit::build(
            world, Node("Machine").children(
                       {Node("Protos").inactive().children(
                            {Node("Cell")
                                 .rect()
                                 .with("engine::Image")
                                 .with("GameService004::CSlotUnit", {{"m_imgIcon", "Protos/Cell"}}),
                             Node("Fx")
                                 .rect()
                                 .with("GameService004::CShineIconFx",
                                       {{"m_imgBonusFX", "Protos/Fx/Glow"}, {"m_IconAni", "Protos/Fx"}})
                                 .with("ui::CAniWithCallback")
                                 .child(Node("Glow").rect().with("engine::Image"))}),
                        Node("Icons").with("GameService004::CSlotIcon",
                                           {{"m_SlotIcon", testkit::texts(testkit::numbered("sym-", 12))}}),
                        Node("Effects"),
                        Node("Reel").rect().with("GameService004::CSlotColumn", {{"m_templateUnit", "Protos/Cell"},
                                                                                 {"m_templateIconFX", "Protos/Fx"}})}));
        icons = root.findChild("Icons")->getComponent<CSlotIcon>();
        engine::Object& effects = *root.findChild("Effects");
        auto& c = *root.findChild("Reel")->getComponent<CSlotColumn>();
        c.init(3, kPitch, icons, kSpeedUpCurve, stop, kBlink, &effects);
        c.setInitColumnIcon({5, 5, 5});
        return c;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // One frame, keeping the largest move of a cell (a wrap counted as the move it stands for).
    void step() {
        std::vector<float> before;
        for (const auto& cell : reel->cells()) before.push_back(cell->getPositionY());
        world.step(false);
        for (size_t i = 0; i < before.size(); ++i) {
            float d = std::abs(reel->cells()[i]->getPositionY() - before[i]);
            if (d > 2 * kPitch) d = std::abs(d - 4 * kPitch);
            maxMove = std::max(maxMove, d);
        }
    }
    std::shared_ptr<engine::gfx::Sprite> icon(int symbol) const { return icons->getIcon(symbol); }

    engine::World world;
    CSlotIcon* icons = nullptr;
    CSlotColumn* reel = nullptr;
    float maxMove = 0;
};

}  // namespace

TEST_F(Column004, LandsItsResultTopRowFirstOnWholeCellsWheneverItStops) {
    for (const engine::Curve* stop : {&kOvershoot, &kPlainStop}) {
        for (const int arrival : {3, 20, 37, 43, 47, 52, 58, 66}) {
            if (engine::Object* old = world.find("Machine")) world.destroyImmediate(*old);
            reel = &column(*stop);
            maxMove = 0;
            reel->spinSlotRow(kSpeedUp, kMinTime);
            frames(arrival);
            int stops = 0;
            reel->setSlotResult({9, 1, 11}, 0.4f, [&] { ++stops; });
            for (int i = 0; i < 200 && reel->spinning(); ++i) step();
            ASSERT_FALSE(reel->spinning()) << "arrival " << arrival;

            EXPECT_EQ(stops, 1);
            EXPECT_EQ(reel->rowCell(0)->getIcon(), icon(9)) << "arrival " << arrival;
            EXPECT_EQ(reel->rowCell(1)->getIcon(), icon(1)) << "arrival " << arrival;
            EXPECT_EQ(reel->rowCell(2)->getIcon(), icon(11)) << "arrival " << arrival;
            EXPECT_EQ(reel->rowCell(0)->getPositionY(), kPitch);
            EXPECT_EQ(reel->rowCell(1)->getPositionY(), 0);
            EXPECT_EQ(reel->rowCell(2)->getPositionY(), -kPitch);
            EXPECT_LT(maxMove, kPitch) << "a cell moves less than its height a frame";
        }
    }
}

TEST_F(Column004, StopsWhenBothTheMinimumTimeAndTheResultAreThere) {
    reel = &column(kOvershoot);
    // Early result: the column runs on at its speed until the minimum time is up (frame 42), then stops.
    reel->spinSlotRow(kSpeedUp, kMinTime);
    frames(5);
    reel->setSlotResult({1, 2, 3}, 0.4f, {});
    frames(35);
    EXPECT_TRUE(reel->constantSpeed()) << "still in its minimum time";
    frames(4);
    EXPECT_FALSE(reel->constantSpeed()) << "the stop has begun";
    frames(20);
    EXPECT_FALSE(reel->spinning());

    // Late result: it stops on arrival.
    reel->spinSlotRow(kSpeedUp, kMinTime);
    frames(70);
    EXPECT_TRUE(reel->constantSpeed());
    reel->setSlotResult({1, 2, 3}, 0.4f, {});
    frames(1);
    EXPECT_FALSE(reel->constantSpeed());
}

TEST_F(Column004, ThePlayersStopCountsOnlyOnceTheResultIsIn) {
    reel = &column(kOvershoot);
    reel->spinSlotRow(kSpeedUp, kMinTime);
    frames(16);
    reel->stopSpin();
    frames(2);
    EXPECT_TRUE(reel->constantSpeed()) << "no result yet: the stop only ends the minimum time";
    reel->setSlotResult({1, 2, 3}, 0.4f, {});
    frames(1);
    EXPECT_FALSE(reel->constantSpeed()) << "the result came after the stop: the column stops at once";

    reel->spinSlotRow(kSpeedUp, kMinTime);
    frames(16);
    reel->setSlotResult({4, 5, 6}, 0.4f, {});
    frames(2);
    EXPECT_TRUE(reel->constantSpeed());
    reel->stopSpin();
    EXPECT_FALSE(reel->constantSpeed()) << "stopped before its minimum time";
}

TEST_F(Column004, EffectRoundsEndOnceAndGiveTheirEffectsBack) {
    reel = &column(kOvershoot);
    ASSERT_EQ(reel->freeEffects(), 3) << "one effect per row";
    int ended = 0;
    reel->showRewardFX({false, false, false}, [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "a column without flagged rows is done at once";

    // Two blinking rows end after the blink (1.5 s); the bonus effect here has no clip and ends at once.
    reel->showRewardFX({true, false, true}, [&] { ++ended; });
    EXPECT_EQ(reel->freeEffects(), 1);
    int bonusEnded = 0;
    reel->showBonusFX({false, true, false}, [&] { ++bonusEnded; });
    EXPECT_EQ(bonusEnded, 1) << "the bonus round runs beside the winning round";
    frames(40);
    EXPECT_EQ(ended, 1);
    frames(10);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(reel->freeEffects(), 3);
    frames(60);
    EXPECT_EQ(ended, 2) << "each round ends once";

    reel->showRewardFX({true, true, true}, [&] { ++ended; });
    reel->resetIconFX();
    EXPECT_EQ(reel->freeEffects(), 3) << "a reset takes every effect back";
    frames(60);
    EXPECT_EQ(ended, 2) << "and drops the round";
}
