// Game 014's machine on a standard panel (a bet of 500): the staircase's layout and stop ticks, the stop button's
// window, the login board shown upside down within each reel, a spin whose scatters and two paths are shown one after
// another (the scatters first, each win's cells lit and the others darkened) and counted into the panel, a bonus path
// lit after the pays that asks for one bonus game however many paths the board holds, the results that cannot be
// played (a board cut short, a symbol off the table, more than ten scatters), which end through the stalled-spin exit
// on the server's wallet, and the refusals, a short one included. A small machine made in code: six reels of 2 to 7
// rows, the still cells over them, no pictures, sounds or win popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/014/Game014Types.h"
#include "games/014/GameService14Main.h"
#include "games/014/PlayMachine.h"
#include "games/014/rules/Messages.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/PanelTest.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/MsgBoxData.h"

using namespace GameService014;

namespace {

testkit::Node machineNode() {
    using testkit::Node;
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", MAX_ICONTYPE));
    const engine::Value reels = testkit::texts(testkit::numbered("Main/Controller/Board/Reel", BAR_COUNT));
    Node board("Board");
    for (int k = 0; k < BAR_COUNT; ++k)
        board.child(Node("Reel" + std::to_string(k))
                        .with("GameService014::CBarUnit", {{"m_pSlotUnit", "Main/Templates/ReelCell"},
                                                           {"m_iUnitConut", kRows[size_t(k)]},
                                                           {"m_iWidth", 150},
                                                           {"m_iHeight", 74},
                                                           {"m_fRunSpeed", 40}}));
    return Node("Machine").child(
        Node("Main")
            .with("slot::SpriteAnim")
            .with("GameService014::GameService14Main",
                  {{"m_BarMgr", "Main/Controller"}, {"m_PlayMachine", "Main/Controller"}, {"m_sprIcon", icons}})
            .children({Node("Templates")
                           .inactive()
                           .children({Node("ReelCell").size(150, 74).with("engine::Image").with("slot::CSlotUnit"),
                                      Node("PlayUnit")
                                          .size(150, 74)
                                          .with("engine::Image")
                                          .with("GameService014::PlayUnit")
                                          .children({Node("Dark").size(150, 74).with("engine::Image"),
                                                     Node("Effect").size(160, 84).with("engine::Image")})}),
                       Node("Controller")
                           .with("GameService014::CBarManager", {{"m_listBarUnit", reels},
                                                                 {"m_arySprite", icons},
                                                                 {"m_pPlayUnit", "Main/Templates/PlayUnit"}})
                           .with("GameService014::PlayMachine", {{"m_BarMgr", "Main/Controller"}})
                           .child(board),
                       Node("Front_Bg")}));
}

// Reel 0 holds 4s, reel 1 5s and the later reels 6s: no path leaves reel 0.
Board quiet() {
    Board b{};
    for (int cell = 0; cell < MAX_UNIT; ++cell) b[size_t(cell)] = reelOf(cell) == 0 ? 4 : reelOf(cell) == 1 ? 5 : 6;
    return b;
}

constexpr uint32_t kBet = 500;

class Machine014 : public testkit::PanelTest {
protected:
    Machine014() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame014Types();
        auto& p = makePanel();
        root = &testkit::build(world, machineNode());
        main = root->findChild("Main")->getComponent<GameService14Main>();
        machine = main->controller();
        main->setGameControlMgr(&p.object());
        p.onWashScoreEnd.add([this] { ++washEnds; });
        machine->reels()->m_BonusCallBack = [this] { ++bonusCalls; };
        frames(2);
        login = quiet();
        for (int row = 0; row < kRows[5]; ++row) login[size_t(cellOf(5, row))] = row;
        const base::ByteArray message(writeLogin(login));
        main->NetworkHandle(message);
        main->gameInitialData(message);
    }

    /// Starts a spin and answers it with `board` after the head, the wallet the server's after a win of `win` and a
    /// bonus game's `bonus`.
    void spin(const std::vector<uint8_t>& board, uint32_t win, uint32_t bonus = 0) {
        final = coins() - kBet + win + bonus;
        panel->allButton()->spinButton()->click();
        frames(3);
        main->NetworkHandle(base::ByteArray(base::protocol::writeResult(kMsgSpin, final, win, board)));
    }
    void spin(const Board& board, uint32_t win, uint32_t bonus = 0) { spin(writeBoard(board), win, bonus); }
    /// Runs frames until `done` holds (at most `limit`); the frames it took.
    template <class Done>
    int until(Done done, int limit = 30 * 40) {
        int n = 0;
        while (n < limit && !done()) {
            frames(1);
            ++n;
        }
        return n;
    }
    int untilEnd() {
        const int ends = washEnds;
        return until([&] { return washEnds != ends; });
    }
    std::vector<int> lit() const {
        std::vector<int> cells;
        const auto& units = machine->reels()->AryPlayUnit();
        for (int i = 0; i < MAX_UNIT; ++i)
            if (units[size_t(i)] && units[size_t(i)]->effectShown()) cells.push_back(i);
        return cells;
    }
    int darkened() const {
        const auto& units = machine->reels()->AryPlayUnit();
        return int(std::count_if(units.begin(), units.end(), [](const PlayUnit* u) { return u && u->dark(); }));
    }

    engine::Object* root = nullptr;
    GameService14Main* main = nullptr;
    PlayMachine* machine = nullptr;
    Board login{};
    int washEnds = 0;
    int bonusCalls = 0;
    uint32_t final = 0;
};

}  // namespace

TEST_F(Machine014, TheStaircaseStandsAsLaidOutAndItsReelsStopOneAfterAnother) {
    CBarManager& reels = *machine->reels();
    EXPECT_EQ(reels.cellCount(), MAX_UNIT);
    ASSERT_TRUE(reels.AryPlayUnit()[26] && reels.AryPlayUnit()[26]->m_tEffect);
    EXPECT_EQ(reels.AryPlayUnit()[26]->m_tEffect->parent()->name(), "Front_Bg") << "highlights draw over the board";
    const glm::vec3 last = reels.m_listBarUnit[5]->transform().localPosition();
    EXPECT_EQ(last, glm::vec3(384, 242, 0)) << "−386 + 5 × 154, 57 + 5 × 37";
    // The login board fills each reel from its bottom row up: reel 5's top row shows its group's last byte.
    EXPECT_EQ(reels.m_listBarUnit[5]->getIndex(0)->getIconIndex(), kRows[5] - 1);
    EXPECT_EQ(reels.m_listBarUnit[5]->getIndex(kRows[5] - 1)->getIconIndex(), 0);
    panel->allButton()->spinButton()->click();
    frames(1);
    for (int k = 0; k < BAR_COUNT; ++k) EXPECT_EQ(reels.m_listBarUnit[size_t(k)]->m_iAutoStopTick, 30 + 5 * k);
    reels.OnbtnStop();
    for (int k = 0; k < BAR_COUNT; ++k) EXPECT_EQ(reels.m_listBarUnit[size_t(k)]->m_iAutoStopTick, 1 + k);
}

TEST_F(Machine014, AFreshGameDataMessageKeepsTheMachinesOneListenerOnThePanel) {
    const size_t washes = panel->onWashScoreEnd.size(), ends = panel->_eventGameEndcallback().size();
    main->gameInitialData(base::ByteArray(writeLogin(login)));
    EXPECT_EQ(panel->onWashScoreEnd.size(), washes);
    EXPECT_EQ(panel->_eventGameEndcallback().size(), ends);
}

TEST_F(Machine014, TheStopButtonShowsForASecondOnceTheReelsHaveRunOneAndItsPressLandsThemAtOnce) {
    engine::Button* stop = panel->allButton()->stopButton();
    ASSERT_NE(stop, nullptr);
    const auto shown = [&] { return stop->object().activeSelf(); };
    const auto reelsRunning = [&] { return machine->reelsRunning(); };
    // Left alone: the button comes after a second of running and goes with the reels or a second later.
    spin(quiet(), 0);
    const int opened = until(shown) + 3;
    EXPECT_NEAR(opened, 30, 2) << "shown after OPEN_STOP_TIME";
    const int closed = until([&] { return !shown(); });
    EXPECT_LE(closed, 30 + 1) << "hidden after CLOSE_STOP_TIME at the latest";
    const int ran = opened + closed + until([&] { return !reelsRunning(); });
    untilEnd();
    // Pressed: every reel lands at once, the button goes, and the spin ends as usual.
    spin(quiet(), 0);
    until(shown);
    ASSERT_TRUE(reelsRunning());
    stop->click();
    EXPECT_FALSE(shown());
    const int pressed = opened + until([&] { return !reelsRunning(); });
    EXPECT_LT(pressed, ran - 15) << "the stop ticks became 1 + i: " << pressed << " frames, not " << ran;
    untilEnd();
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Machine014, ScattersAndTwoPathsShowOneAfterAnotherScattersFirstAndCountIntoThePanel) {
    // 1s from cell 0 over cells 2 and 5 (2.4 × 500), 3s from cell 1 over cells 4 and 8 (1.0 × 500), three scatters
    // (0.8 × 500).
    Board b = quiet();
    for (const int cell : {0, 2, 5}) b[size_t(cell)] = 1;
    for (const int cell : {1, 4, 8}) b[size_t(cell)] = 3;
    for (const int cell : {13, 19, 26}) b[size_t(cell)] = SCATTER_TYPE;
    const uint32_t win = 1200 + 500 + 400;
    spin(b, win);
    std::vector<std::vector<int>> seen;
    int32_t counted = 0;
    const int n = until([&] {
        counted = std::max(counted, panel->iWinMoney());
        const auto cells = lit();
        if (!cells.empty() && (seen.empty() || seen.back() != cells)) {
            seen.push_back(cells);
            EXPECT_EQ(darkened(), MAX_UNIT - int(cells.size())) << "every other cell is darkened";
        }
        return !machine->spinning();
    });
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{13, 19, 26}, {0, 2, 5}, {1, 4, 8}}));
    EXPECT_GT(n, 3 * 2 * 30) << "each win shows for its wait";
    EXPECT_EQ(counted, int32_t(win)) << "each pay joined the running win";
    untilEnd();
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(bonusCalls, 0);
}

TEST_F(Machine014, ABonusPathLightsAfterThePaysAndAsksForOneBonusGameForTwoPaths) {
    Board b = quiet();
    for (const int cell : {0, 1, 2, 5, 9, 14, 20}) b[size_t(cell)] = BONUS_TYPE;
    for (const int cell : {13, 19, 26}) b[size_t(cell)] = SCATTER_TYPE;
    spin(b, 400, 3'000);
    ASSERT_LT(until([&] { return machine->showingBonus(); }), 30 * 20);
    EXPECT_EQ(machine->shown(), 3) << "the scatters, then both bonus paths passed over";
    EXPECT_EQ(lit(), (std::vector<int>{1, 2, 5, 9, 14, 20})) << "the last bonus path";
    EXPECT_EQ(bonusCalls, 0);
    const int held = until([&] { return bonusCalls > 0; });
    EXPECT_NEAR(held, 2.5 * 30, 3) << "the bonus path shows 2.5 s";
    frames(60);
    EXPECT_EQ(bonusCalls, 1) << "one bonus game";
    EXPECT_TRUE(machine->spinning()) << "the spin waits for the bonus game";
    machine->OnBonusOver(3'000);
    untilEnd();
    EXPECT_EQ(machine->bonusMoney(), 0);
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Machine014, ResultsThatCannotBePlayedEndTheSpinOnTheServersWallet) {
    std::vector<uint8_t> cut = writeBoard(quiet());
    cut.pop_back();
    std::vector<uint8_t> empty = writeBoard(quiet());
    empty[3] = 0x07;  // cell 6 reads −1
    std::vector<uint8_t> high = writeBoard(quiet());
    high[0] = 0xC5;  // cell 0 reads 11
    Board scatters = quiet();
    for (int i = 0; i < 11; ++i) scatters[size_t(9 + i)] = SCATTER_TYPE;
    struct Case {
        const char* what;
        std::vector<uint8_t> board;
    };
    const Case cases[] = {
        {"a board cut short", cut},
        {"a nibble 0", empty},
        {"a symbol above the table", high},
        {"eleven scatters", writeBoard(scatters)},
    };
    auto& reporter = world.createObject("Reports").addComponent<core::ErrorLogReport>();
    size_t filed = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The server's wallet says the spin won 1,000, whatever the machine could show.
        spin(k.board, 1'000);
        EXPECT_LT(untilEnd(), 30 * 40) << "the spin ends";
        EXPECT_EQ(coins(), final);
        EXPECT_FALSE(machine->spinning());
        const size_t packets = packetReports(reporter);
        EXPECT_EQ(packets, filed + 1);
        filed = packets;
        finishSpin();
    }
}

TEST_F(Machine014, ARefusalShowsItsMessageAndAShortOneMessage100BothLeaving) {
    struct Case {
        std::vector<uint8_t> packet;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{{{121, 2, 0, 0, 22}, "You do not have enough coins."},
                                           {{121, 2, 22}, "Something went wrong (code 0)."}}) {
        SCOPED_TRACE(c.text);
        ui::DialogMgr::DoDestroy();
        panel->allButton()->spinButton()->click();
        frames(3);
        main->NetworkHandle(base::ByteArray(c.packet));
        ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u);
        auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(ui::DialogMgr::waiting().front());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->_SMsgBoxInfo().m_sMessage, c.text);
        const int before = exits;
        box->_SMsgBoxInfo().m_OkEvent();
        EXPECT_EQ(exits, before + 1);
    }
}
