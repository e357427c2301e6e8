// Game 033's reel machine on three real reels: the stop button is armed only once all reels run at full speed and
// the result is known (a stop before the result leaves the reels running); a pre-report lengthens and speeds up the
// right reel only when the player has not stopped, and both come back; the respin turns the middle reel into the
// wild of its rate; a collected bull lights its meter cell, and a count past the meter lights the last cell (a free
// spin past the multipliers shows the last); the free spins turn the outer reels alone, the stop button comes back
// in the second of them, and each drops the coins lying on the floor. The view puts the big-win overlay under its
// parent at scale 1 and the origin; a respin that lands after the view has gone takes the sequence no further; a
// refused spin is reported under the machine's service number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/registry/CGameMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/033/Effects.h"
#include "games/033/Game033Types.h"
#include "games/033/GameServiceMain.h"
#include "games/033/Machine.h"
#include "games/033/View.h"
#include "slot/Hooks.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/Machine.h"

using namespace GameService033;
using testkit::Node;

namespace {

/// Records the effects the machine asks for.
struct Effects : IEffectMgr {
    void Init() override {}
    void PlayStandBy(bool on) override { log.push_back(on ? "standby on" : "standby off"); }
    void PlayStop(int reel) override { log.push_back("stop " + std::to_string(reel)); }
    // Only switching on is logged, so an entry "wild 2" means the frame was lit at some time, not
    // that it is still lit.
    void PlayWildFrame(int reel, bool on) override {
        if (on) log.push_back("wild " + std::to_string(reel));
    }
    void PlayFreeFrame(int reel, bool on) override {
        if (on) log.push_back("free " + std::to_string(reel));
    }
    void PlayWinFrame(bool, bool) override {}
    // The two ways of lighting the meter get different entries: "meter to 9" for all cells up to a
    // count, "meter cell 10" for one cell alone.
    void PlayFreeCountAni(int index, bool all) override {
        log.push_back((all ? "meter to " : "meter cell ") + std::to_string(index));
    }
    void CloseAllFreeCount() override {}
    // Calls back at once, so whatever waits for this animation goes on within the same call and
    // needs no frames.
    void PlayFreeGameAni(EndCallBack end) override { end(); }
    void PlayGonGon() override {}
    // Looks for the exact text anywhere in the log, whatever its order or number of times. Entries
    // stay until a test clears the log, so a check that something did not happen needs a clear
    // before the spin it is about.
    bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    std::vector<std::string> log;
};

// Builds reel i with its three icons and ten pictures. The paths start at the machine's root, so
// the node must stand under "Reels". `ticks` becomes the reel's AutoStopTick, and 90 is the top
// speed that the tests expect to find again after a speed-up. Both picture groups get the same
// names.
Node reelNode(int i, int ticks) {
    const std::string at = "Reels/R" + std::to_string(i);
    std::vector<std::string> pictures;
    for (int p = 0; p < 10; ++p) pictures.push_back("sym-" + std::to_string(p));
    return Node("R" + std::to_string(i))
        .rect()
        .with("slot::SlotBarUnit",
              {{"Icons", testkit::texts({at + "/I0", at + "/I1", at + "/I2"})},
               {"PropertyFormat", engine::Value::Record{{"MaxSpeed", 90}, {"AutoStopTick", ticks}}},
               {"m_SprIconGroup", testkit::texts(pictures)},
               {"m_SprTurboIconGroup", testkit::texts(pictures)}})
        .children({Node("I0").size(180, 170).with("engine::Image"), Node("I1").size(180, 170).with("engine::Image"),
                   Node("I2").size(180, 170).with("engine::Image")});
}

class Machine033 : public ::testing::Test {
protected:
    // The node trees name their components as text, such as "slot::SlotBarUnit", so the types are
    // registered once before the first test builds a tree.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        engine::registerAnimTypes();
        slot::registerReelTypes();
        registerGame033Types();
    }

    Machine033() {
        engine::Object& root = testkit::build(
            world, Node("Machine").children(
                       {Node("Templates")
                            .inactive()
                            .child(Node("Cell")
                                       .size(180, 170)
                                       .with("engine::Image")
                                       .with("GameService033::PlayUnit")
                                       .with("GameService033::AniUnit_88", {{"m_imgIcon", "Templates/Cell"}})),
                        Node("Sprites").with("GameService033::SpriteGroup"),
                        Node("Reels")
                            .with("GameService033::CBarMachine",
                                  {{"m_BarUnit", testkit::texts({"Reels/R0", "Reels/R1", "Reels/R2"})},
                                   {"m_tPlayUnit", testkit::texts({"Cells/A0", "Cells/A1", "Cells/A2"})},
                                   {"m_pPlayUnit", "Templates/Cell"}})
                            .children({reelNode(0, 15), reelNode(1, 30), reelNode(2, 45)}),
                        Node("Cells").children({Node("A0").rect(), Node("A1").rect(), Node("A2").rect()}),
                        Node("View").with("engine::Image")}));
        // The machine gets the recording effects before Init, and the counters are hooked on
        // before any spin starts. Both counters run on through the whole test and are not set back
        // between spins, so tests compare with 2 or with a value saved earlier.
        bars = root.findChild("Reels")->getComponent<CBarMachine>();
        bars->SetTool(nullptr, &effects);
        bars->Init();
        bars->m_CanStop.add([this] { ++canStop; });
        bars->m_funFinish.add([this] { ++finished; });
        view = root.findChild("View")->getComponent<engine::Image>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    /// Runs until the spin has finished (at most `limit` frames).
    void settle(int limit = 600) {
        // Compares with the count on entry, so it serves a second or third spin as well. Reaching
        // the limit is not a failure here: a test that depends on the end has to check `finished`
        // or the reels itself.
        const int before = finished;
        for (int i = 0; i < limit && finished == before; ++i) frames(1);
    }
    slot::SlotBarUnit& reel(int i) const { return *bars->reel(i); }

    engine::World world;
    CBarMachine* bars = nullptr;
    engine::Component* view = nullptr;  // stands for the view that holds the sequence
    Effects effects;
    int canStop = 0, finished = 0;
};

}  // namespace

TEST_F(Machine033, TheStopIsArmedOnlyOnceTheReelsRunAtFullSpeedAndTheResultIsKnown) {
    bars->StartRun();
    frames(40);  // every reel has long reached its top speed
    EXPECT_EQ(canStop, 0) << "no result yet";
    // This call has to leave no trace: the reels are checked as still running five frames later,
    // before the result is handed over.
    bars->StopAll();  // the panel's stop before the result: the reels run on
    frames(5);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(reel(i).IsRunning()) << "reel " << i;
    bars->SetResult({4, 4, 4}, false);
    // No frame passes between SetResult and this check, so with the reels already at full speed
    // the signal has to come from inside SetResult.
    EXPECT_EQ(canStop, 1);
    bars->StopAll();
    settle();
    EXPECT_EQ(finished, 1);
    // A cell value shows the picture one below it: 4 in the result stands as picture 3. Index 1 is
    // the position that carries the result.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(reel(i).shown()[1], 3) << "reel " << i << " on the result's bar";

    // A result that comes before full speed arms the stop when the reels get there.
    bars->StartRun();
    // No frame has run since the start, so the count stays at the 1 left by the first spin; the 40
    // frames below bring the reels to full speed and the count to 2.
    bars->SetResult({2, 5, 6}, false);
    EXPECT_EQ(canStop, 1);
    frames(40);
    EXPECT_EQ(canStop, 2);
    settle();
}

TEST_F(Machine033, APreReportLengthensAndSpeedsUpTheRightReelUnlessThePlayerStops) {
    bars->StartRun();
    bars->SetResult({2, 2, 5}, true);
    // The third reel is built with 45 ticks and the pre-report adds 55, which makes 100 as soon as
    // the result is set.
    EXPECT_EQ(reel(2).AutoStopTick(), 45 + 55);
    float fastest = 0;
    for (int i = 0; i < 600 && finished == 0; ++i) {
        frames(1);
        // The top speed is sampled on every frame because it is back at 90 when the spin has
        // finished; a single reading at the end would miss the peak of 90 + 170 = 260.
        fastest = std::max(fastest, reel(2).MaxSpeed());
    }
    EXPECT_EQ(fastest, 90 + 170);
    EXPECT_TRUE(effects.has("wild 2"));
    EXPECT_EQ(reel(2).AutoStopTick(), 45);
    EXPECT_EQ(reel(2).MaxSpeed(), 90);

    // Without this the "wild 2" of the first spin would still be in the log and the check that it
    // is absent would fail.
    effects.log.clear();
    bars->StartRun();
    bars->SetResult({2, 2, 5}, true);
    frames(20);
    bars->StopAll();
    fastest = 0;
    // `finished` still holds 1 from the first spin, so the loop runs while it is 1 and ends when
    // this spin makes it 2.
    for (int i = 0; i < 600 && finished == 1; ++i) {
        frames(1);
        fastest = std::max(fastest, reel(2).MaxSpeed());
    }
    EXPECT_EQ(fastest, 90) << "stopped by the player: no speed-up";
    EXPECT_FALSE(effects.has("wild 2"));
    // The stop must also undo the longer run that the pre-report set, or the next spin would start
    // with 100 ticks in place of 45.
    EXPECT_EQ(reel(2).AutoStopTick(), 45);
}

TEST_F(Machine033, ACollectedBullLightsItsCellAndAFullMeterStartsAgainFromEmpty) {
    bars->InitFreeBarCount(9);
    EXPECT_TRUE(effects.has("meter to 9"));
    // The meter stands at 9, so a count of 10 is a rise: the landing spin, with its 7 on the
    // middle reel, lights cell 10 alone.
    bars->setNowBullCount(10);
    bars->StartRun();
    bars->SetResult({4, 7, 4}, false);
    settle();
    EXPECT_TRUE(effects.has("meter cell 10"));
    // After a full meter the count is taken as 0: the next bull collects again.
    bars->setNowBullCount(1);
    // 1 is below the last count of 10, yet it counts as a rise because a full meter is taken as 0.
    // The same 1 given again is compared with 1 and is no rise.
    EXPECT_TRUE(bars->bullCollected());
    bars->setNowBullCount(1);
    EXPECT_FALSE(bars->bullCollected()) << "the count did not go up";
}

TEST_F(Machine033, TheMeterLightsItsLastCellForACountPastIt) {
    // This test uses the real EffectMgr on ten cells of its own, in place of the fixture's
    // recorder, since the lighting itself is under test.
    engine::Object& root = testkit::build(
        world,
        Node("Fx")
            .with("GameService033::EffectMgr", {{"m_objAry_Energy", testkit::texts(testkit::numbered("E", 10))}})
            .children({Node("E0").inactive(), Node("E1").inactive(), Node("E2").inactive(), Node("E3").inactive(),
                       Node("E4").inactive(), Node("E5").inactive(), Node("E6").inactive(), Node("E7").inactive(),
                       Node("E8").inactive(), Node("E9").inactive()}));
    auto* fx = root.getComponent<EffectMgr>();
    // Writes the meter as ten digits, E0 leftmost, with 1 for an active cell.
    const auto lit = [&] {
        std::string out;
        for (int i = 0; i < 10; ++i) out += root.findChild("E" + std::to_string(i))->activeSelf() ? '1' : '0';
        return out;
    };
    // Counts start at one while the cells start at E0: a count of 0 lights none, and 3 without
    // `all` lights E2 only.
    fx->PlayFreeCountAni(0, true);
    EXPECT_EQ(lit(), "0000000000");
    fx->PlayFreeCountAni(3, false);
    EXPECT_EQ(lit(), "0010000000");
    // 12 is held to the tenth cell, E9. E2 stays lit from the call before, since lighting a single
    // cell does not put out the others.
    fx->PlayFreeCountAni(12, false);
    EXPECT_EQ(lit(), "0010000001");
    fx->PlayFreeCountAni(10, true);
    EXPECT_EQ(lit(), "1111111111");
    fx->CloseAllFreeCount();
    EXPECT_EQ(lit(), "0000000000");
}

TEST_F(Machine033, AFreeSpinPastTheLastMultiplierShowsTheLast) {
    engine::Object& root = testkit::build(
        world, Node("Pictures")
                   .with("GameService033::SpriteGroup", {{"m_SprWild", testkit::texts({"x1", "x2", "x3", "x4"})}}));
    const auto* group = root.getComponent<SpriteGroup>();
    EXPECT_EQ(group->getSprWild(0)->name, "x1");
    EXPECT_EQ(group->getSprWild(3)->name, "x4");
    // The index is held to the four pictures, 0 to 3, at both ends: 7 gives the last and -1 the
    // first.
    EXPECT_EQ(group->getSprWild(7)->name, "x4");
    EXPECT_EQ(group->getSprWild(-1)->name, "x1");
}

TEST_F(Machine033, ARespinTurnsTheMiddleReelIntoTheWildOfItsRate) {
    // Rates 5, 7 and 10 have wild pictures of their own, 7, 8 and 9, while rate 1 gives picture 0.
    // The same machine runs all four in turn, so each respin starts from the picture the one
    // before left.
    for (const auto& [rate, picture] : std::vector<std::pair<int, int>>{{5, 7}, {7, 8}, {10, 9}, {1, 0}}) {
        int over = 0;
        bars->Respin(rate, [&] { ++over; });
        for (int i = 0; i < 600 && over == 0; ++i) frames(1);
        ASSERT_EQ(over, 1) << "rate " << rate;
        EXPECT_EQ(reel(1).shown()[1], picture) << "rate " << rate;
        EXPECT_TRUE(effects.has("wild 1"));
    }
}

TEST_F(Machine033, ARespinThatLandsAfterItsViewHasGoneEndsNothing) {
    VAniMgr sequence;
    sequence.Initial(*view, bars, &effects);
    auto wins = std::make_shared<AllWinData>();
    wins->m_ResultData.m_iListAryIconData = {Board{}, Board{}};
    // The first of the two boards asks for a respin at rate 5; the second gives the sequence
    // something to go on to if it were not cut off.
    wins->m_WinData.m_listSingleWinData = {{.m_iRate = 5, .m_bRespin = true}, {}};
    int over = 0;
    sequence.PlayAni(wins, [&] { ++over; });
    frames(5);
    // After five frames the respin is still under way. Only the view goes: the reels hang on
    // another node and keep turning.
    world.destroy(*view);
    frames(600);
    // This check gives the next one its meaning: the respin did land, so `over` staying 0 cannot
    // come from a reel that is still running.
    EXPECT_EQ(reel(1).shown()[1], 7) << "the respin landed on the wild of rate 5";
    EXPECT_EQ(over, 0) << "and the sequence of the view that has gone went no further";
}

TEST_F(Machine033, FreeSpinsTurnTheOuterReelsAndTheStopComesBackInTheSecond) {
    bars->StartRun();
    // The middle reel first lands on 5, picture 4, so the bull's picture 6 seen later has to come
    // from the free spin.
    bars->SetResult({4, 5, 6}, false);
    settle();
    const int armed = canStop;
    int dropped = 0;
    // The callback is kept under a name so that the same one can be removed below. The hooks
    // outlast this test, and a callback left there would write to a counter that no longer exists.
    const base::Callback<> drop([&] { ++dropped; });
    slot::hooks().showLyingGameCoinOut.add(drop);
    for (int spin = 1; spin <= 3; ++spin) {
        int over = 0;
        bars->FreeSpin({4, 7, 4}, [&] { ++over; });
        // Checked before any frame runs, so the coins have to go when the free spin starts, not
        // when it lands.
        EXPECT_EQ(dropped, spin) << "the coins of the boards before leave the floor";
        EXPECT_FALSE(reel(1).IsRunning());
        for (int i = 0; i < 600 && over == 0; ++i) frames(1);
        ASSERT_EQ(over, 1) << "free spin " << spin;
        EXPECT_EQ(reel(0).shown()[1], 3);
        EXPECT_EQ(reel(1).shown()[1], 6) << "the bull stands on the middle reel";
        EXPECT_EQ(reel(2).MaxSpeed(), 90);
        EXPECT_EQ(reel(2).AutoStopTick(), 45);
        // Only the outer reels add to the shared count, which arms the stop at three: the first
        // free spin brings it to 2, and the first outer reel to reach full speed in the second
        // makes it 3. The third spin checks nothing about the stop.
        if (spin == 1) EXPECT_EQ(canStop, armed) << "two reels reach full speed: the shared count is at two";
        if (spin == 2) EXPECT_EQ(canStop, armed + 1) << "it reaches three in the second free spin";
    }
    slot::hooks().showLyingGameCoinOut.remove(drop);
    EXPECT_TRUE(effects.has("free 0"));
    EXPECT_TRUE(effects.has("free 2"));
}

TEST_F(Machine033, TheBigWinOverlayStandsUnderTheViewsParentAtScaleOneAndTheOrigin) {
    engine::Object& stage =
        testkit::build(world, Node("Stage").children({Node("View").with("GameService033::GameServiceView"),
                                                      Node("Far").child(Node("BigWin"))}));
    engine::Object& overlay = *stage.findChild("Far/BigWin");
    // The overlay starts nested under another node, at twice its size and off the origin, so none
    // of the three checks could pass if SetBigWin left it as it was.
    overlay.transform().setLocalScale({2, 2, 2});
    overlay.transform().setLocalPosition({40, -30, 0});
    stage.findChild("View")->getComponent<GameServiceView>()->SetBigWin(&overlay);
    EXPECT_EQ(overlay.parent(), &stage);
    EXPECT_EQ(overlay.transform().localScale(), glm::vec3(1, 1, 1));
    EXPECT_EQ(overlay.transform().localPosition(), glm::vec3(0, 0, 0));
}

TEST_F(Machine033, ARefusedSpinIsReportedUnderTheMachinesServiceNumber) {
    auto& tables = core::CGameMgr::_instacne()._gameDataMgr();
    // One row for each machine the loop visits, 33 and 88. The service number expected in the
    // trace is 25000 plus the machine's number, so 88 gives 25088.
    tables.storeTable("readGameMachine.ver", "33\t33\t1,1,1,1\tA\n88\t88\t1,1,1,1\tB");
    for (const auto& [machine, trace] : {std::pair{33, "gameService25033\\GameData\\ParseMission"},
                                         std::pair{88, "gameService25088\\GameData\\ParseMission"}}) {
        // The hook names the current machine before its entry is created. The number is copied
        // into the callback, which therefore does not depend on the loop's variables.
        core::hooks().currentGameNo.connect([machine = machine] { return machine; });
        auto& entry = world.createObject("Entry").addComponent<GameServiceMain>();
        EXPECT_EQ(entry.refusalTrace(), trace);
        // The entry is destroyed and a frame run before the next pass, so that the second machine
        // does not start beside the first one's entry.
        world.destroy(entry.object());
        world.step(false);
    }
    // The hooks are shared by the whole process: without this reset, later tests would still be
    // told that machine 88 is the current one.
    core::hooks() = {};
}
