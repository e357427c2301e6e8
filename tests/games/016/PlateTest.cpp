// Game 016's model and plate on screen: a result's plates are played out with the client's own win standing, a
// result that cannot be played to its end brings no records, and the plate plays a spin's steps to their end: a
// plain run, a plate on which every cell wins (the next plate takes all 36 cells), and a bonus doll that closes on
// the third step and raises the bonus before the spin goes on; a cell's four level dolls, their glow, opening and
// burst, the cell's jump, the wave and the drawing of a run; and the closing doll's fall, squash and report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DollNodes.h"
#include "base/ByteArray.h"
#include "base/protocol/GameMessages.h"
#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/fx/FxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/016/CGameService016Model.h"
#include "games/016/DollClose.h"
#include "games/016/DollPlate.h"
#include "games/016/DollUnit.h"
#include "games/016/Game016Types.h"
#include "games/016/LineShower.h"
#include "games/016/SpriteGroup.h"
#include "slot/SlotTypes.h"
#include "testkit/machine/Machine.h"
#include "ui/WidgetTypes.h"

using namespace GameService016;
using testkit::Node;

namespace {

// With pay at length × colour × bet / 10, this bet makes each cell worth 20 times its colour.
constexpr int32_t kBet = 200;

/// No two neighbours on any line share a colour.
Board quiet() {
    Board b{};
    // With row r and column c this is (c + 2r) % 4 + 1: row 0 reads 1 2 3 4 1 2 and row 1 reads 3
    // 4 1 2 3 4. A step along a row changes the sum by 1, down a column by 2, on a diagonal by 1
    // or 3, none of them a multiple of 4, so neighbours differ. Colours stay within 1 to 4, which
    // leaves 5 free for the tests' runs.
    for (int i = 0; i < MAX_UNIT; ++i) b[size_t(i)] = (i % 6 + 2 * (i / 6)) % 4 + 1;
    return b;
}

/// Row 0's first three cells in colour 5 over the quiet plate.
Board runOnTop() {
    Board b = quiet();
    // Colour 5 is absent from the quiet plate, so the run stops at three cells and starts no
    // other. Cells 3 to 35 match quiet(), which can therefore follow as the next plate: a doll
    // that is kept must keep its colour.
    for (const int cell : {0, 1, 2}) b[size_t(cell)] = 5;
    return b;
}

// The wallet is fixed at 10'000, as these tests look at the plates and the win. `win` is the
// server's figure and need not agree with what the boards pay.
std::vector<uint8_t> result(uint32_t win, const std::vector<Board>& boards) {
    return base::protocol::writeResult(base::protocol::kMsgSpin, 10'000, win, encodeBoards(boards));
}

class Plate016 : public ::testing::Test {
protected:
    // The test nodes name their components by string, so the types are registered before the first
    // machine is built, once for the whole suite.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        engine::registerFxTypes();
        ui::registerWidgetTypes();
        core::registerCoreTypes();
        slot::registerSlotTypes();
        registerGame016Types();
    }
    void SetUp() override {
        reporter = &world.createObject("Reports").addComponent<core::ErrorLogReport>();
        model.initSlotModel(base::ByteArray(std::vector<uint8_t>{11}));
    }
    // The head goes in before the body, and both come from the same bytes, so the model judges the
    // boards beside the head of their own packet.
    void setSpinData(const std::vector<uint8_t>& bytes) {
        model.setResultHead(base::protocol::SpinResultHead::parse(bytes, kResultLength));
        model.setSpinData(base::ByteArray(bytes), kBet);
    }
    // Adds a whole machine, with glowing dolls, to the shared world and sets the plate up from the
    // model's login data. The world owns it: a test that builds a second one destroys the first,
    // and the reference ends with it.
    DollPlate& plate() {
        std::vector<Node> parts{dolls016::templates("", true)};
        for (Node& n : dolls016::plate("")) parts.push_back(std::move(n));
        engine::Object& machine = testkit::build(world, Node("Machine").children(std::move(parts)), false);
        auto* p = machine.findChild("Plate")->getComponent<DollPlate>();
        p->initSlotView(model.getInitViewData(), {});
        return *p;
    }
    // Steps the world until `done` holds. The condition is tried before each step, so one that
    // already holds costs no frame, and once more after the last step. The default limit is 3600
    // frames, two minutes at 30 a second.
    template <class Done>
    bool play(Done done, int frames = 30 * 120) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            world.step(false);
        }
        return done();
    }

    engine::World world;
    // Points at a component that lives in `world`, so it is good for one test's fixture only.
    core::ErrorLogReport* reporter = nullptr;
    CGameService016Model model;
};

}  // namespace

TEST_F(Plate016, APlayableResultIsCheckedAndOneThatCannotBePlayedBringsNoRecords) {
    const int32_t run = runScore(3, 5, kBet);
    ASSERT_EQ(run, 300);
    setSpinData(result(300, {runOnTop(), quiet()}));
    EXPECT_FALSE(model.stalled());
    ASSERT_TRUE(model.getRewardData());
    EXPECT_EQ(model.getRewardData()->getTotalWinMoney(false), 300);
    EXPECT_EQ(model.getSpinViewData()->boards.size(), 2u);
    EXPECT_EQ(reporter->reported(), 0u);
    // The server's figure is one more than the run pays: 3 × 5 × 200 / 10 = 300.
    setSpinData(result(301, {runOnTop(), quiet()}));
    EXPECT_EQ(model.getRewardData()->getTotalWinMoney(false), 300) << "the client's figure stands";
    EXPECT_EQ(reporter->reported(), 0u) << "a win unlike the server's is left to the money check";
    // Bonus wins add up instead of replacing each other: 300 + 500 + 250 = 1050.
    model.setBonusReward(500);
    model.setBonusReward(250);
    EXPECT_EQ(model.getRewardData()->getTotalWinMoney(true), 1050) << "every bonus game's win counts";

    // Too few plates for the cascade, a colour off the table, and a board area of no whole number of plates.
    auto offTable = result(0, {quiet()});
    // Byte 1 of the area holds the first three cells as base 6 digits, so its largest value is 5 ×
    // 36 + 5 × 6 + 5 = 215. 254 is beyond that, and 255 would not do here because it is skipped.
    offTable[size_t(kBoardsAt) + 1] = 254;
    auto ragged = result(0, {quiet(), quiet()});
    ragged.pop_back();
    for (const auto& packet : {result(300, {runOnTop()}), offTable, ragged}) {
        // A playable result came before these, so the empty records below also show that a stalled
        // result clears what the last good one left.
        setSpinData(packet);
        EXPECT_TRUE(model.stalled());
        EXPECT_FALSE(model.getSpinViewData());
        EXPECT_FALSE(model.getRewardData());
    }
    // A board area closed by 255 reads as if the byte were absent.
    auto closed = result(300, {runOnTop(), quiet()});
    closed.push_back(255);
    // The packets before this one stalled, so this also shows that a good result lifts the stalled
    // state.
    setSpinData(closed);
    EXPECT_FALSE(model.stalled());
}

TEST_F(Plate016, ThePlatePlaysEveryStepToItsEndAlsoWhenEveryCellWins) {
    Board full{};
    full.fill(3);
    struct Case {
        const char* name;
        std::vector<Board> boards;
        int replaced;  // cells given a fresh doll in the first step
    };
    for (const Case& c :
         {Case{"a run of three", {runOnTop(), quiet()}, 3}, Case{"all 36 winning", {full, quiet()}, 36}}) {
        SCOPED_TRACE(c.name);
        DollPlate& p = plate();
        // The stated win of 0 is wrong for both cases on purpose of the boards alone: a differing
        // win does not stop a result from being played.
        setSpinData(result(0, c.boards));
        ASSERT_TRUE(model.getSpinViewData());
        bool ended = false;
        p.spinSlot(model.getSpinViewData(), [&] { ended = true; });
        // Cell 0 belongs to a winning run in both cases, so its splash flag tells that the runs
        // were found even if the animation state is passed between two looks.
        EXPECT_TRUE(play([&] { return p.plateState() == DollPlate::EPlateState::DOANIMATION || p.unit(0)->m_bSplash; }))
            << "the wave shows the first plate and its runs are found";
        EXPECT_TRUE(play([&] { return ended; })) << "the spin reaches its end";
        EXPECT_EQ(p.parse(), quiet()) << "the last plate is the one on show";
        int fresh = 0;
        for (int cell = 0; cell < MAX_UNIT; ++cell) {
            EXPECT_EQ(p.unit(cell)->color(), quiet()[size_t(cell)]) << "cell " << cell;
            // A replaced doll starts at stage 0 and a kept one has opened to stage 1. After one
            // step, counting the zeros gives the replaced cells: 3 of 36 in the first case, all 36
            // in the second.
            fresh += p.unit(cell)->stage() == 0;
        }
        EXPECT_EQ(fresh, c.replaced) << "the others opened one level";
        // The machine goes before the next case builds its own in the same world, and before
        // `ended`, which its callback holds by reference, goes out of scope.
        world.destroyImmediate(*p.object().parent());
    }
}

TEST_F(Plate016, ABonusDollThatClosesOnTheThirdStepRaisesTheBonusBeforeTheSpinGoesOn) {
    std::vector<Board> boards{runOnTop(), runOnTop(), runOnTop(), quiet()};
    // The bonus doll is put on all four plates because a kept doll must not change colour. Cell 35
    // lies outside the run, so it opens in steps 1 and 2 and closes in step 3.
    for (auto& b : boards) b[35] = BONUS_COLOR;
    // The rules alone are asked first, so that a bad set of boards fails here and is not taken for
    // a fault of the plate.
    const SpinPlay expected = playSpin(boards, kBet);
    ASSERT_TRUE(expected.whole);
    ASSERT_EQ(expected.bonusGames, 1);
    DollPlate& p = plate();
    setSpinData(result(uint32_t(expected.win), boards));
    int bonuses = 0;
    bool ended = false;
    p.setBonusCallBack([&] { ++bonuses; });
    p.spinSlot(model.getSpinViewData(), [&] { ended = true; });
    ASSERT_TRUE(play([&] { return bonuses > 0; })) << "the closing bonus doll asks for the bonus game";
    // Two seconds pass without an answer from the bonus game. The spin may go on only after
    // showBonusReward below.
    for (int i = 0; i < 60; ++i) world.step(false);
    EXPECT_FALSE(ended) << "the spin waits for the bonus game";
    EXPECT_EQ(p.comboCount(), 3);
    p.showBonusReward(400, {});
    EXPECT_TRUE(play([&] { return ended; }));
    EXPECT_EQ(bonuses, 1);
    EXPECT_EQ(p.unit(35)->stage(), 0) << "the bonus doll's cell has a fresh doll";
    EXPECT_EQ(reporter->reported(), 0u);
}

TEST_F(Plate016, ACellsDollGlowsUntilItsParticlesStopThenOpensOneLevelOrBurstsOntoItsInnermost) {
    DollPlate& p = plate();
    DollUnit* u = p.unit(0);
    std::vector<std::string> names;
    for (const engine::Object* child : u->object().children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Stage4Doll", "Stage3Doll", "Stage2Doll", "Stage1Doll", "Boom"}))
        << "the innermost level is made first and drawn below the others";
    std::vector<int> reports;
    u->setCallBack([&](int r) { reports.push_back(r); });

    // A winning doll: the glow, the wobble, the squash with the burst, the innermost level on show.
    u->setCurrentDoll(3);
    // The splash flag is set before Tick so that the doll takes the winning path. The plain doll
    // further down has it cleared and is opened through NextStage.
    u->m_bSplash = true;
    u->Tick();
    world.step(false);
    EXPECT_EQ(u->level(0)->state(), Doll::EState::BLING) << "it waits while its particles live";
    EXPECT_FALSE(u->level(0)->glowStopped());
    // The wait can end because the template's glow does not loop: 0.2 s of emission and 0.1 s of
    // particle life are over after about nine frames.
    EXPECT_TRUE(play([&] { return !reports.empty() && reports.back() == 3; }, 30 * 10));
    EXPECT_EQ(reports, (std::vector<int>{6, 3})) << "the burst, then the plate hears the doll is done";
    EXPECT_TRUE(u->level(MIN_STAGE)->object().activeSelf()) << "the innermost doll shows";
    EXPECT_FALSE(u->level(1)->object().activeSelf());
    EXPECT_EQ(u->stage(), 0) << "a burst changes no stage";

    // A plain doll opens one level and passes on half a second after its halves have flown.
    reports.clear();
    // The burst left the innermost level on show, so a new doll is set before an opening is
    // watched from level 0.
    u->setCurrentDoll(2);
    u->m_bSplash = false;
    u->NextStage(0);
    // The stage rises within the call, before a frame has run; the halves fly and the reports
    // follow later.
    EXPECT_EQ(u->stage(), 1);
    EXPECT_TRUE(play([&] { return u->level(0)->state() == Doll::EState::END; }, 30 * 10));
    EXPECT_EQ(reports, std::vector<int>{7});
    // Counting starts on the frame where level 0 reached END, so it measures just the pause before
    // the second report: 0.5 × 30 = 15, with one frame of slack for rounding.
    int frames = 0;
    for (; frames < 60 && reports.size() < 2; ++frames) world.step(false);
    EXPECT_EQ(reports, (std::vector<int>{7, 0}));
    EXPECT_NEAR(frames, 15, 1) << "0.5 s at 30 frames a second";
    EXPECT_TRUE(u->level(1)->object().activeSelf()) << "the next level is on show";
    EXPECT_FALSE(u->level(2)->object().activeSelf());
}

TEST_F(Plate016, TheWaveRunsDiagonalsFromTheTopRightCellOneGroupEverySecondFrame) {
    auto& wave = world.createObject("Wave").addComponent<PlateChangeEffect>();
    wave.setArray(MAX_PLATE_WIDTH, MAX_PLATE_HEIGHT);
    // A 6 × 6 plate has 6 + 6 - 1 = 11 diagonals. A cell's group is its row plus its distance from
    // the right column: cell 28, in row 4 and column 4, falls in group 4 + 1 = 5.
    ASSERT_EQ(wave.JaggedArray.size(), 11u);
    EXPECT_EQ(wave.JaggedArray[0], std::vector<int>{5});
    EXPECT_EQ(wave.JaggedArray[1], (std::vector<int>{11, 4})) << "listed from the bottom up";
    EXPECT_EQ(wave.JaggedArray[5], (std::vector<int>{35, 28, 21, 14, 7, 0}));
    EXPECT_EQ(wave.JaggedArray[10], std::vector<int>{30});
    DollPlate& p = plate();
    std::vector<engine::Ref<JumpEffect>> jumps;
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        jumps.emplace_back(p.unit(cell)->object().parent()->getComponent<JumpEffect>());
    int frames = 0;
    while (wave.Show(1.0f / 30, jumps)) ++frames;
    // The call that starts the last group returns false and is not counted by the loop, hence the
    // + 1: 21 + 1 = 22 calls for 11 groups.
    EXPECT_EQ(frames + 1, 22) << "eleven groups, one every second frame, the first on the second";
    // The world is not stepped during the wave, so even the first jumps have had no frame in which
    // to finish and return to IDLE.
    for (const auto& jump : jumps) EXPECT_NE(jump->state(), JumpEffect::EFFECTSTATE::IDLE);
}

TEST_F(Plate016, ARunIsDrawnWithItsPictureAtItsMiddle) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) lines.push_back("line-" + std::to_string(i));
    const auto shape = [](const char* name) { return Node(name).rect().size(242, 40).with("engine::Image"); };
    engine::Object& root = testkit::build(
        world, Node("Machine")
                   .with("GameService016::SpriteGroup", {{"m_Line", testkit::texts(lines)}})
                   .children({Node("Templates").inactive().children({shape("aHorizontal"), shape("aOblique")}),
                              Node("LineShower")
                                  .rect()
                                  .with("GameService016::LineShower", {{"m_aHorizontal", "Templates/aHorizontal"},
                                                                       {"m_aOblique", "Templates/aOblique"}})}));
    auto* shower = root.findChild("LineShower")->getComponent<LineShower>();
    const auto* group = root.getComponent<SpriteGroup>();
    struct Case {
        int line, start, length, color, picture;
        glm::vec2 at;
    };
    for (const Case& c : {Case{13, 3, 4, 2, 13, {-151.5f, -124.5f}}, Case{2, 12, 3, 1, 0, {-101, -166}},
                          Case{8, 2, 6, 5, 35, {-202, -207.5f}}, Case{22, 0, 6, 3, 23, {-252.5f, -207.5f}}}) {
        SCOPED_TRACE(c.line);
        shower->Show(c.line, c.start, c.length, c.color);
        // Each Show adds its drawing as the last child and leaves the earlier ones standing, so
        // the count is 4 after the loop, until Hide.
        engine::Object* drawn = shower->object().child(shower->object().childCount() - 1);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->getComponent<engine::Image>()->sprite(), group->line(c.picture));
        EXPECT_EQ(glm::vec2(drawn->transform().localPosition()), c.at);
    }
    EXPECT_EQ(shower->drawn(), 4);
    shower->Hide();
    EXPECT_EQ(shower->drawn(), 0);
}

TEST_F(Plate016, ACellsJumpReportsAtItsTopAndSettlesAtRest) {
    DollPlate& p = plate();
    auto* jump = p.unit(7)->object().parent()->getComponent<JumpEffect>();
    ASSERT_TRUE(jump);
    const engine::Transform& t = jump->object().transform();
    const glm::vec3 rest = t.localPosition();
    std::vector<float> risen;
    jump->setCallBack([&](int r) {
        EXPECT_EQ(r, 5);
        risen.push_back(t.localPosition().y - rest.y);
    });
    jump->Jump(5);
    // Jump has to leave IDLE at once: play looks before the first frame and would otherwise return
    // with no report made.
    EXPECT_TRUE(play([&] { return jump->state() == JumpEffect::EFFECTSTATE::IDLE; }, 30 * 5));
    ASSERT_EQ(risen.size(), 1u);
    EXPECT_GE(risen[0], 9.0f);
    // The report comes on a whole frame, so the height may have passed 9 by then, though by less
    // than 1.65.
    EXPECT_LT(risen[0], 9.0f + 1.65f);
    // Compared exactly, since any remainder would add up as the cell jumps again and again.
    EXPECT_EQ(t.localPosition(), rest);
    EXPECT_FLOAT_EQ(t.localScale().y, 1.0f);
}

TEST_F(Plate016, AClosingDollFallsTogetherSquashesAndReportsOnceWithItsHalvesAtRest) {
    const auto half = [](const char* name) { return Node(name).rect().size(80, 46).with("engine::Image"); };
    engine::Object& doll =
        testkit::build(world,
                       Node("Doll")
                           .rect()
                           .with("GameService016::DollClose", {{"UpBody", "Up"}, {"DownBody", "Down"}})
                           .children({half("Up"), half("Down")}),
                       false);
    auto* close = doll.getComponent<DollClose>();
    const auto y = [&](const char* name) { return doll.findChild(name)->transform().localPosition().y; };
    EXPECT_NEAR(y("Up"), 149.9f, 1e-3f) << "the halves wait apart";
    EXPECT_NEAR(y("Down"), -149.9f, 1e-3f);
    std::vector<int> reports;
    close->setCallBack([&](int r) { reports.push_back(r); });
    close->Close();
    int frames = 0;
    for (; frames < 6; ++frames) world.step(false);
    // Five frames bring 149.9 down to 24.9. The sixth would overshoot to -0.1, so the half has to
    // be stopped at exactly 0.
    EXPECT_EQ(y("Up"), 0.0f) << "25 a frame: six frames to rest";
    EXPECT_EQ(y("Down"), 0.0f);
    // Starts at the full height of 46 and keeps the smallest seen. The squash must bottom out
    // between 0.8 × 46 = 36.8 and 0.9 × 46 = 41.4.
    float least = 46;
    for (; frames < 120 && reports.empty(); ++frames) {
        least = std::min(least, doll.findChild("Up")->transform().sizeDelta().y);
        world.step(false);
    }
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_LT(least, 0.9f * 46) << "it squashed below 0.9 of its height";
    EXPECT_GT(least, 0.8f * 46);
    EXPECT_EQ(close->state(), DollClose::EState::END);
    EXPECT_EQ(y("Up"), 0.0f);
    EXPECT_EQ(doll.findChild("Up")->transform().sizeDelta(), glm::vec2(80, 46));
    // Further frames after END would bring out a second report if the doll repeated it.
    for (int i = 0; i < 10; ++i) world.step(false);
    EXPECT_EQ(reports.size(), 1u) << "once";
}
