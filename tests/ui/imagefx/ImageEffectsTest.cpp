/*
 * Checks the link opener and the frame-driven image effects without a screen or a browser. The
 * link test swaps the platform launcher for one that records its arguments. The effect tests add
 * one component to a bare world, step it a counted number of frames and read the component's
 * public state. Most counts depend on the fixed frame step, which fits 1/30 s here, and on the
 * first frame adding no time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Material.h"
#include "engine/platform/System.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "testkit/LogCapture.h"
#include "ui/imagefx/ImageEffects.h"
#include "ui/imagefx/OpenLink.h"
#include "ui/sound/SoundTypes.h"

namespace {

class ImageEffects : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        ui::registerSoundTypes();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    engine::AssetRef<engine::gfx::Material> material() {
        // Each call makes a new material, so values one effect writes can't show up in another
        // test.
        return {{"test", "fx"}, engine::gfx::Material::create("Sprites/Default")};
    }
    engine::World world;
};

TEST(OpenLink, OpensWebAddressesOnlyAndNeverThroughAShell) {
    std::vector<std::vector<std::string>> started;
    engine::platform::setLauncher([&started](const std::vector<std::string>& arguments) {
        started.push_back(arguments);
        return true;
    });
    testkit::LogCapture log;
    EXPECT_TRUE(ui::OpenLink::openURL("https://example.com/fans?page=1"));
    EXPECT_TRUE(ui::OpenLink::openURL("http://example.com/feedback"));
    // The third address has an accepted scheme and is still refused, so the check must cover the
    // whole string and not just its prefix.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a.com/x; rm -rf ~",
                                "intent://open#Intent;end", "", "ftp://example.com/a"}) {
        EXPECT_FALSE(ui::OpenLink::openURL(refused)) << refused;
    }
    // The recorder holds a reference to the local `started`, so it must be removed before the test
    // returns.
    engine::platform::setLauncher({});
    ASSERT_EQ(started.size(), 2u);
    // The address is one separate argument, which no shell splits or expands.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.com/fans?page=1"}));
}

TEST_F(ImageEffects, DissolveClampsItsAmountAndKeepsTheWholeRectangleWithoutAnImage) {
    auto& dissolve = world.createObject("Bare").addComponent<ui::Dissolove>();
    frames(1);
    struct Case {
        float set, stored;
    };
    for (Case c : {Case{1.5f, 1.0f}, Case{-1.0f, 0.0f}, Case{0.4f, 0.4f}}) {
        dissolve._Dissolove(c.set);
        EXPECT_FLOAT_EQ(dissolve._Dissolove(), c.stored) << c.set;
    }
    EXPECT_EQ(dissolve.m_Result, glm::vec4(0, 0, 1, 1));
}

TEST_F(ImageEffects, MosaicStepsItsCellsAndWaitsLongerAfterEachStep) {
    auto& idle = world.createObject("Idle").addComponent<ui::MosaicScript>();
    auto& mosaic = world.createObject("Mosaic").addComponent<ui::MosaicScript>();
    mosaic.m_material = material();
    frames(2);  // the first frame's time is 0; the second passes 0.03 s
    EXPECT_EQ(mosaic.current, 3);
    EXPECT_FLOAT_EQ(mosaic.m_material->getFloat("_MosaicSize"), 3.0f);
    // The step took 0.3 s off a clock at about 0.033, leaving -0.267. Eight frames bring it back
    // to about 0 and the ninth to 0.033, past the 0.03 limit again.
    frames(8);
    EXPECT_EQ(mosaic.current, 3) << "0.3 s went back on the clock";
    frames(1);
    EXPECT_EQ(mosaic.current, 5);
    mosaic.current = 59;
    // The next step comes on the ninth of these frames: 59 + 2 = 61 is over 60, so the value
    // returns to 1.
    frames(10);
    EXPECT_EQ(mosaic.current, 1) << "past 60 it starts again";
    EXPECT_EQ(idle.current, 1);
    EXPECT_EQ(idle.m_time, 0.0f) << "without a material the clock does not run";
}

TEST_F(ImageEffects, ShineRunsFromHalfToOneAndRestarts) {
    auto& shine = world.createObject("Shine").addComponent<ui::TestImage01>();
    shine.m_material = material();
    frames(1);
    EXPECT_NEAR(shine.current, 0.51f, 1e-5);
    frames(49);
    EXPECT_NEAR(shine.current, 1.0f, 1e-4) << "a sum of about 1 stays";
    // The value gains 0.01 a frame whatever the time. Rounding decides which frame restarts it, so
    // the tolerance accepts both 0.50 and 0.51.
    frames(2);
    EXPECT_NEAR(shine.current, 0.5f, 0.011f);
}

TEST_F(ImageEffects, TheSnapshotIsTriedOnceASecondAfterStarting) {
    auto& snap = world.createObject("Snap").addComponent<ui::ImageProcess>();
    // Thirty frames make only 29/30 s because the first adds nothing; two more make 31/30 s and
    // pass the second.
    frames(30);
    EXPECT_FALSE(snap.captured());
    frames(2);
    EXPECT_TRUE(snap.captured()) << "once, even with no material or texture to take it with";
    ASSERT_NE(snap.screenTexture(), nullptr);
    EXPECT_EQ(snap.screenTexture()->size(), glm::ivec2(1024, 1024));
}

}  // namespace
