/*
 * Checks a reel that shows its symbols by swapping pictures, a player of picture sequences and a
 * score that counts up. All three run in a world stepped by hand, and what they show is read back
 * as symbol numbers, picture names or amounts. Callbacks are recorded or counted, so that their
 * order, their frame and their absence can all be tested.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "slot/reels/ReelTypes.h"
#include "slot/reels/SlotBarUnit.h"
#include "slot/reels/SpriteAnim.h"

using namespace engine;
using slot::SlotBarUnit;

namespace {

// The name identifies the picture: each call makes a new sprite, so tests compare names and not
// pointers.
std::shared_ptr<gfx::Sprite> picture(int n) {
    auto s = std::make_shared<gfx::Sprite>();
    s->name = "p" + std::to_string(n);
    s->rect = {0, 0, 100, 100};
    return s;
}

class SpriteReels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerSceneTypes();
        registerGfxTypes();
        registerUiTypes();
        registerAnimTypes();
        slot::registerReelTypes();
    }
    Image& image(const std::string& name, Object* parent = nullptr) {
        Object& o = world.createObject(name, parent);
        o.transform().setRect(true);
        o.transform().setSizeDelta({100, 100});
        return o.addComponent<Image>();
    }
    /// A reel of three 100-high icons whose symbols 0 to 5 are the pictures p0 to p5.
    struct Reel : SlotBarUnit {
        // A symbol's number is its place in m_SprIconGroup, and icons go in from the top row down.
        void wire(std::vector<Image*> icons) {
            for (Image* i : icons) Icons.emplace_back(i);
            for (int n = 0; n < 6; ++n) m_SprIconGroup.emplace_back(AssetName{}, picture(n));
        }
    };
    // The icons and pictures are wired while the object is inactive. The kind count of 6 is set
    // after activation and matches the six pictures.
    Reel& reel() {
        Object& o = world.createObject("Reel");
        o.setActive(false);
        auto& r = o.addComponent<Reel>();
        r.wire({&image("I0", &o), &image("I1", &o), &image("I2", &o)});
        o.setActive(true);
        r.setIconKindCount(0, 6);
        return r;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    World world;
};

}  // namespace

TEST_F(SpriteReels, ALandingIsStaggeredForTwoSymbolsAndCentredForOne) {
    // Done before reel() adds the component, here because no other test uses this type.
    engine::registerType<Reel>("Test::Reel");
    Reel& r = reel();
    std::vector<std::string> calls;
    r.setUnitIndex(2);
    r.setCanStopCallBack([&](int n) { calls.push_back("full speed " + std::to_string(n)); });
    r.setTouchGroundCallBack([&](int n) { calls.push_back("ground " + std::to_string(n)); });
    r.setAniEndCallBack([&](int n) { calls.push_back("rest " + std::to_string(n)); });

    r.run();
    // The result arrives after the start, while the reel is already on its way.
    r.setEndIconsSpriteIndex({4, 1});
    // Waits for the callbacks as well as for IDLE, so the loop does not depend on which of them
    // comes first.
    for (int i = 0; i < 200 && (r.state() != SlotBarUnit::BarType::IDLE || calls.size() < 3); ++i) frames(1);
    EXPECT_TRUE(r.staggered());
    EXPECT_EQ(r.shown()[0], 4);
    EXPECT_EQ(r.shown()[1], 1);
    EXPECT_NEAR(r.head(), -50, 1) << "half a pitch low: the two straddle the centre line";
    EXPECT_EQ(calls, (std::vector<std::string>{"full speed 2", "ground 2", "rest 2"}));

    // Emptied so that a call made during the second run would show.
    calls.clear();
    r.setUnitIndex(-1);
    r.run();
    // A single symbol lands in the middle row, and the head returns to 0 instead of half a pitch,
    // 50, below it.
    r.setEndIconsSpriteIndex({3});
    frames(200);
    EXPECT_FALSE(r.staggered());
    EXPECT_EQ(r.shown()[1], 3) << "on the centre line";
    EXPECT_NE(r.shown()[0], 3);
    EXPECT_NE(r.shown()[2], 3);
    EXPECT_NEAR(r.head(), 0, 1);
    EXPECT_TRUE(calls.empty()) << "reel number -1 raises nothing";
}

TEST_F(SpriteReels, APlayOnceShowsEachPictureThenTheFirstAndCallsBackAFrameLater) {
    auto& anim = world.createObject("Anim").addComponent<slot::SpriteAnim>();
    Image& img = image("Img");
    const slot::SpriteList three{picture(0), picture(1), picture(2)};
    int done = 0;
    anim.PlayOnce(&img, three, 1, false, true, [&] { ++done; });
    // Read before any frame has passed: the call itself puts up the first picture. Frames 1 and 2
    // bring p1 and p2, frame 3 returns to p0 and frame 4 calls back.
    std::vector<std::string> seen{img.sprite()->name};
    for (int i = 0; i < 3; ++i) {
        frames(1);
        seen.push_back(img.sprite()->name);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"p0", "p1", "p2", "p0"}));
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(anim.playing(&img));

    anim.Play(&img, three, 1, false);
    // The image already has a loop, so this play is dropped and its callback never comes: done
    // stays at 1 after ten frames, far more than one picture needs.
    anim.PlayOnce(&img, {picture(5)}, 1, false, false, [&] { ++done; });
    frames(10);
    EXPECT_TRUE(anim.playing(&img)) << "the loop goes on; the second play was not added";
    EXPECT_EQ(done, 1);
}

TEST_F(SpriteReels, AScoreCountsUpInStepsOfAThirtiethAndClipsTheLastStep) {
    Object& o = world.createObject("Score");
    auto& score = o.addComponent<slot::ResultAnimation>();
    score.Play(20000, 30000);
    // 10000 / 30 is 333.3, and the step is 334. After 29 steps the score is 29686, and the
    // thirtieth would reach 30020, so it is cut to 30000.
    EXPECT_EQ(score.step(), 334);
    score.RunWashScore();
    // Takes the first step itself, without a frame, so the count below starts at 1.
    int steps = 1;
    while (score.shownScore() < 30000 && steps < 100) {
        frames(1);
        ++steps;
    }
    EXPECT_EQ(score.shownScore(), 30000);
    EXPECT_GE(steps, 29);
    EXPECT_LE(steps, 31);

    score.Play(30000, 100);
    score.RunWashScore();
    EXPECT_EQ(score.shownScore(), 100) << "a lower target is reached on the first step";
}
