/*
 * Steps reels frame by frame in a bare world and compares their states, speeds, positions and
 * symbols with exact numbers. Each test builds its reels through one helper, starts them directly
 * or through their set, and moves time on by counting world steps. Callbacks append words to a
 * shared log, so a test can check which events came, how often and in what order. The expected
 * figures depend on the row height and picture count given at set-up, so changing either means
 * working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/ReelTypes.h"

using namespace engine;
using slot::CBarManager;
using slot::CBarUnit;
using S = CBarUnit::ESTATE;

namespace {

/// A set of reels of three rows, 100 high, whose cells show twelve numbered pictures.
class ClassicReel : public ::testing::Test {
protected:
    // The cell template names its components as text, so their types are registered before a test
    // builds one.
    static void SetUpTestSuite() {
        registerSceneTypes();
        registerGfxTypes();
        registerUiTypes();
        slot::registerReelTypes();
    }

    // Wires a set under an inactive root and activates it last, so that its components come alive
    // with their pictures, cell template and reels already in place. The fixture keeps the
    // template in a member, and the log gets one "finish" for each time the set reports its end.
    CBarManager& makeSet(int reels) {
        cell = std::make_shared<Template>(Document::parse(R"({"kind": "template", "name": "Cell", "root": {"name":
            "Cell", "components": [{"type": "engine::Image"}, {"type": "slot::CSlotUnit"}]}})",
                                                          "test"),
                                          nullptr);
        Object& root = world.createObject("Reels");
        root.setActive(false);
        auto& set = root.addComponent<CBarManager>();
        // A symbol number is an index into this list, so the results used in the tests stay within
        // 0 to 11.
        for (int i = 0; i < 12; ++i) {
            auto s = std::make_shared<gfx::Sprite>();
            s->name = "s" + std::to_string(i);
            s->rect = {0, 0, 100, 100};
            set.m_arySprite.emplace_back(AssetName{}, s);
        }
        for (int k = 0; k < reels; ++k) {
            Object& o = world.createObject("Reel" + std::to_string(k), &root);
            auto& reel = o.addComponent<CBarUnit>();
            reel.m_templatesSlotUnit.set({}, cell);
            reel.m_iHeight = 100;
            reel.m_iWidth = 100;
            set.m_listBarUnit.emplace_back(&reel);
        }
        set.m_funFinish.add([this] { log.push_back("finish"); });
        root.setActive(true);
        return set;
    }
    /// The symbols shown from the top row down.
    static std::vector<int> rows(const CBarUnit& reel) {
        // Position 0 is the top row. The reel also has a cell at position 3, below the rows
        // counted here.
        std::vector<int> shown;
        for (int p = 0; p < reel.m_iUnitConut; ++p) shown.push_back(reel.getIndex(p)->getIconIndex());
        return shown;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }

    World world;
    std::shared_ptr<Template> cell;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ClassicReel, ASpinWindsUpRunsLandsOnItsResultAndBouncesFrameByFrame) {
    CBarManager& set = makeSet(1);
    CBarUnit& reel = *set.m_listBarUnit[0].get();
    reel.m_funOnStop.add([this] { log.push_back("stop"); });
    reel.m_funOnTouchGround.add([this] { log.push_back("ground"); });
    const std::vector<int> result{4, 7, 11};
    reel.setRun(&result);

    // A frame is credited to the state the reel was in before the step, so a change made during a
    // step counts from the next frame on.
    std::vector<std::pair<S, int>> spans;  // State and frames spent in it.
    std::vector<float> bounce, runSpeeds;
    // The empty check forces one step before isRun is asked, and the cap of 200 ends the loop if
    // the reel never does.
    for (int i = 0; i < 200 && (spans.empty() || reel.isRun()); ++i) {
        const S before = reel.state();
        frames(1);
        if (spans.empty() || spans.back().first != before) spans.push_back({before, 0});
        ++spans.back().second;
        // The frame that ends the run is left out, which is why 11 frames of SHOCK give 10 heads.
        if (before == S::SHOCK && reel.isRun()) bounce.push_back(reel.head());
        if (before == S::RUN && runSpeeds.size() < 9) runSpeeds.push_back(reel.speed());
    }
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0], std::make_pair(S::DELAY, 1));
    EXPECT_EQ(spans[1], std::make_pair(S::TURNBACK, 4));
    EXPECT_EQ(spans[2], std::make_pair(S::RUN, 75));
    EXPECT_EQ(spans[3].first, S::READYTOSTOP);
    EXPECT_LE(spans[3].second, 6) << "three rows of 100 at 50 a frame";
    EXPECT_EQ(spans[4].first, S::STOP);
    EXPECT_LE(spans[4].second, 2) << "at most one row running down";
    EXPECT_EQ(spans[5], std::make_pair(S::SHOCK, 11));
    // Each speed is 1.5 times the one before, starting from 1.5 squared. The ninth would be 57.67
    // and is held at the top speed of 50.
    const std::vector<float> speeds{2.25f,       3.375f,       5.0625f,    7.59375f, 11.390625f,
                                    17.0859375f, 25.62890625f, 38.443359f, 50};
    for (size_t i = 0; i < speeds.size(); ++i) EXPECT_NEAR(runSpeeds[i], speeds[i], 1e-3) << i;
    const std::vector<float> heads{-35, -17.07f, 0.50f, 8.85f, 8.39f, 3.84f, -0.36f, -2.24f, -2.00f, -0.86f};
    ASSERT_EQ(bounce.size(), heads.size());
    for (size_t i = 0; i < heads.size(); ++i) EXPECT_NEAR(bounce[i], heads[i], 0.01) << i;

    EXPECT_EQ(rows(reel), result);
    EXPECT_EQ(reel.head(), 0);
    // Covers the cell below the visible rows too: with the head at 0 the four cells rest at 0,
    // -100, -200 and -300.
    for (int p = 0; p <= 3; ++p) EXPECT_EQ(reel.getIndex(p)->transform().localPosition().y, -100.0f * p);
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "ground", "finish"}));
}

TEST_F(ClassicReel, ResetAssignIsBottomFirstAndAReelWithoutItsResultKeepsTurning) {
    CBarManager& set = makeSet(1);
    CBarUnit& reel = *set.m_listBarUnit[0].get();
    reel.ResetAssign({1, 2, 3});
    EXPECT_EQ(rows(reel), (std::vector<int>{3, 2, 1}));

    reel.setRun();
    // A reel with a result leaves RUN after 1 + 4 + 75 = 80 frames, so 120 would show a stop that
    // came by itself.
    frames(120);
    EXPECT_EQ(reel.state(), S::RUN) << "no result, no stop";
    reel.setStop();  // The game may still stop it by hand ...
    reel.setRun();   // ... and a start while it turns changes nothing but the delay.
    EXPECT_EQ(reel.state(), S::READYTOSTOP);
    // Takes effect in the call, with no frame needed in between.
    reel.setStrongStop();
    EXPECT_EQ(reel.state(), S::STOP);
    frames(20);
    EXPECT_FALSE(reel.isRun());

    // A random-target list that runs out starts the stop by itself.
    const std::vector<int> fillers{5, 6}, result{9, 9, 9};
    // The result is set before the start and the fillers after it. With two fillers the stop must
    // begin within 40 frames, about half the length of an ordinary spin.
    reel.setTarget(&result);
    reel.setRun();
    reel.setRanTarget(&fillers);
    for (int i = 0; i < 40 && reel.state() != S::READYTOSTOP; ++i) frames(1);
    EXPECT_EQ(reel.state(), S::READYTOSTOP);
    // Enough for the landing: at most 6 + 2 frames to stop, then 11 of bounce.
    frames(30);
    EXPECT_EQ(rows(reel), result);
}

TEST_F(ClassicReel, AStaggeredStartStartsEachReelItsDelayAfterTheOneBefore) {
    CBarManager& set = makeSet(5);
    // Three rows for each of five reels.
    const std::vector<int> targets(15, 1);
    set.play(0, &targets);
    std::vector<int> startedOn(5, -1);
    // Frames count from 1 and -1 means not started. The reels start three frames apart, so the
    // last one starts on frame 13, within the 15 watched.
    for (int f = 1; f <= 15; ++f) {
        frames(1);
        for (int k = 0; k < 5; ++k)
            if (startedOn[k] < 0 && set.m_listBarUnit[k]->isRun()) startedOn[k] = f;
    }
    EXPECT_EQ(startedOn, (std::vector<int>{1, 4, 7, 10, 13}));
    frames(200);
    EXPECT_EQ(log, (std::vector<std::string>{"finish"})) << "once, for all five";
    for (auto& reel : set.m_listBarUnit) EXPECT_EQ(rows(*reel.get()), (std::vector<int>{1, 1, 1}));
}
