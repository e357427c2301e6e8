// Game 023's reel machine: five reels of four cells that stop on the spin's board once its stop time has passed,
// and a run that waits for its own result however long the server takes, also when the last run's reels stopped on
// time before their random strips ran out. A small machine made from a template, without pictures. And the turn to
// the free games, which turns the backdrop and goes on without a video that can play.
#include <gtest/gtest.h>

#include "assets/AssetsTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"
#include "games/023/Game023Types.h"
#include "games/023/Machine.h"
#include "games/023/View.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/Machine.h"

using namespace GameService023;

namespace {

class Machine023 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        engine::registerVideoTypes();
        assets::registerAssetsTypes();
        slot::registerReelTypes();
        registerGame023Types();
    }
    CBarMachine& machine() {
        using testkit::Node;
        Node reels("Reels");
        std::vector<std::string> paths;
        for (int k = 0; k < kReels; ++k) {
            reels.child(Node("Reel" + std::to_string(k))
                            .with("slot::CBarUnit", {{"m_pSlotUnit", "Templates/ReelCell"},
                                                     {"m_iUnitConut", kRows},
                                                     {"m_iWidth", 154},
                                                     {"m_iHeight", 114},
                                                     {"m_bStopbyTime", true},
                                                     {"m_fStopTime", 1.5}}));
            paths.push_back("Reels/Reel" + std::to_string(k));
        }
        reels.with("GameService023::CBarMachine", {{"m_listBarUnit", testkit::texts(paths)},
                                                   {"m_pPlayUnit", "Templates/PlayUnit"},
                                                   {"m_fDelay", 0.1},
                                                   {"m_fStopTime", 1.5}});
        engine::Object& root = testkit::build(
            world,
            Node("Machine").children(
                {Node("Templates")
                     .inactive()
                     .children({Node("ReelCell").size(150, 110).with("engine::Image").with("slot::CSlotUnit"),
                                Node("PlayUnit")
                                    .size(154, 114)
                                    .with("engine::Image")
                                    .with("GameService023::PlayUnit")
                                    .children({Node("Effect").size(168, 128).with("engine::Image")})}),
                 Node("Bg"), std::move(reels)}),
            false);
        CBarMachine& bars = *root.findChild("Reels")->getComponent<CBarMachine>();
        bars.Init();
        bars.m_Finish.add(base::Callback<>([this] { ++finished; }));
        return bars;
    }
    /// Frames of the fixed 30 a second.
    void seconds(float s) {
        for (int i = 0; i < int(s * 30); ++i) world.step(false);
    }
    engine::World world;
    int finished = 0;
};

Board numbered() {
    Board b{};
    for (int i = 0; i < kCells; ++i) b[size_t(i)] = (i * 5 + i / 4) % 7;
    return b;
}

}  // namespace

TEST_F(Machine023, ARunStopsOnItsBoardOnlyOnceItsResultHasCome) {
    CBarMachine& bars = machine();
    const Board board = numbered();
    for (int spin = 0; spin < 3; ++spin) {
        bars.StartRun();
        // A slow server: the run goes on without a result, whatever strips the last run left unused.
        seconds(6);
        EXPECT_EQ(finished, spin) << "spin " << spin << " stopped before its result";
        bars.SetResult(board);
        seconds(4);
        ASSERT_EQ(finished, spin + 1) << "spin " << spin << " stops on its result";
        for (int i = 0; i < kCells; ++i) {
            const PlayUnit* unit = bars.cell(i);
            ASSERT_NE(unit, nullptr);
            EXPECT_TRUE(unit->object().activeSelf()) << "the still cells show the board";
        }
    }
    // With the result at once, the reels keep their stop time.
    bars.StartRun();
    bars.SetResult(board);
    seconds(1.2f);
    EXPECT_EQ(finished, 3) << "no stop before 1.5 s";
    seconds(3);
    EXPECT_EQ(finished, 4);
}

TEST_F(Machine023, WithoutAVideoThatPlaysTheTurnStillTurnsTheBackdropAndTheFreeGamesStart) {
    using testkit::Node;
    const engine::Value backdrop = engine::Value::parseJson(R"({"layers": [{"default": "Normal",
        "states": [{"name": "Normal"}, {"name": "ToFree"}, {"name": "ToFree_2"}]}]})");
    struct Case {
        bool videoPlayer;  // a player without any video downloaded, or none at all
        bool effect;
        const char* state;
    };
    for (const Case c : {Case{true, true, "ToFree"}, Case{true, false, "ToFree_2"}, Case{false, true, "ToFree"}}) {
        Node turn("Turn");
        turn.with("engine::Animator", {{"m_ControllerData", backdrop}});
        testkit::Fields fields{{"m_FreeAni", "Turn"}, {"m_bEffect", c.effect}};
        if (c.videoPlayer) {
            turn.child(
                Node("Video").with("engine::RawImage").with("Video_Play::VideoPlay", {{"m_RawImage", "Turn/Video"}}));
            fields.push_back({"m_VideoPlay", "Turn/Video"});
        }
        turn.with("GameService023::FreeGameAni", fields);
        engine::Object& root = testkit::build(world, Node("Machine").child(std::move(turn)));
        auto& ani = *root.findChild("Turn")->getComponent<FreeGameAni>();
        if (c.videoPlayer) ani.InitVideoUrl({});
        world.step(false);
        int started = 0;
        ani.TurnToFreeGame([&] { ++started; });
        seconds(0.5f);
        EXPECT_EQ(started, 1) << c.state;
        EXPECT_EQ(ani.getComponent<engine::Animator>()->currentStateName(), c.state);
        world.destroy(root);
    }
}
