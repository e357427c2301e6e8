// Game 017's machine on a standard panel: the login board, a paid spin with a respin (the specials locked, only the
// other reels rolling), a spin that wins ten free games (the centre column held as sevens, the counter falling from
// ten to one), twenty under their own count picture, results that once hung, and a failed check after leaving and
// coming back, which shows the run's first login. A small machine made from a template:
// nine one-cell reels, their still cells, locks and lines, the background of the free games without its animations
// (so its steps end at once), no pictures or sounds.
#include <gtest/gtest.h>

#include <vector>

#include "base/protocol/GameMessages.h"
#include "core/CoreTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "games/017/Game017Types.h"
#include "games/017/GameService017Main.h"
#include "games/017/rules/Messages.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService017;

namespace {

testkit::Node machineNode() {
    using testkit::Node;
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", kSymbols));
    Node reels("Reels"), locks("Locks"), lines("Lines");
    reels.with("GameService017::CBarMachine",
               {{"m_listBarUnit", testkit::texts(testkit::numbered("Stage/View/Reels/Reel", kCells))},
                {"m_arySprite", icons},
                {"m_pPlayUnit", "Templates/PlayUnit"},
                {"m_AryLock", testkit::texts(testkit::numbered("Stage/View/Locks/Lock", kCells))}});
    for (int k = 0; k < kCells; ++k) {
        reels.child(Node("Reel" + std::to_string(k))
                        .with("slot::CBarUnit", {{"m_pSlotUnit", "Templates/ReelCell"},
                                                 {"m_iUnitConut", 1},
                                                 {"m_iWidth", 160},
                                                 {"m_iHeight", 160},
                                                 {"m_bStopbyTime", true},
                                                 {"m_fStopTime", 0.3}}));
        const std::string lock = "Stage/View/Locks/Lock" + std::to_string(k);
        locks.child(
            Node("Lock" + std::to_string(k)).with("engine::Image").with("GameService017::Lock", {{"m_imgLock", lock}}));
    }
    for (int n = 0; n < kLines; ++n) lines.child(Node("Line" + std::to_string(n)).with("engine::Image"));
    lines.with("GameService017::LineMgr",
               {{"m_imgLine", testkit::texts(testkit::numbered("Stage/View/Lines/Line", kLines))}});
    return Node("Machine")
        .with("GameService017::GameService017Main", {{"m_GameControl", "Controller"}, {"m_sprIcon", icons}})
        .children(
            {Node("Templates")
                 .inactive()
                 .children({Node("ReelCell").size(160, 160).with("engine::Image").with("slot::CSlotUnit"),
                            Node("PlayUnit").size(160, 160).with("engine::Image").with("GameService017::PlayUnit")}),
             Node("Sprites").with("GameService017::SpriteGroup", {{"m_Sprite", icons}}),
             Node("Popup").with("testkit::InstantWin"),
             Node("Stage")
                 .with("GameService017::BgAni", {{"m_imgNormal", "Stage/Normal"},
                                                 {"m_imgFree", "Stage/Free"},
                                                 {"m_imgFreeCount", "Stage/Count"},
                                                 {"m_sprFreeCount", testkit::texts({"free-10", "free-20", "free-30"})}})
                 .children({Node("Normal").with("engine::Image"), Node("Free").inactive().with("engine::Image"),
                            Node("Count").with("engine::Image"),
                            Node("View")
                                .with("GameService017::GameSerivice17View", {{"m_Bar", "Stage/View/Reels"},
                                                                             {"m_BgAni", "Stage"},
                                                                             {"m_LineMgr", "Stage/View/Lines"},
                                                                             {"m_fEndDelay", 0.1}})
                                .children({reels, locks, lines})}),
             Node("Controller").with("GameService017::GameService17Controller", {{"m_GameView", "Stage/View"}})});
}

constexpr uint32_t kBet = 500;  // the kit panel's bet
const Board kLogin{0, 1, 2, 3, 4, 5, 6, 0, 1};
// A 9 in the middle holds the 7 and the 8 beside it; after the respin the top row reads 7 8 8 and the specials count
// six: 25 × the bet.
const Board kBefore{1, 2, 4, 7, 9, 8, 2, 3, 1};
const Board kAfter{7, 8, 8, 7, 9, 8, 2, 3, 1};
// The top row of 8s wins ten free games: three specials, no pay.
const Board kEights{8, 8, 8, 1, 2, 3, 2, 3, 1};
const Board kFreeQuiet{0, kLockedSeven, 2, 3, kLockedSeven, 5, 6, kLockedSeven, 1};

class Machine017 : public testkit::PanelTest {
protected:
    Machine017() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame017Types();
        GameService17Controller::releaseData();  // each test is a run of its own
        enter(kLogin);
    }

    /// Enters the machine, whose game login shows this board.
    void enter(const Board& login) {
        auto& p = makePanel();
        root = &testkit::build(world, machineNode());
        main = root->getComponent<GameService017Main>();
        view = root->findChild("Stage/View")->getComponent<GameSerivice17View>();
        main->setGameControlMgr(&p.object());
        popup = root->findChild("Popup")->getComponent<testkit::InstantWin>();
        main->controller()->SetWinEffect(&popup->object());  // the view takes it under itself
        frames(2);                                           // the reels make their cells
        main->NetworkHandle(base::ByteArray(writeLogin(login)));
    }

    /// One paid spin answered with these records and this win, until the spin has ended; notes the free games owed
    /// and the reels turning at the start of each special run.
    void spin(const std::vector<uint8_t>& records, uint32_t win) {
        const uint32_t final = coins() - kBet + win;
        bool wasRunning = false;
        panel->allButton()->spinButton()->click();
        frames(3);
        main->NetworkHandle(
            base::ByteArray(base::protocol::writeResult(base::protocol::kMsgSpin, final, win, records)));
        for (int i = 0; i < 30 * 300 && slot::CGameControlStructure::isPlaying(); ++i) {
            frames(1);
            const bool running = view->bars()->specialRun() && anyReelRunning();
            if (running && !wasRunning) {
                owed.push_back(view->sequence().freeGameCount());
                turning.push_back(view->bars()->runningReels());
                freeShown.push_back(view->background()->freeShown());
            }
            wasRunning = running;
        }
        EXPECT_FALSE(slot::CGameControlStructure::isPlaying()) << "the spin ended";
        EXPECT_EQ(coins(), final);
    }
    bool anyReelRunning() const {
        for (const auto& reel : view->bars()->m_listBarUnit)
            if (reel && reel->isRun()) return true;
        return false;
    }
    bool anyLockShown() const {
        for (int k = 0; k < kCells; ++k)
            if (view->bars()->lock(k)->shown()) return true;
        return false;
    }
    const GameData& data() { return main->controller()->data(); }

    engine::Object* root = nullptr;
    GameService017Main* main = nullptr;
    GameSerivice17View* view = nullptr;
    testkit::InstantWin* popup = nullptr;
    std::vector<int> owed, turning;
    std::vector<bool> freeShown;
};

}  // namespace

TEST_F(Machine017, ARespinLocksTheSpecialsRollsTheOtherReelsAndPaysTheBoardAfter) {
    EXPECT_EQ(data().m_SpareResultData.m_listAryiIconData.front(), kLogin);
    spin(writeRounds(std::vector<Round>{{kBefore, true, kAfter}}), 25 * kBet);
    EXPECT_EQ(turning, (std::vector<int>{6})) << "the 7, the 9 and the 8 stayed";
    EXPECT_EQ(popup->amounts, (std::vector<int64_t>{25 * kBet}));
    EXPECT_FALSE(anyLockShown()) << "every lock hides at the end";
    EXPECT_TRUE(reports.empty()) << reports.front();
    for (int k = 0; k < kCells; ++k) EXPECT_EQ(view->bars()->cell(k)->getIconIndex(), kAfter[size_t(k)]);
}

TEST_F(Machine017, TenFreeGamesHoldTheCentreColumnAndCountDownToOne) {
    std::vector<Round> rounds{{kEights}};
    for (int game = 0; game < 10; ++game) rounds.push_back({kFreeQuiet});
    spin(writeRounds(rounds), 0);
    EXPECT_EQ(turning, std::vector<int>(10, 6)) << "ten rolls of the six cells off the centre column";
    EXPECT_EQ(owed, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(freeShown, std::vector<bool>(10, true));
    EXPECT_FALSE(view->background()->freeShown()) << "the way back";
    EXPECT_FALSE(anyLockShown());
    for (int k = 0; k < kCells; ++k) EXPECT_FALSE(view->bars()->lock(k)->m_bFreeLock) << "no lock stops answering";
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Machine017, TwoLinesOf8sWinTwentyFreeGamesUnderTheirOwnCountPicture) {
    std::vector<Round> rounds{{{8, 8, 8, 8, 8, 8, 1, 2, 3}}};
    for (int game = 0; game < 20; ++game) rounds.push_back({kFreeQuiet});
    // Six specials on the spin's board: 25 × the bet.
    spin(writeRounds(rounds), 25 * kBet);
    ASSERT_EQ(owed.size(), 20u);
    EXPECT_EQ(owed.front(), 20);
    EXPECT_EQ(owed.back(), 1);
    const auto& count = root->findChild("Stage/Count")->getComponent<engine::Image>()->sprite();
    ASSERT_TRUE(count);
    EXPECT_EQ(count->name, "free-20");
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(Machine017, ResultsThatOnceHungEndOnTheServersFigures) {
    // No whole record: the login's board, no win.
    spin({0, 1, 2, 3}, 0);
    for (int k = 0; k < kCells; ++k) EXPECT_EQ(view->bars()->cell(k)->getIconIndex(), std::max(kLogin[size_t(k)], 0));
    EXPECT_TRUE(popup->amounts.empty());
    // Two respins in the spin's place: four boards, two final, no series of none.
    spin(writeRounds(std::vector<Round>{{kBefore, true, kAfter}, {kBefore, true, kAfter}}), 50 * kBet);
    // Ten final boards, the spin's and nine: a series of ten with nine boards to roll to ends when they run out.
    std::vector<Round> short_{{kEights}};
    for (int game = 0; game < 9; ++game) short_.push_back({kFreeQuiet});
    spin(writeRounds(short_), 0);
    EXPECT_FALSE(anyLockShown());
}

TEST_F(Machine017, AFailedCheckAfterLeavingAndComingBackShowsTheRunsFirstLogin) {
    world.destroy(*root);  // the panel with it
    frames(1);
    enter(kEights);
    spin({0, 1, 2, 3}, 0);
    for (int k = 0; k < kCells; ++k) EXPECT_EQ(view->bars()->cell(k)->getIconIndex(), std::max(kLogin[size_t(k)], 0));
    EXPECT_EQ(data().m_SpareResultData.m_listAryiIconData.size(), 2u) << "both logins kept";
}

TEST_F(Machine017, ASpinsLastBoardThatMakesABigWinIsCountedUpBeforeTheBigWin) {
    // Seven specials and no line: 50 × the bet, counted up on the win display like any board's win.
    spin(writeRounds(std::vector<Round>{{Board{7, 8, 7, 8, 7, 8, 7, 0, 1}}}), 50 * kBet);
    EXPECT_EQ(popup->amounts, (std::vector<int64_t>{50 * kBet}));
    EXPECT_EQ(data().m_iServerScore, 50 * kBet);
    EXPECT_TRUE(reports.empty()) << reports.front();
}
