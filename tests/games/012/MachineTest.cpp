// Game 012's view on a standard panel, its sequence played out on whole spins: a winning board flashes and respins
// only the cells it does not hold while the win grows, and the last board's win is counted up once; a board on
// which every cell wins goes to its win without a respin; five scatters turn the curtain to five free games, the
// counter showing the games left, and back. What the view plays is checked against the game's own evaluation of the
// same result. A small machine made from a template: fifteen one-cell reels, their still cells with a flash and a
// win effect, the curtain without its animations (so it turns at once), no pictures or sounds.
#include <gtest/gtest.h>

#include <vector>

#include "base/protocol/GameMessages.h"
#include "core/CoreTypes.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "games/012/Game012Types.h"
#include "games/012/GameService012Main.h"
#include "games/012/View.h"
#include "games/012/rules/Messages.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService012;

namespace {

testkit::Node machineNode() {
    using testkit::Node;
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", kSymbols));
    Node reels("Reels");
    reels.with("GameService012::CBarMachine",
               {{"m_listBarUnit", testkit::texts(testkit::numbered("View/Reels/Reel", kCells))},
                {"m_arySprite", icons},
                {"m_pPlayUnit", "Templates/PlayUnit"},
                {"m_fDelay", 0.02},
                {"m_fSpecialDelay", 0.02}});
    for (int k = 0; k < kCells; ++k)
        reels.child(Node("Reel" + std::to_string(k))
                        .with("slot::CBarUnit", {{"m_pSlotUnit", "Templates/ReelCell"},
                                                 {"m_iUnitConut", 1},
                                                 {"m_iWidth", 150},
                                                 {"m_iHeight", 150},
                                                 {"m_bStopbyTime", true},
                                                 {"m_fStopTime", 0.3}}));
    const Node cell = Node("PlayUnit")
                          .size(150, 150)
                          .with("engine::Image")
                          .with("GameService012::PlayUnit")
                          .with("GameService012::CellFlash", {{"m_imgFlash", "Templates/PlayUnit/Flash"}})
                          .with("GameService012::CellWinFX", {{"m_ImgEffect", "Templates/PlayUnit/Effect"}})
                          .children({Node("Effect").with("engine::Image"), Node("Flash").with("engine::Image")});
    const Node curtain = Node("Curtain")
                             .with("GameService012::FreeGameAni",
                                   {{"m_imgFreeCount", "Templates/Curtain/Count"},
                                    {"m_sprFreeCount", testkit::texts({"free-5", "free-6", "free-7", "free-8"})},
                                    {"m_bNormal", true},
                                    {"m_eGameNo", 0}})
                             .child(Node("Count").with("engine::Image"));
    return Node("Machine")
        .with("GameService012::GameService012Main", {{"m_GameControl", "Controller"}, {"m_sprIcon", icons}})
        .children(
            {Node("Templates")
                 .inactive()
                 .children(
                     {Node("ReelCell").size(150, 150).with("engine::Image").with("slot::CSlotUnit"), cell, curtain}),
             Node("SpriteGroup").with("GameService012::SpriteGroup", {{"m_Sprite", icons}}),
             Node("Popup").with("testkit::InstantWin"),
             Node("Canvas").child(Node("Bg").child(Node("Frame").children(
                 {Node("BG_Normal").with("engine::Image"), Node("BG_FreeGame").inactive().with("engine::Image")}))),
             Node("Controller").with("GameService012::GameService012Controller", {{"m_GameView", "View"}}),
             Node("View")
                 .with("GameService012::GameSerivice12View",
                       {{"m_Bar", "View/Reels"}, {"m_pFreeGameAni", "Templates/Curtain"}, {"m_fEndDelay", 0.1}})
                 .child(reels)});
}

constexpr int32_t kBet = 500;  // the kit panel's bet
const Board kLogin{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6};
// Three 0s on the top row (line 1) and nothing else; the rest of the board wins nothing.
const Board kTopThree{0, 0, 0, 4, 6, 2, 3, 2, 3, 2, 1, 5, 7, 1, 5};
// Five scatters, no line.
const Board kScatters{9, 4, 9, 4, 9, 2, 3, 2, 3, 2, 9, 5, 7, 1, 9};
const Board kQuiet{0, 4, 6, 0, 4, 2, 3, 2, 3, 2, 1, 5, 7, 1, 5};

/// What the machine showed when a special run (a respin or a free game's spin) started.
struct SpecialRun {
    int turning = 0;       // reels rolling
    int gamesLeft = 0;     // the sequence's free games left, the one about to play included
    bool free = false;     // the free games' frame shown
    bool counter = false;  // the panel's free-game counter shown
};

class Machine012 : public testkit::PanelTest {
protected:
    Machine012() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame012Types();
        GameService012Controller::releaseData();  // each test is a run of its own
        auto& p = makePanel();
        root = &testkit::build(world, machineNode());
        main = root->getComponent<GameService012Main>();
        view = root->findChild("View")->getComponent<GameSerivice12View>();
        main->setGameControlMgr(&p.object());
        popup = root->findChild("Popup")->getComponent<testkit::InstantWin>();
        main->controller()->SetWinEffect(&popup->object());
        frames(2);  // the reels make their cells
        main->NetworkHandle(base::ByteArray(writeLogin(kLogin)));
    }

    /// One paid spin of these rounds, answered with the client's own evaluation as the win; runs until the spin has
    /// ended and notes each special run. Answers the evaluation.
    std::shared_ptr<AllWinData> spin(const Round& base, const std::vector<Round>& freeGames = {}) {
        const std::vector<uint8_t> rounds = writeRounds(base, freeGames);
        ResultData result = readRounds(rounds, 0);
        auto wins = LineCheck::evaluate(kBet, result);
        const int32_t win = wins ? wins->AllWinScore : 0;
        const uint32_t final = coins() - kBet + uint32_t(win);
        panel->allButton()->spinButton()->click();
        frames(3);
        main->NetworkHandle(
            base::ByteArray(base::protocol::writeResult(base::protocol::kMsgSpin, final, uint32_t(win), rounds)));
        bool wasRunning = false;
        for (int i = 0; i < 30 * 300 && slot::CGameControlStructure::isPlaying(); ++i) {
            frames(1);
            const int turning = reelsTurning();
            const bool running = view->bars()->specialRun() && turning > 0;
            if (running && !wasRunning)
                runs.push_back({turning, view->sequence().freeGamesLeft(), freeFrameShown(), counterShown()});
            wasRunning = running;
        }
        EXPECT_FALSE(slot::CGameControlStructure::isPlaying()) << "the spin ended";
        EXPECT_EQ(coins(), final);
        EXPECT_TRUE(reports.empty()) << reports.front();
        return wins;
    }
    int reelsTurning() const {
        int n = 0;
        for (const auto& reel : view->bars()->m_listBarUnit)
            if (reel && reel->isRun()) ++n;
        return n;
    }
    bool freeFrameShown() const { return root->findChild("Canvas/Bg/Frame/BG_FreeGame")->activeSelf(); }
    bool counterShown() const {
        const engine::Button* counter = panel->allButton()->customizeButton();
        return counter && counter->object().activeSelf();
    }
    void expectCellsShow(const Board& board) const {
        for (int k = 0; k < kCells; ++k) EXPECT_EQ(view->bars()->cell(k)->getIconIndex(), board[size_t(k)]) << k;
    }

    engine::Object* root = nullptr;
    GameService012Main* main = nullptr;
    GameSerivice12View* view = nullptr;
    testkit::InstantWin* popup = nullptr;
    std::vector<SpecialRun> runs;
};

}  // namespace

TEST_F(Machine012, AGrowingWinRespinsTheCellsItDoesNotHoldAndPaysTheLastBoardOnce) {
    // The first respin brings a fourth 0 to the top row, the second adds nothing: three boards in the chain.
    std::vector<int> respins{0};  // cell 3 of the first respin; then cells 4 to 14 as they were, twice
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 4; k < kCells; ++k) respins.push_back(kTopThree[size_t(k)]);
    const auto wins = spin({kTopThree, respins});
    ASSERT_TRUE(wins);
    const auto& chain = wins->m_ResultData.m_iListAryIconData;
    ASSERT_EQ(chain.size(), 3u) << "the evaluation's chain";
    ASSERT_EQ(runs.size(), 2u) << "one respin for each board after the first";
    EXPECT_EQ(runs[0].turning, kCells - 3) << "the three 0s held";
    EXPECT_EQ(runs[1].turning, kCells - 4) << "the four 0s held";
    EXPECT_FALSE(runs[0].free || runs[0].counter);
    EXPECT_EQ(popup->amounts, (std::vector<int64_t>{wins->m_WinData.WinScore})) << "counted up once, at the end";
    EXPECT_EQ(wins->m_WinData.WinScore, int32_t(4 * kBet)) << "four 0s from the left: 4 × the bet";
    expectCellsShow(chain.back());
}

TEST_F(Machine012, ABoardOnWhichEveryCellWinsGoesToItsWinWithoutARespin) {
    Board sevens;
    sevens.fill(7);
    const auto wins = spin({sevens, {}});
    ASSERT_TRUE(wins);
    EXPECT_TRUE(runs.empty()) << "nothing is left to respin";
    EXPECT_EQ(popup->amounts, (std::vector<int64_t>{wins->m_WinData.WinScore}));
    EXPECT_GT(wins->m_WinData.WinScore, 0);
    expectCellsShow(sevens);
}

TEST_F(Machine012, FiveScattersTurnTheCurtainToFiveFreeGamesThatCountDownAndBack) {
    // The scatters hold, the ten other cells respin to nothing new; then five free games that win nothing.
    std::vector<int> respins;
    for (int k = 0; k < kCells; ++k)
        if (kScatters[size_t(k)] != kScatter) respins.push_back(kScatters[size_t(k)]);
    const std::vector<Round> freeGames(5, Round{kQuiet, {}});
    const auto wins = spin({kScatters, respins}, freeGames);
    ASSERT_TRUE(wins);
    ASSERT_EQ(wins->m_AryFreeWinData.size(), 5u);
    ASSERT_EQ(runs.size(), 6u) << "the base game's respin and the five free games";
    EXPECT_EQ(runs[0].turning, kCells - 5);
    EXPECT_FALSE(runs[0].free);
    for (int game = 0; game < 5; ++game) {
        const SpecialRun& run = runs[size_t(game + 1)];
        EXPECT_EQ(run.turning, kCells) << "a free game rolls every reel";
        EXPECT_EQ(run.gamesLeft, 5 - game);
        EXPECT_TRUE(run.free && run.counter) << game;
    }
    ASSERT_TRUE(view->curtain());
    const auto* count = view->curtain()->object().findChild("Count");
    ASSERT_TRUE(count);
    ASSERT_TRUE(count->getComponent<engine::Image>()->sprite());
    EXPECT_EQ(count->getComponent<engine::Image>()->sprite()->name, "free-5");
    EXPECT_FALSE(freeFrameShown()) << "the curtain went back";
    EXPECT_TRUE(root->findChild("Canvas/Bg/Frame/BG_Normal")->activeSelf());
    EXPECT_FALSE(counterShown());
    expectCellsShow(kQuiet);
}
