// The shared pieces of the controller-and-view games: the server check every game's data makes, and the timed
// cell animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "games/common/MvcFrame.h"
#include "games/common/TimedCellEffect.h"
#include "games/common/rules/MvcData.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/show/IWinEffect.h"

namespace {

struct Board {
    std::vector<int> cells;
};
// The check compares AllWinScore with the server's win; a null pointer to this record stands for
// no win at all.
struct Wins {
    int AllWinScore = 0;
};

/// A game of three cells, symbols 0 to 4, its board one byte a cell from byte 10.
class ToyData : public GameCommon::MvcGameData<Board, Wins> {
public:
    // The rule carries the game's number, which appears in the report titles, the test that calls
    // a symbol out of range, and whether a differing win alone makes the game fall back on the
    // spare board.
    explicit ToyData(bool strict) : m_rule{777, [](int s) { return s > 4; }, strict} {}
    std::vector<slot::ScoreReport> reports;  // as the frame files them
    // The hook captures this, so the object must stay where it is once it listens.
    ToyData& listen() {
        m_report = [this](const GameCommon::DataReport& finding) { reports.push_back(GameCommon::reportOf(finding)); };
        return *this;
    }

protected:
    const GameCommon::DataCheckRule& checkRule() const override { return m_rule; }
    bool ParseBoards(base::ByteArray& reader, Board& out) override {
        // A short packet leaves out untouched. The cells are pushed behind whatever out already
        // holds, so it has to come in empty for the board to have three cells.
        if (reader.available() < 3) return false;
        for (int i = 0; i < 3; ++i) out.cells.push_back(reader.readUnsignedByte());
        return true;
    }
    // The rule's range test is put to each of these, so {5, 2, 9} brings two reports.
    std::vector<int> symbolsOf(const Board& b) const override { return b.cells; }

private:
    GameCommon::DataCheckRule m_rule;
};

base::ByteArray packet(std::vector<int> v) {
    base::ByteArray out;
    for (int b : v) out.writeByte(b);
    return out;
}

std::shared_ptr<Wins> win(int score) {
    auto w = std::make_shared<Wins>();
    w->AllWinScore = score;
    return w;
}

}  // namespace

TEST(MvcGameData, TheServerCheckReportsAndFallsBackAsEachGameSays) {
    // result bytes: head with server win 50, then three cells
    const auto head = [](int serverWin, std::vector<int> cells) {
        // After message 121 and status 1 come two numbers of four bytes, high byte first: the
        // wallet, 0x03E8 = 1000, and the win. The win is written into its last byte alone, so it
        // must stay below 256.
        std::vector<int> v{121, 1, 0, 0, 0x03, 0xE8, 0, 0, 0, serverWin};
        v.insert(v.end(), cells.begin(), cells.end());
        return packet(v);
    };
    struct Case {
        const char* what;
        bool strict;
        base::ByteArray result;
        std::shared_ptr<Wins> wins;
        std::vector<std::string> titles;
        bool spare;  // the spin shows the spare board without a win
    };
    const std::vector<Case> cases{
        {"all in range, same win", false, head(50, {1, 2, 3}), win(50), {}, false},
        {"no win on either side", false, head(0, {1, 2, 3}), nullptr, {}, false},
        {"a server win without a client win",
         false,
         head(50, {1, 2, 3}),
         nullptr,
         {"GameSrvice777盤面計算錯誤"},
         false},
        {"a differing win is reported and played",
         false,
         head(50, {1, 2, 3}),
         win(40),
         {"GameSrvice777盤面計算錯誤"},
         false},
        {"the strict game falls back on it", true, head(50, {1, 2, 3}), win(40), {"GameSrvice777盤面計算錯誤"}, true},
        {"two symbols out of range, once each",
         false,
         head(50, {5, 2, 9}),
         win(50),
         {"GameSrvice777Icon超出範圍", "GameSrvice777Icon超出範圍"},
         true},
        {"a board cut short fails the check", false, head(50, {1, 2}), win(50), {"GameService777封包解析錯誤"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToyData data(c.strict);
        // {4, 4, 4} is within range and is no case's own board, so finding it in m_ResultData
        // proves the fallback.
        data.listen().SetSpareData(Board{{4, 4, 4}});
        uint32_t shownMoney = 0;
        data.m_serverFigures = [&](const base::ByteArray&, uint32_t money, uint32_t) { shownMoney = money; };
        data.m_iBetMoney = 9;
        int evaluated = 0;
        // Even the board cut short gets a true answer and its one evaluation, so the spin goes on
        // instead of stopping at the packet.
        ASSERT_TRUE(data.ParseData(c.result, [&] { ++evaluated; }));
        EXPECT_EQ(evaluated, 1);
        EXPECT_EQ(shownMoney, 1000u) << "the panel settles on the server's figures whatever the check says";
        data.CheckData(c.wins);
        std::vector<std::string> titles;
        for (const auto& r : data.reports) titles.push_back(r.trace);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(data.m_bDataCorrect, !c.spare);
        if (c.spare) {
            EXPECT_EQ(data.m_ResultData.cells, (std::vector<int>{4, 4, 4}));
            // The win record goes together with the board it was worked out for, so nothing is
            // animated on the spare one.
            EXPECT_EQ(data.m_AllWinData, nullptr);
        }
        // The total follows the client's win even when the record was dropped: the strict case
        // ends with a null m_AllWinData and a total of 40.
        EXPECT_EQ(data.m_iTotalMoney, c.wins ? c.wins->AllWinScore : 0);
    }
}

TEST(MvcGameData, AMismatchReportNamesBetWinsAndPacketAndTheNextSpinStartsClean) {
    ToyData data(false);
    data.listen().SetSpareData(Board{{0, 0, 0}});
    data.m_iBetMoney = 90;
    // The 8 is above the highest symbol, 4, and the server's 7 differs from the client's 3, so one
    // packet brings both reports, the symbol's first. An empty evaluation callback is accepted.
    ASSERT_TRUE(data.ParseData(packet({121, 1, 0, 0, 0, 1, 0, 0, 0, 7, 8, 1, 1}), {}));
    data.CheckData(win(3));
    ASSERT_EQ(data.reports.size(), 2u);
    EXPECT_EQ(data.reports[0].content, "[Game] Packet:[121, 1, 0, 0, 0, 1, 0, 0, 0, 7, 8, 1, 1]");
    EXPECT_EQ(data.reports[1].content,
              "[client] Bet:90[client] Win:3[Service] Win:7[Game] Packet:[121, 1, 0, 0, 0, 1, 0, 0, 0, 7, 8, 1, 1]");
    EXPECT_FALSE(data.m_bDataCorrect);

    // Here the wins agree at 3 and the symbols are in range, so only something left over from the
    // spin before could fail the check.
    ASSERT_TRUE(data.ParseData(packet({121, 1, 0, 0, 0, 1, 0, 0, 0, 3, 2, 1, 1}), {}));
    data.CheckData(win(3));
    EXPECT_TRUE(data.m_bDataCorrect) << "a failed check affects its own spin only";
    EXPECT_EQ(data.m_ResultData.cells, (std::vector<int>{2, 1, 1}));

    // A refusal is the entry's: the data keeps the previous spin and evaluates nothing.
    bool evaluated = false;
    EXPECT_FALSE(data.ParseData(packet({121, 0, 0, 0, 9}), [&] { evaluated = true; }));
    EXPECT_FALSE(evaluated);
    EXPECT_EQ(data.m_ResultData.cells, (std::vector<int>{2, 1, 1}));
}

namespace {

/// A cell effect that writes down what it is told.
class RecordedCell : public engine::Component, public slot::IFXAnis {
public:
    // Borrowed from the test. It must be set before an effect starts, since the methods use it
    // without a check.
    std::vector<std::string>* calls = nullptr;
    void initFX() override { calls->push_back("init"); }
    void playFX(int position, int symbol) override {
        calls->push_back("on " + std::to_string(position) + " " + std::to_string(symbol));
    }
    void stopFX(int position) override { calls->push_back("off " + std::to_string(position)); }
};

}  // namespace

TEST(TimedCellEffect, OnInTheFirstStepOffAndTheEndInTheStepTheLengthHasRun) {
    engine::registerSceneTypes();
    engine::World world;
    auto& cell = world.createObject("Cell").addComponent<RecordedCell>();
    GameCommon::TimedCellEffect effect;
    std::vector<std::string> calls;
    cell.calls = &calls;
    // The 7 and the 3 are the position and symbol passed on to playFX. The first tick already
    // counts toward the length: 0.5 + 0.5 + 0.49 stays short of 1.5, and the last 0.01 reaches it.
    effect.start(1.5f, cell, 7, 3, [&] { calls.push_back("end"); });
    effect.tick(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"on 7 3"}));
    effect.tick(0.5f);
    effect.tick(0.49f);
    EXPECT_EQ(calls.size(), 1u);
    effect.tick(0.01f);
    // The cell is switched off before the end is told, so the callback finds it already off.
    EXPECT_EQ(calls, (std::vector<std::string>{"on 7 3", "off 7", "end"}));
    EXPECT_FALSE(effect.running());
    effect.tick(1);
    EXPECT_EQ(calls.size(), 3u);

    // A cell that goes while its effect runs is switched no more; the end still comes.
    effect.start(0.5f, cell, 1, 1, [&] { calls.push_back("end"); });
    effect.tick(0.1f);
    // The effect has to notice that its cell is gone instead of calling into it, which is why the
    // list below has no "off 1".
    world.destroyImmediate(cell.object());
    effect.tick(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"on 7 3", "off 7", "end", "on 1 1", "end"}));
}

// ---- The frame's order of calls on a standard panel ----

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "slot/panel/UIAllButton.h"
#include "testkit/machine/PanelTest.h"

namespace {

// One log shared by the view, the controller and the check, so that the order between them can be
// compared. It outlives a test, hence the fixture clears it.
std::vector<std::string> g_calls;

class FrameData : public ToyData {
public:
    FrameData() : ToyData(false) {}
};

/// Pays 10 a cell showing symbol 1; a cell showing 2 calls the bonus.
struct FrameCheck {
    // The answer is given through done before this returns. Two 1s make 20; a score of 0 is passed
    // on as null, the frame's sign for no win.
    void CheckData(int bet, const Board& board, const std::function<void(std::shared_ptr<Wins>)>& done) {
        g_calls.push_back("check " + std::to_string(bet));
        int score = 0;
        for (int s : board.cells) score += s == 1 ? 10 : 0;
        done(score ? win(score) : nullptr);
    }
};

/// A win display that closes at once and remembers what it showed.
class ShownWins : public slot::IComboWinEffect {
public:
    // Calling done at once takes the count-up's time out of the test, so that only the end delay
    // is left to wait for.
    void showEarnMoney(int64_t, base::Callback<> done, float) override { done(); }
    IComboWinEffect& setCombo(int) override { return *this; }
    void showYouWin(int64_t win, base::Callback<> done) override {
        shown.push_back(win);
        done();
    }
    std::vector<int64_t> shown;
};

class FrameView : public GameCommon::MvcView<Board, Wins> {
public:
    static void describe(engine::Type<FrameView>& type) { type.base<GameCommon::MvcView<Board, Wins>>(); }
    void Initial(slot::CGameControlMgr* panel) override {
        m_ControllerMgr = panel;
        g_calls.push_back("view initial");
    }
    void StartRun() override { g_calls.push_back("run"); }
    // shown must be set before barsStopped, because that call leads on to PlayWinAni, which looks
    // for the bonus symbol in it.
    void SetResult(const Board& board) override {
        shown = board.cells;
        g_calls.push_back("stop on result");
        barsStopped();
    }
    // Leaves by exactly one way: winAniOver, or the bonus, whose return ends the animation through
    // BonusBack. Taking neither would leave the spin waiting. wins is null for a spin without a
    // win and for a board replaced by the spare one.
    void PlayWinAni(const WinPtr& wins) override {
        g_calls.push_back(wins ? "win " + std::to_string(wins->AllWinScore) : "no win");
        if (wins) panel()->setTotalWin(wins->AllWinScore);
        const bool bonus = std::count(shown.begin(), shown.end(), 2) > 0;
        if (bonus)
            callBonus();
        else
            winAniOver();
    }
    void InitBarData(const Board& board) override {
        shown = board.cells;
        g_calls.push_back("initial board");
    }
    // The base call adds the bonus to the panel's win and lets the animation end, so it must not
    // be left out, and the panel is read only after it.
    void BonusBack(int32_t money) override {
        bonuses.push_back(money);
        MvcView::BonusBack(money);
        winAfterBonus = panel()->iWinMoney();
    }
    // Null unless a test asks for the display, so the other tests run without one.
    slot::IComboWinEffect* winShow() override { return withDisplay ? &display : nullptr; }
    std::vector<int> shown;
    std::vector<int32_t> bonuses;
    int winAfterBonus = 0;
    bool withDisplay = false;
    ShownWins display;
};

struct Frame {
    using Data = FrameData;
    using View = FrameView;
    using Check = FrameCheck;
};

class FrameController : public GameCommon::MvcController<Frame> {
public:
    static void describe(engine::Type<FrameController>& type) { type.base<GameCommon::MvcController<Frame>>(); }

protected:
    void onInitial(slot::CGameControlMgr&) override { g_calls.push_back("controller initial"); }
    void CallBonus() override {
        g_calls.push_back("bonus");
        // The bonus answer is handed in on the spot: message 19, status 1, and the win of 30 in
        // the last four bytes.
        entry()->NetworkHandle(packet({19, 1, 0, 0, 0, 9, 0, 0, 0, 30}));
    }
};

class FrameEntry : public GameCommon::MvcEntry<FrameController> {
public:
    static void describe(engine::Type<FrameEntry>& type) { type.base<GameCommon::MvcEntry<FrameController>>(); }
    const slot::SlotGameInfo& info() const override {
        // Static because the caller gets a reference, which must outlive the call.
        static const slot::SlotGameInfo info{77, false, "preUIWinEffect", "test"};
        return info;
    }

protected:
    // Byte 0 is the message, so the cells start at byte 1.
    Board decodeLogin(const base::ByteArray& data) const override { return Board{{data[1], data[2], data[3]}}; }
};

class FrameGame : public testkit::PanelTest {
protected:
    // The order matters: the types are registered before the tree names them, the panel exists
    // before the entry is given it, and the login packet comes last, since it puts the initial
    // board on the view.
    FrameGame() {
        engine::registerType<FrameView>("test::FrameView");
        engine::registerType<FrameController>("test::FrameController");
        engine::registerType<FrameEntry>("test::FrameEntry");
        g_calls.clear();
        auto& p = makePanel();
        root = &testkit::build(
            world, testkit::Node("Machine")
                       .with("test::FrameEntry", {{"m_GameControl", "Controller"}})
                       .children({testkit::Node("Controller").with("test::FrameController", {{"m_GameView", "View"}}),
                                  testkit::Node("View").with("test::FrameView")}));
        entry = root->getComponent<FrameEntry>();
        view = root->findChild("View")->getComponent<FrameView>();
        controller = root->findChild("Controller")->getComponent<FrameController>();
        entry->setGameControlMgr(&p.object());
        entry->NetworkHandle(packet({11, 4, 3, 4}));
    }

    // The bonus only raises the wallet expected at the end; the packet's own win stays serverWin.
    void spin(std::vector<int> cells, uint32_t serverWin, uint32_t bonus = 0) {
        const uint32_t final = present(std::move(cells), serverWin, bonus);
        finishSpin();
        EXPECT_EQ(coins(), final);
    }
    /// Spins and hands over the result; answers the wallet the spin ends on.
    uint32_t present(std::vector<int> cells, uint32_t serverWin, uint32_t bonus = 0) {
        // The wallet is read before the click, while the bet is still in it, so the bet is taken
        // off here.
        const uint32_t final = coins() - uint32_t(panel->_iBetMoney()) + serverWin + bonus;
        panel->allButton()->spinButton()->click();
        // The spin has to be under way before its result is handed in.
        frames(2);
        std::vector<int> bytes{121, 1};
        // High byte first, as the packet's head is read: 1000 goes out as 0, 0, 3, 232.
        for (int shift : {24, 16, 8, 0}) bytes.push_back(int(final >> shift) & 0xFF);
        for (int shift : {24, 16, 8, 0}) bytes.push_back(int(serverWin >> shift) & 0xFF);
        bytes.insert(bytes.end(), cells.begin(), cells.end());
        entry->NetworkHandle(packet(bytes));
        return final;
    }

    engine::Object* root = nullptr;
    FrameEntry* entry = nullptr;
    FrameView* view = nullptr;
    FrameController* controller = nullptr;
};

}  // namespace

TEST_F(FrameGame, ASpinRunsTheFrameInOrderAndEndsOnTheServersWallet) {
    EXPECT_EQ(g_calls, (std::vector<std::string>{"view initial", "controller initial", "initial board"}));
    EXPECT_EQ(controller->data().m_SpareResultData.cells, (std::vector<int>{4, 3, 4}));
    g_calls.clear();

    const int bet = panel->_iBetMoney();
    spin({1, 1, 3}, 20);
    // The evaluation comes before the reels are told where to stop, so that a board failing the
    // check can be replaced before it is shown.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"run", "check " + std::to_string(bet), "stop on result", "win 20"}));
    EXPECT_EQ(view->shown, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(controller->data().m_iTotalMoney, 0) << "the totals are cleared at the end of the spin";
    EXPECT_TRUE(reports.empty());

    // A bad symbol stops the reels on the initial board, animates no win, and still settles on the server's wallet.
    g_calls.clear();
    // The two 1s still evaluate to 20 and match the server's win, so the 9 alone causes the
    // fallback.
    spin({1, 9, 1}, 20);
    EXPECT_EQ(view->shown, (std::vector<int>{4, 3, 4}));
    EXPECT_EQ(g_calls.back(), "no win");
}

TEST_F(FrameGame, ABonusReachedByTheAnimationAddsItsWinAndThenEndsTheAnimation) {
    slot::hooks().startBonus = {};  // no bonus host: the packet's own win is credited
    g_calls.clear();
    // The single 1 pays 10 and the 2 calls the bonus. The 30 must equal the figure CallBonus
    // answers with, or the wallet expected at the end would be wrong.
    spin({1, 2, 3}, 10, 30);
    EXPECT_EQ(g_calls.back(), "bonus");
    EXPECT_EQ(view->winAfterBonus, 40) << "the line win and the bonus win";
    EXPECT_EQ(controller->data().m_iBonusMoney, 0);

    // A packet of no game pays nothing, neither its own figure nor the last bonus's.
    entry->NetworkHandle(packet({19, 0, 0, 0, 0, 9, 0, 0, 0, 50}));
    entry->NetworkHandle(packet({19, 0}));
    // Both packets still reach BonusBack, each with 0: the first has status 0 in spite of the 50
    // it carries, the second ends after its status. The 30 is from the spin above.
    EXPECT_EQ(view->bonuses, (std::vector<int32_t>{30, 0, 0}));
}

TEST_F(FrameGame, BelowTheBigWinTheViewsDisplayShowsTheWinThenTheEndDelayRunsOnTheViewsTimer) {
    view->withDisplay = true;
    view->m_fEndDelay = 0.5f;
    // Guards the premise: from a big win on, the win would not go to the view's own display, so 20
    // has to stay below 30 times the panel's bet.
    ASSERT_LT(20, 30 * panel->_iBetMoney());
    const uint32_t final = present({1, 1, 3}, 20);
    EXPECT_EQ(view->display.shown, (std::vector<int64_t>{20}));
    const auto* timer = view->object().getComponent<UTimer_Test::DelayTimer>();
    ASSERT_NE(timer, nullptr);
    // The display closes at once, so the spin is already in its end delay when present returns.
    EXPECT_EQ(timer->count(), 1u) << "the end delay waits on the view's timer";
    frames(5);
    EXPECT_TRUE(slot::CGameControlStructure::isPlaying()) << "the count-up waits for the end delay";
    finishSpin();
    EXPECT_EQ(coins(), final);

    // A spin without a win shows nothing and still waits the end delay.
    present({3, 3, 3}, 0);
    EXPECT_EQ(view->display.shown, (std::vector<int64_t>{20}));
    // The one entry is this spin's delay; the first spin's ran out in finishSpin.
    EXPECT_EQ(timer->count(), 1u);
}
