// Game 023's wheel bonus on a small template without pictures or clips: each byte a round of centre number × wheel
// number × bet, the wheel at rest on its number's angle after each punch, automatic play once no punch comes, and
// the faults mended: no bytes end the bonus at once with nothing won, and the numbers 8 and 9, which have no
// segment, score as they stand and rest where 0 does.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/023/Bonus.h"
#include "games/023/Game023Types.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/Machine.h"

using namespace GameService023;

namespace {

class Bonus023 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        slot::registerReelTypes();
        registerGame023Types();
    }
    BonusController& bonus() {
        using testkit::Node;
        engine::Object& root =
            testkit::build(world,
                           Node("Game66_Bonus")
                               .with("GameService023::BonusController", {{"m_BonusView", ""}})
                               .with("GameService023::BonusView_66", {{"m_BonusAniMgr", ""}})
                               .with("GameService023::BonusAniMgr", {{"m_WheelAni", "Wheel"}})
                               .children({Node("Wheel").with("GameService023::WheelAni", {{"m_fRotationTime", 3}})}),
                           false);
        wheel = root.findChild("Wheel")->getComponent<WheelAni>();
        return *root.getComponent<BonusController>();
    }
    void start(BonusController& b, std::vector<uint8_t> bytes) {
        b.Initial(bytes, 100, [this](int32_t money) { win = money; }, nullptr);
    }
    /// Frames of the fixed 30 a second, noting the wheel's angle each time it comes to rest.
    void seconds(float s) {
        for (int i = 0; i < int(s * 30); ++i) {
            const float before = angle();
            world.step(false);
            const float now = angle();
            if (now == before && moving) rests.push_back(now);
            moving = now != before;
        }
    }
    float angle() const { return wheel ? wheel->currentAngle() : 0; }

    engine::World world;
    WheelAni* wheel = nullptr;
    std::optional<int32_t> win;
    std::vector<float> rests;
    bool moving = false;
};

bool near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

}  // namespace

TEST_F(Bonus023, EachRoundPaysItsTwoNumbersTimesTheBetAndTheWheelRestsOnItsNumber) {
    BonusController& b = bonus();
    // 23: centre 2, wheel 3; 45: centre 4, wheel 5; 10: the last, wheel 0, which shows the total.
    start(b, {23, 45, 10});
    EXPECT_TRUE(b.object().activeSelf());
    seconds(5.9f);
    EXPECT_TRUE(rests.empty()) << "no punch before automatic play";
    seconds(60);
    ASSERT_TRUE(win.has_value()) << "automatic play ended the bonus";
    EXPECT_EQ(*win, 2600);
    EXPECT_EQ(BonusData::Instance().iWinMoney(), 2600);
    ASSERT_EQ(rests.size(), 3u);
    EXPECT_TRUE(near(rests[0], 205)) << rests[0];
    EXPECT_TRUE(near(rests[1], 295)) << rests[1];
    EXPECT_TRUE(near(rests[2], 70)) << rests[2];
    EXPECT_FALSE(b.object().activeSelf()) << "the bonus hides when it ends";
}

TEST_F(Bonus023, WithoutBytesTheBonusEndsAtOnceWithNothingWon) {
    BonusController& b = bonus();
    start(b, {});
    ASSERT_TRUE(win.has_value());
    EXPECT_EQ(*win, 0);
    EXPECT_FALSE(b.object().activeSelf());
}

TEST_F(Bonus023, WheelNumbersWithoutASegmentScoreAndRestWhereZeroDoes) {
    BonusController& b = bonus();
    // 68: centre 6, wheel 8; 19: centre 1, wheel 9; 30: the last.
    start(b, {68, 19, 30});
    seconds(70);
    ASSERT_TRUE(win.has_value());
    EXPECT_EQ(*win, 6 * 8 * 100 + 1 * 9 * 100);
    ASSERT_EQ(rests.size(), 3u);
    for (const float rest : rests) EXPECT_TRUE(near(rest, 70)) << rest;
}

TEST_F(Bonus023, AWheelNumberOfOneRestsOnEitherOfItsSegments) {
    for (int tries = 0; tries < 4; ++tries) {
        rests.clear();
        win.reset();
        BonusController& b = bonus();
        start(b, {11, 10});
        seconds(40);
        ASSERT_TRUE(win.has_value());
        EXPECT_EQ(*win, 100);
        ASSERT_FALSE(rests.empty());
        EXPECT_TRUE(near(rests[0], 160) || near(rests[0], 340)) << rests[0];
    }
}
