// Game 005's machine on a standard panel: its reels, records and spin end, the bonus, the replay of the last wins,
// and the entry object's reading of results, each against a small machine made from a template.
#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "games/005/CGame05Main.h"
#include "games/005/Game005Types.h"
#include "games/005/IIconFX.h"
#include "games/005/SlotMachine.h"
#include "games/005/rules/Messages.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "slot/reels/SlotBar.h"
#include "testkit/machine/PanelTest.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/MsgBoxData.h"

using namespace GameService005;

namespace {

/// Marks nothing, and remembers the cells each show played.
class RecordingFx : public engine::Component, public IIconFX {
public:
    static void describe(engine::Type<RecordingFx>&) {}
    void initFX() override { cells = frameNum(); }
    void instantiateFlashFrames(int, engine::Object&) override { ++made; }
    // The new list must be opened before the base class runs, because the base calls playFX for
    // the lit cells and playFX appends to the last list. One show therefore gives one list, even
    // if it lights nothing.
    void ShowFlashFrame(std::span<const bool> flags, std::span<const int> board) override {
        shown.emplace_back();
        IIconFX::ShowFlashFrame(flags, board);
    }
    void CloseFlashFrame() override {
        ++closed;
        IIconFX::CloseFlashFrame();
    }
    void playFX(int position, int) override { shown.back().push_back(position); }
    void stopFX(int) override {}
    // cells holds what frameNum() gave at initFX and made counts the frames built; the tests want
    // both at kCells, one per cell. closed counts the calls of CloseFlashFrame.
    int cells = 0, made = 0, closed = 0;
    std::vector<std::vector<int>> shown;
};

/// Five reels of 3, 4, 5, 4 and 3 rows under the machine's window, a recording cell effect and an instant win pop-up.
testkit::Node machineNode() {
    using testkit::Fields;
    using testkit::Node;
    Node reels("Reels");
    for (int r = 0; r < kReels; ++r) {
        // The strip's sizes follow the reel's rows: reel 2 with 5 rows gets 6 units, a start
        // position of 200 and a stop delay of 4, while reel 0 with 3 rows gets 4, 100 and 2.
        const int rows = kRows[size_t(r)];
        reels.child(Node("Reel" + std::to_string(r))
                        .with("GameService005::SlotRoller", {{"m_slotUnit", "Templates/Cell"},
                                                             {"rollerIndex", r},
                                                             {"m_iSlotRow", rows + 1},
                                                             {"m_fStartPos", (rows - 1) * 50},
                                                             {"m_fAddSpeed", 5},
                                                             {"m_fMaxSpeed", 50},
                                                             {"m_iDelayStopCount", r + 2},
                                                             {"m_iFillerMin", 0},
                                                             {"m_iFillerMax", 10}}));
    }
    // The names carry the symbol's number, so a test can tell which symbol a cell shows from its
    // sprite's name alone, as "sym-3" for symbol 3.
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", MAX_ICON + 1));
    const engine::Value::List sprites{
        Fields{{"m_SpriteName", "m_GameIcon"}, {"m_TargerSprite", icons}},
        Fields{{"m_SpriteName", "flashFrameIcons"}, {"m_TargerSprite", testkit::texts({"frame-0", "frame-1"})}}};
    return Node("Machine")
        .with("GameService005::SpriteCollection", {{"m_sSpriteMgr", sprites}})
        .with("GameService005::CGame05Main", {{"slotmachine", "Window"}, {"m_sprIcon", icons}})
        .children({Node("Templates")
                       .inactive()
                       .children({Node("Cell").size(150, 100).with("engine::Image").with("slot::SlotUnit"),
                                  Node("Fx").with("test005::RecordingFx")}),
                   Node("Popup").with("testkit::InstantWin"),
                   Node("Window")
                       .with("GameService005::SlotMachine",
                             {{"m_templateIconFx", "Templates/Fx"},
                              {"m_tfIconFx", "Window"},
                              {"roller", testkit::texts(testkit::numbered("Window/Reels/Reel", kReels))}})
                       .child(reels)});
}

// Builds the machine and its panel, joins them through the panel's events and leaves the machine
// idle on kLogin, so a test can start with spin().
class Machine005 : public testkit::PanelTest {
protected:
    Machine005() {
        // Registration comes before the build, since the template names its components by text.
        slot::registerReelTypes();
        registerGame005Types();
        engine::registerType<RecordingFx>("test005::RecordingFx");
        auto& p = makePanel();
        root = &testkit::build(world, machineNode());
        main = root->getComponent<CGame05Main>();
        machine = main->slotmachine();
        popup = root->findChild("Popup")->getComponent<testkit::InstantWin>();
        machine->setGameControlMgr(p);
        machine->init();
        machine->SetWinEffect(&popup->object());
        // The machine starts its reels from the panel's event, so a click on the spin button
        // drives both.
        p.onStartGame.add([this] { machine->StartSlot(); });
        p.onWashScoreEnd.add([this] { ++washEnds; });
        frames(2);  // the reels make their cells
        main->NetworkHandle(base::ByteArray(writeLogin(kLogin)));
        // The cast gives null if the machine made another effect than the template's, which the
        // first test checks before it reads the recordings.
        fx = dynamic_cast<RecordingFx*>(machine->iconFX());
    }

    /// Spins to `board` with the server's wallet after it and its win; the result comes with the reels at full
    /// speed.
    void spin(const Board& board, uint32_t finalMoney, uint32_t win) {
        // The click comes first and the frames let the reels run up. The same packet then goes to
        // both sides: the machine takes the board from it, the panel the wallet and the win.
        panel->allButton()->spinButton()->click();
        frames(12);
        main->NetworkHandle(base::ByteArray(writeResult(finalMoney, win, board)));
        panel->setGameResultInfo(base::ByteArray(writeResult(finalMoney, win, board)), finalMoney, win);
    }

    // The state is tested before a frame is run, so a machine already in `state` returns at once.
    // The assertion ends this helper but not the calling test, which goes on after a timeout.
    void until(MachineState state, int limit = 600) {
        for (int i = 0; i < limit && machine->state() != state; ++i) frames(1);
        ASSERT_EQ(machine->state(), state);
    }

    // Gives null when the row has no unit or the unit no image. Rows count as in cellIndex, from
    // the top.
    std::shared_ptr<engine::gfx::Sprite> picture(int reel, int row) const {
        slot::SlotUnit* unit = machine->roller(reel)->unitAt(row);
        return unit && unit->image() ? unit->image()->sprite() : nullptr;
    }

    // Wins nothing from either side: reels 0 and 1 share no symbol, nor do reels 4 and 3, and it
    // has no wild, scatter or bonus symbol. A spin that falls back on it has no record to show.
    static constexpr Board kLogin = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3};
    // 3 over reels 0-2 from the left and 6 over reels 4-2 from the right: at the bet of 500, 200 and 100 coins.
    static constexpr Board kTwoWays = {3, 7, 8, 3, 5, 5, 4, 3, 6, 1, 1, 1, 6, 2, 2, 2, 6, 4, 4};
    engine::Object* root = nullptr;
    CGame05Main* main = nullptr;
    SlotMachine* machine = nullptr;
    testkit::InstantWin* popup = nullptr;
    RecordingFx* fx = nullptr;
    // Counts the panel's ends of spin over the whole test, so a second spin brings it to 2.
    int washEnds = 0;
};

}  // namespace

TEST_F(Machine005, ASpinShowsEachRecordAddsItsAmountAndEndsOnceOnTheServersWallet) {
    ASSERT_TRUE(machine->isInit());
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->cells, kCells);
    EXPECT_EQ(fx->made, kCells);
    EXPECT_EQ(machine->result4Check(), kLogin);
    const uint32_t final = 100'000 - 500 + 300;
    spin(kTwoWays, final, 300);
    until(MachineState::STOP, 60);
    until(MachineState::IDLE);
    testkit::PanelTest::finishSpin(400);
    // Symbol 3 pays 500 × 4 = 2,000 tenths, or 200 coins, and symbol 6 pays 500 × 2 = 1,000
    // tenths, or 100. The left-hand record comes first.
    EXPECT_EQ(popup->amounts, (std::vector<int64_t>{200, 100}));
    EXPECT_EQ(fx->shown, (std::vector<std::vector<int>>{{0, 3, 7}, {8, 12, 16}}));
    EXPECT_EQ(washEnds, 1);
    EXPECT_EQ(coins(), final);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(reports.empty()) << reports.front();
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows[size_t(reel)]; ++row)
            EXPECT_EQ(picture(reel, row)->name, "sym-" + std::to_string(kTwoWays[size_t(cellIndex(reel, row))]));
}

TEST_F(Machine005, AReplayOnlyFlashesTheCellsAndASpinStartEndsIt) {
    spin(kTwoWays, 100'000 - 500 + 300, 300);
    until(MachineState::IDLE);
    finishSpin(400);
    const uint32_t after = coins();
    machine->ReplayFlashFrame();
    EXPECT_EQ(machine->state(), MachineState::SHOW);
    until(MachineState::IDLE);
    // Extra frames after the return to IDLE give a late show, amount or spin end time to appear
    // before the counts are compared.
    frames(60);
    EXPECT_EQ(fx->shown.size(), 4u) << "both records again";
    EXPECT_EQ(popup->amounts.size(), 2u) << "no amount shown or added again";
    EXPECT_EQ(washEnds, 1) << "no second spin end";
    EXPECT_EQ(coins(), after);

    // This replay is cut off after 5 frames, so the spin starts while the machine is still
    // showing.
    machine->ReplayFlashFrame();
    frames(5);
    spin(kTwoWays, after - 500 + 300, 300);
    EXPECT_NE(machine->state(), MachineState::SHOW) << "the spin start ended the replay";
    until(MachineState::IDLE);
    finishSpin(400);
    EXPECT_EQ(washEnds, 2);
    // The replays cost nothing: 99,800 after the first spin becomes 99,600 after the second.
    EXPECT_EQ(coins(), after - 500 + 300);
}

TEST_F(Machine005, ACellThatLandsOnAnotherPictureIsRedrawnAndTheSpinStillEnds) {
    spin(kTwoWays, 100'000 - 500 + 300, 300);
    // Set after the result has arrived, so it replaces the four pictures of reel 1 while the board
    // the machine evaluates stays kTwoWays.
    machine->roller(1)->setResult({8, 8, 8, 8});  // the reel lands on other pictures than the board's
    until(MachineState::IDLE);
    finishSpin(400);
    // Row 0 of reel 1 is cell 3, where the board has symbol 3; the reel had landed on 8.
    EXPECT_EQ(picture(1, 0)->name, "sym-3");
    EXPECT_EQ(popup->amounts, (std::vector<int64_t>{200, 100}));
    EXPECT_EQ(washEnds, 1);
}

TEST_F(Machine005, TheBonusPatternAsksForTheBonusGameAndItsWinJoinsTheSpin) {
    // Cells 0, 3, 8, 13 and 18 hold a bonus symbol or the wild, one on each reel, and no way or
    // scatter pays beside them.
    const Board bonus = {10, 1, 2, 0, 5, 6, 7, 8, 10, 5, 6, 7, 4, 10, 4, 4, 5, 6, 10};
    const uint32_t final = 100'000 - 500 + 4'000;
    // The wallet sent already includes the 4,000, but the win is 0: the machine learns of the
    // bonus win through BonusEndCallBack.
    spin(bonus, final, 0);
    until(MachineState::BONUS);
    EXPECT_EQ(fx->shown.size(), 1u);
    EXPECT_TRUE(popup->amounts.empty()) << "the bonus record pays nothing of its own";
    frames(30);
    EXPECT_EQ(machine->state(), MachineState::BONUS) << "it waits for the bonus game";
    machine->BonusEndCallBack(4'000);
    until(MachineState::IDLE, 60);
    EXPECT_EQ(winText(), "4,000") << "back at the machine the win counter shows the bonus win before counting it in";
    finishSpin(400);
    EXPECT_EQ(washEnds, 1);
    EXPECT_EQ(coins(), final);
    EXPECT_EQ(winText(), "0") << "the count-up moved the whole win into the wallet";
}

TEST_F(Machine005, ResultsThatCannotBeReadLeaveTheMachineOrFallBackOnTheLoginBoard) {
    // A cell outside the symbols: the spin stops on the login board.
    auto packet = writeResult(100'000, 0, kTwoWays);
    // The byte was 0x48, symbols 3 and 7. Now cell 0 reads as 0 - 1 = -1, and that one cell is
    // enough to refuse the board.
    packet[10] = 0x04;  // cell 0: nibble 0
    panel->allButton()->spinButton()->click();
    main->NetworkHandle(base::ByteArray(packet));
    // The whole login board is taken, not just the bad cell replaced.
    EXPECT_EQ(main->spinResult(), kLogin);
    EXPECT_EQ(machine->result4Check(), kLogin);
    until(MachineState::IDLE);
    finishSpin(400);
    EXPECT_EQ(washEnds, 1);

    // Refusals: any status but 1, and a result too short to hold its board, show a box whose OK leaves.
    struct Case {
        std::vector<uint8_t> packet;
        std::string text;
    };
    auto shortResult = writeResult(100'000, 0, kTwoWays);
    // A full result has 20 bytes with cells from byte 10, so 15 bytes keep the good status but
    // lose half of the cells.
    shortResult.resize(15);
    for (const Case& c : std::vector<Case>{{{121, 2, 0, 0, 22}, "You do not have enough coins."},
                                           {shortResult, "Something went wrong (code 100)."}}) {
        // Clears boxes left by the case before, so the one found waiting belongs to this packet.
        ui::DialogMgr::DoDestroy();
        main->NetworkHandle(base::ByteArray(c.packet));
        ASSERT_EQ(ui::DialogMgr::waiting().size(), 1u);
        auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(ui::DialogMgr::waiting().front());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->_SMsgBoxInfo().m_sMessage, c.text);
        // exits carries over from the previous case, so the check is on the increase.
        const int before = exits;
        box->_SMsgBoxInfo().m_OkEvent();
        EXPECT_EQ(exits, before + 1);
    }
}
