// Game 006's machine on a standard panel (a bet of 500: a line unit of 55): the spin's order from the reels' stop to
// the panel's end of spin, the scatters and lines counted into the panel, the bonus line's effect on its own cells
// when an ordinary line comes first, and boards the pay table has no column for. A small machine made from a
// template: fifteen one-cell reels, the still cells over them and an instant win pop-up, no pictures or sounds.
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "games/006/Game006Types.h"
#include "games/006/GameService006Controller.h"
#include "games/006/GameService006Main.h"
#include "games/006/rules/Messages.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "slot/show/CGameControlBigWin.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService006;

namespace {

testkit::Node machineNode() {
    using testkit::Fields;
    using testkit::Node;
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", GameRule::ICON_TYPE));
    const engine::Value reels = testkit::texts(testkit::numbered("Controller/Bar/Slot", kCells));
    Node bar("Bar");
    bar.with("GameService006::CBarManager", {{"m_listBarUnit", reels},
                                             {"m_AryBarUnit", reels},
                                             {"m_arySprite", icons},
                                             {"m_pPlayUnit", "Templates/PlayUnit"},
                                             {"m_FrontBg", "Controller/Front_Bg"}});
    for (int k = 0; k < kCells; ++k)
        bar.child(Node("Slot" + std::to_string(k))
                      .size(150, 150)
                      .with("GameService006::CBarUnit", {{"m_pSlotUnit", "Templates/ReelCell"},
                                                         {"m_iUnitConut", 1},
                                                         {"m_iWidth", 150},
                                                         {"m_iHeight", 150},
                                                         {"m_bStopbyTime", true},
                                                         {"m_fStopTime", 0.6}}));
    return Node("Machine")
        .with("slot::SpriteAnim")
        .with("GameService006::GameService006Main", {{"m_GameControl", "Controller"}, {"m_sprIcon", icons}})
        .children({Node("Templates")
                       .inactive()
                       .children({Node("ReelCell").size(150, 150).with("engine::Image").with("slot::CSlotUnit"),
                                  Node("PlayUnit")
                                      .size(150, 150)
                                      .with("engine::Image")
                                      .with("GameService006::PlayUnit")
                                      .child(Node("Effect").size(178, 178).with("engine::Image"))}),
                   Node("SpriteGroup")
                       .with("GameService006::SpriteGroup",
                             {{"m_Sprite", icons}, {"m_SprEffect", testkit::texts({"sym-0", "sym-1"})}}),
                   Node("Popup").with("testkit::InstantWin"),
                   Node("Controller")
                       .with("GameService006::GameService006Controller",
                             {{"m_BarMgr", "Controller/Bar"}, {"m_fEndDelay", 0.5}})
                       .children({bar, Node("Front_Bg").rect()})});
}

// The frame of the rules' tables: top row 4 5 6 7 4, middle row 7 6 5 4 7, bottom row 5 4 7 6 5 wins nothing.
constexpr Board kFrame{4, 5, 6, 7, 4, 7, 6, 5, 4, 7, 5, 4, 7, 6, 5};
Board with(std::initializer_list<std::pair<int, int>> cells) {
    Board b = kFrame;
    for (const auto& [cell, symbol] : cells) b[size_t(cell)] = symbol;
    return b;
}
constexpr uint32_t kBet = 500;
constexpr int kUnit = kBet / 9;

class Machine006 : public testkit::PanelTest {
protected:
    Machine006() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame006Types();
        auto& p = makePanel();
        root = &testkit::build(world, machineNode());
        main = root->getComponent<GameService006Main>();
        controller = main->controller();
        popup = root->findChild("Popup")->getComponent<testkit::InstantWin>();
        main->setGameControlMgr(&p.object());
        controller->SetWinEffect(&popup->object());
        p.onWashScoreEnd.add([this] { ++washEnds; });
        frames(2);
        const base::ByteArray login(writeLogin(kFrame));
        main->NetworkHandle(login);
        main->gameInitialData(login);
    }

    /// Starts a spin to `board` and runs frames until the reels have stopped.
    void spinTo(const Board& board, uint32_t win) {
        final = coins() - kBet + win;
        panel->allButton()->spinButton()->click();
        frames(3);
        main->NetworkHandle(base::ByteArray(writeResult(final, win, board)));
        for (int i = 0; i < 30 * 10 && !controller->presenting(); ++i) frames(1);
        ASSERT_TRUE(controller->presenting()) << "the reels stop";
    }
    /// Runs frames until the spin has ended; the frames it took.
    int untilEnd(int limit = 30 * 30) {
        const int ends = washEnds;
        int n = 0;
        while (n < limit && washEnds == ends) {
            frames(1);
            ++n;
        }
        return n;
    }
    PlayUnit* cell(int k) const { return controller->bars()->AryPlayUnit()[size_t(k)]; }
    bool effectShown(int k) const {
        engine::Object* effect = root->findChild("Controller/Front_Bg")->children()[size_t(k)];
        return effect && effect->getComponent<engine::Image>()->enabled();
    }

    engine::Object* root = nullptr;
    GameService006Main* main = nullptr;
    GameService006Controller* controller = nullptr;
    testkit::InstantWin* popup = nullptr;
    int washEnds = 0;
    uint32_t final = 0;
};

}  // namespace

TEST_F(Machine006, ASpinWithoutAWinEndsHalfASecondAfterTheReelsStop) {
    spinTo(kFrame, 0);
    const int frames = untilEnd();
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 17);
    EXPECT_TRUE(popup->amounts.empty());
    EXPECT_EQ(panel->iWinMoney(), 0);
    EXPECT_EQ(coins(), final);
}

TEST_F(Machine006, ScattersThenLinesCountIntoThePanelAndUnknownSymbolsPayNothingButTheSpinEnds) {
    struct Case {
        Board board;
        std::vector<int64_t> shown;  // the amounts counted up, in order
    };
    const std::vector<Case> cases{
        // Scatters alone: their animation, their pay, the end.
        {with({{0, 8}, {7, 8}, {14, 8}}), {10 * kUnit}},
        // Scatters, then lines 0 and 7 (sharing cell 5) counted up together.
        {with({{5, 0}, {6, 0}, {7, 0}, {1, 0}, {4, 8}, {10, 8}, {14, 8}}), {10 * kUnit, 200 * kUnit}},
        // A line of 12s (no pay column), then line 1's three 2s.
        {with({{0, 2}, {1, 2}, {2, 2}, {5, 12}, {6, 12}, {7, 12}, {8, 12}, {9, 12}}), {70 * kUnit}},
    };
    const std::vector<std::vector<int>> linesWalked{{-1}, {-1, 0, 7}, {1}};
    size_t at = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.board));
        popup->amounts.clear();
        int64_t win = 0;
        for (const int64_t a : k.shown) win += a;
        spinTo(k.board, uint32_t(win));
        EXPECT_EQ(controller->ShowLine(), linesWalked[at++]) << "the evaluation's records, scatters first";
        untilEnd();
        EXPECT_EQ(popup->amounts, k.shown);
        EXPECT_EQ(coins(), final);
    }
}

TEST_F(Machine006, ACellStartedAgainWhileItAnimatesEndsWhenItsFirstStartWouldHaveAndReportsOnce) {
    spinTo(kFrame, 0);
    untilEnd();
    PlayUnit* c = cell(3);
    int first = 0, second = 0;
    c->PlayAni(2.0f, [&] { ++first; });
    frames(31);  // a second
    c->PlayBonus(2.0f, [&] { ++second; });
    int n = 0;
    while (n < 30 * 4 && second == 0) {
        frames(1);
        ++n;
    }
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0) << "the second start took over the end report";
    EXPECT_LE(n, 31) << "the cell kept the second it had run";
    EXPECT_FALSE(c->animating());
}

TEST_F(Machine006, TheBigWinStandsOverTheMachineUnderTheControllersParent) {
    engine::Object& overlay = world.createObject("BigWin");
    overlay.addComponent<slot::CGameControlBigWin>();
    overlay.transform().setLocalScale(glm::vec3(3));
    controller->SetBigWin(&overlay);
    EXPECT_EQ(overlay.parent(), controller->object().parent());
    EXPECT_EQ(overlay.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(overlay.transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(controller->bigWin(), overlay.getComponent<slot::CGameControlBigWin>());
}

TEST_F(Machine006, TheBonusLinePlaysOnItsOwnCellsAndTheLineBeforeItStillPays) {
    // Line 0 pays three 0s, line 1 (after it) is the bonus line; scatters at 10, 12 and 14.
    const Board board = with({{5, 0}, {6, 0}, {7, 0}, {0, 9}, {1, 9}, {2, 9}, {10, 8}, {12, 8}, {14, 8}});
    const int64_t lines = 10 * kUnit + 100 * kUnit;
    const int32_t bonus = 3'000;
    spinTo(board, uint32_t(lines + bonus));
    // The scatters first; then the bonus pass lights the bonus line's cells, not line 0's.
    for (int i = 0; i < 30 * 10 && !effectShown(0); ++i) frames(1);
    ASSERT_TRUE(effectShown(0));
    EXPECT_TRUE(effectShown(1) && effectShown(2));
    EXPECT_FALSE(effectShown(5) || effectShown(6) || effectShown(7));
    // Then line 0's pay counts up and the bonus game is asked for: the spin waits for it.
    EXPECT_GT(untilEnd(30 * 6), 30 * 6 - 1);
    EXPECT_EQ(popup->amounts, (std::vector<int64_t>{10 * kUnit, 100 * kUnit}));
    ASSERT_EQ(controller->records().size(), 1u) << "the scatters and the bonus record have gone";
    EXPECT_EQ(controller->records()[0].iLine, 0);
    controller->BonusOver(bonus);
    untilEnd();
    EXPECT_EQ(coins(), final);
    EXPECT_FALSE(controller->presenting());
}
