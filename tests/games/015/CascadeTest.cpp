// Game 015's model and board on screen: a result is replayed and checked against the server's win, a symbol off the
// table plays the login board, and the cell manager plays a spin's steps to its end, also when the evaluation was
// cut short and no board follows the last score, and then raises the bonus from four bento boxes.
#include <gtest/gtest.h>

#include <vector>

#include "base/ByteArray.h"
#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/015/CGameService015Model.h"
#include "games/015/CGameService015View.h"
#include "games/015/Game015Types.h"
#include "games/015/rules/Messages.h"
#include "games/common/GameCommonTypes.h"
#include "slot/SlotTypes.h"
#include "testkit/machine/Machine.h"
#include "ui/WidgetTypes.h"

using namespace GameService015;
using testkit::Node;

namespace {

// The worked spin: 90 at a bet of 100 over three boards.
const Board kFirst{3, 0, 1, 0, 3, 1, 2, 1, 0, 1, 2, 5, 3, 0, 0, 4, 4, 2, 2, 0, 4, 0, 4, 0, 2};
// Exactly as many drop-ins as the worked spin uses: its first removal empties five cells and its
// second four.
const std::vector<int32_t> kFillers{6, 4, 1, 1, 0, 5, 6, 0, 3};

// The win in the head is free of what the board pays, so a test can make the server's figure agree
// with the replay or differ from it.
base::ByteArray result(uint32_t win, const Board& board, const std::vector<int32_t>& fillers) {
    return base::ByteArray(
        base::protocol::writeResult(base::protocol::kMsgSpin, 10'000, win, writeResultBody(board, fillers)));
}

Board quiet() {
    Board b{};
    // The parity of row plus column picks the symbol: cell 0 gives 2, cells 1 and 5 give 1. No two
    // touching cells are equal, so nothing clusters.
    for (int i = 0; i < TOTAL_SLOT_NUM; ++i) b[size_t(i)] = (i / SLOT_COLUM + i % SLOT_COLUM) % 2 ? 1 : 2;
    return b;
}

class Cascade015 : public ::testing::Test {
protected:
    // The nodes below name their components by string, so the types are registered before any test
    // builds a machine.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        ui::registerWidgetTypes();
        core::registerCoreTypes();
        slot::registerSlotTypes();
        GameCommon::registerGameCommonTypes();
        registerGame015Types();
    }
    void SetUp() override {
        reporter = &world.createObject("Reports").addComponent<core::ErrorLogReport>();
        // The login board has to be in the model first: board() starts its cells from it, and a
        // result with a symbol off the table falls back to it.
        model.initSlotModel(base::ByteArray(writeLogin(quiet())));
    }
    void setSpinData(const base::ByteArray& packet, int32_t bet) {
        model.setResultHead(base::protocol::SpinResultHead::parse(packet.bytes(), kResultLength));
        model.setSpinData(packet, bet);
    }
    // Builds the smallest machine the cell manager runs in: an inactive cell template, the manager
    // and a parent for effects. The model must already hold its login board.
    CGameService015UnitsMgr& board() {
        const auto sequence = [](std::string_view path) {
            // The node takes the last part of its path as its name, so "Templates/Cell/FX" becomes
            // "FX" and its animation targets the image on that same node.
            return Node(std::string(path.substr(path.rfind('/') + 1)))
                .rect()
                .with("engine::Image")
                .with("GameCommon::SequenceSpriteAni", {{"m_imgTarget", std::string(path)}});
        };
        const Node root = Node("Machine").children(
            {Node("Templates")
                 .inactive()
                 .children(
                     {Node("Cell")
                          .rect()
                          .with("GameService015::CGameService015Unit", {{"m_imgSushiUnit", "Templates/Cell/Icon"},
                                                                        {"m_iconFXAni", "Templates/Cell/FX"},
                                                                        {"m_explosionAni", "Templates/Cell/Boom"}})
                          .children({Node("Icon").rect().with("engine::Image"), sequence("Templates/Cell/FX"),
                                     sequence("Templates/Cell/Boom")})}),
             Node("Units").rect().with("GameService015::CGameService015UnitsMgr",
                                       {{"m_pfSushiUnit", "Templates/Cell"}, {"m_tfFxMgr", "FX"}}),
             Node("FX").rect()});
        engine::Object& machine = testkit::build(world, root, false);
        auto* mgr = machine.findChild("Units")->getComponent<CGameService015UnitsMgr>();
        mgr->init(model.getInitViewData());
        return *mgr;
    }
    /// Plays the manager until `done` or `seconds` of frames have passed.
    template <class Done>
    bool play(Done done, float seconds = 120) {
        // Each frame counts as 1/30 second, so the default limit is about 3,600 steps and a stuck
        // spin fails instead of hanging.
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            if (done()) return true;
            world.step(false);
        }
        // Catches a condition met by the very last step.
        return done();
    }

    // Declared first and so destroyed last; reporter only points at a component inside it.
    engine::World world;
    core::ErrorLogReport* reporter = nullptr;
    CGameService015Model model;
};

}  // namespace

TEST_F(Cascade015, AResultIsReplayedAndAWinUnlikeTheServersIsReportedWhileTheClientsStands) {
    // The first step pays 0.3 and the second 0.4 × 1.5 = 0.6, so 0.9 × 100 = 90, the same as the
    // server's win.
    setSpinData(result(90, kFirst, kFillers), 100);
    ASSERT_TRUE(model.getRewardData());
    EXPECT_EQ(model.getRewardData()->getTotalWinMoney(false), 90);
    EXPECT_EQ(model.getSpinViewData()->m_iAryListSushiData.size(), 3u);
    EXPECT_EQ(reporter->reported(), 0u);
    setSpinData(result(91, kFirst, kFillers), 100);
    EXPECT_EQ(model.getRewardData()->getTotalWinMoney(false), 90) << "the client's figure is shown";
    EXPECT_EQ(reporter->reported(), 1u);
    model.setBonusReward(500);
    // With true the bonus reward is added: 90 + 500.
    EXPECT_EQ(model.getRewardData()->getTotalWinMoney(true), 590);
}

TEST_F(Cascade015, ASymbolOffTheTableIsReportedAndTheLoginBoardIsPlayedWithoutDropIns) {
    std::vector<int32_t> fillers = kFillers;
    // One bad drop-in is enough to drop the whole result, its valid board included, and the win
    // becomes 0 although the head says 90.
    fillers.back() = 8;
    setSpinData(result(90, kFirst, fillers), 100);
    ASSERT_TRUE(model.getSpinViewData());
    EXPECT_EQ(model.getSpinViewData()->m_iAryListSushiData.front(), quiet());
    EXPECT_EQ(model.getRewardData()->getTotalWinMoney(false), 0);
    EXPECT_GE(reporter->reported(), 1u);
    // A refused spin has no head and no records.
    model.setResultHead(std::nullopt);
    model.setSpinData(base::ByteArray(base::protocol::writeError(base::protocol::kMsgSpin, 7)), 100);
    // The previous spin left view data behind, so this also shows that a refusal clears it.
    EXPECT_FALSE(model.getSpinViewData());
}

TEST_F(Cascade015, TheBoardPlaysEveryStepAndEndsAlsoWhenTheDropInsRanOut) {
    struct Case {
        std::vector<int32_t> fillers;
        std::vector<int64_t> scores;  // each step's score at a bet of 100
    };
    // Whole, the spin scores 30 then 60; cut after the first removal's drop-ins, it scores 30 and stops there.
    for (const Case& c : {Case{kFillers, {30, 60}}, Case{{6, 4, 1}, {30}}}) {
        CGameService015UnitsMgr& mgr = board();
        // The head's win of 0 does not matter here: the scores come from the replay.
        setSpinData(result(0, kFirst, c.fillers), 100);
        std::vector<int64_t> scores;
        mgr.setShowScoreAniCallBack([&](int64_t score, int) {
            scores.push_back(score);
            // Reports the score display as over at once, in place of an animation.
            mgr.onShowRewardScoreEnd();
        });
        bool ended = false;
        mgr.startSpin();
        mgr.setSpinResult(model.getSpinViewData(), [&] { ended = true; });
        EXPECT_TRUE(play([&] { return ended; })) << c.fillers.size() << " drop-ins: the spin reaches its end";
        EXPECT_EQ(scores, c.scores);
        // Removes the whole machine before the next case builds its own; its callbacks hold
        // references to this round's locals.
        world.destroyImmediate(*mgr.object().parent());
    }
}

TEST_F(Cascade015, FourBentoBoxesOnTheLastBoardRaiseTheBonusInsteadOfTheEnd) {
    CGameService015UnitsMgr& mgr = board();
    Board b = quiet();
    // The four corners touch no other bonus symbol and the rest is a checkerboard, so nothing is
    // removed and the first board is also the last.
    for (const int cell : {0, 4, 20, 24}) b[size_t(cell)] = BONUS_ICON;
    setSpinData(result(0, b, {}), 100);
    bool ended = false, bonus = false;
    mgr.setBonusCallBack([&] { bonus = true; });
    // The end callback is set too, so that the test can tell the bonus was raised in its place.
    mgr.setSpinResult(model.getSpinViewData(), [&] { ended = true; });
    EXPECT_TRUE(play([&] { return bonus; }));
    EXPECT_FALSE(ended);
}
