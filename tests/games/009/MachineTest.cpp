// Game 009's cells on a small machine of 19 cells without reels: the multiplier badge's three slots for each kind of
// multiplier (a multiplier from 100 shows 99), and the round sequence's timing: winning cells take the next round's
// symbols, the badges change, each round's win is added, and a bonus round waits for its bonus game before its charges
// blow away. And the whole machine on a standard panel, for results the entry once refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "core/CoreTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "games/009/Game009Types.h"
#include "games/009/GameService009Main.h"
#include "games/009/Machine.h"
#include "games/009/View.h"
#include "games/009/rules/Messages.h"
#include "slot/SlotTypes.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/Machine.h"
#include "testkit/machine/PanelTest.h"
#include "ui/WidgetTypes.h"

using namespace GameService009;

namespace {

// The paths in the component's fields start below the built root, so `at` carries the cell's own
// name: cell 3 finds its icon at "Cell3/Icon". The badge's three pictures are separate images,
// which lets badge() read each slot on its own.
testkit::Node cellNode(int c) {
    using testkit::Node;
    const std::string at = "Cell" + std::to_string(c) + "/";
    const auto image = [](const char* name) { return Node(name).rect().with("engine::Image"); };
    return Node("Cell" + std::to_string(c))
        .rect()
        .with("GameService009::PlayUnit", {{"m_imgIcon", at + "Icon"},
                                           {"m_ImgRateX", at + "Badge/X"},
                                           {"m_ImgRateNum1", at + "Badge/N1"},
                                           {"m_ImgRateNum2", at + "Badge/N2"},
                                           {"m_bFakkDown", false}})
        .children({image("Icon"), Node("Badge").rect().children({image("X"), image("N1"), image("N2")})});
}

// Cells without a view or reels: the fixture itself calls Init and UpdateTick, so a test decides
// how much time passes. Units are collected in cell order, and cells[c] must stay the unit of node
// "Cell" + c, because the boards, the multipliers and the sequence under test use the same
// numbering.
class Machine009 : public ::testing::Test {
protected:
    // Types are registered before the tree is built, since its nodes name their components by
    // text.
    Machine009() {
        engine::registerSceneTypes();
        engine::registerUiTypes();
        ui::registerWidgetTypes();
        slot::registerSlotTypes();
        registerGame009Types();
        using testkit::Node;
        std::vector<Node> nodes{
            Node("Pictures")
                .with("GameService009::SpriteGroup",
                      {{"m_Sprite", testkit::texts({"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"})},
                       {"m_SprRateNum", testkit::texts({"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9"})},
                       {"m_SprRateX", "x"}})};
        for (int c = 0; c < kCells; ++c) nodes.push_back(cellNode(c));
        root = &testkit::build(world, Node("Root").children(std::move(nodes)));
        for (int c = 0; c < kCells; ++c) {
            PlayUnit* unit = root->findChild("Cell" + std::to_string(c))->getComponent<PlayUnit>();
            unit->Init();
            cells.emplace_back(unit);
        }
    }
    PlayUnit& cell(int c) { return *cells[size_t(c)]; }
    /// Steps the cells as the view does, `seconds` of frames at 30 a second.
    void frames(float seconds) {
        // Time is summed until it reaches `seconds`, so a span is rounded up to whole frames: 0.10
        // s takes three steps, or four if float rounding leaves the sum just short. The checks
        // below therefore keep a distance from the moment they test, as 1.70 s does from 1.75 s.
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            world.step(false);
            for (auto& unit : cells)
                if (unit) unit->UpdateTick(1.0f / 30);
        }
    }
    // A slot is hidden by a horizontal scale of 0, not by being switched off or losing its sprite.
    // So the scale is looked at first ("-"), and "?" is left for a slot that is visible but has no
    // picture.
    static std::string shown(const engine::Image* image) {
        if (image->transform().localScale().x == 0) return "-";
        return image->sprite() ? image->sprite()->name : "?";
    }
    std::string badge(int c) {
        return shown(cell(c).m_ImgRateX.get()) + " " + shown(cell(c).m_ImgRateNum1.get()) + " " +
               shown(cell(c).m_ImgRateNum2.get());
    }

    engine::World world;
    engine::Object* root = nullptr;
    std::vector<engine::Ref<PlayUnit>> cells;
};

// A head needs its symbol in the next column inwards. The side cells 0-3 and 15-18 hold 5 while
// cells 4-14 hold 4, so no run starts until a test writes its own symbols over the board.
Board filler() {
    Board b{};
    for (int c = 0; c < kCells; ++c) b[size_t(c)] = (c <= 3 || c >= 15) ? 5 : 4;
    return b;
}

// Zero-initialised multipliers would keep every head from paying, so they are filled with the
// neutral 1.
Rates ones() {
    Rates r{};
    r.fill(1);
    return r;
}

}  // namespace

TEST_F(Machine009, TheBadgeReadsFromItsFirstSlotOnTheLeftAndItsSecondOnTheRightAndShowsAtMost99) {
    struct Case {
        int rate;
        bool left;
        std::string slots;
    };
    // A one-digit multiplier leaves one slot empty, and the side decides which: 7 is "x d7 -" on
    // the left but "- x d7" on the right. The X therefore moves into the first number slot there.
    // The order of the cases matters too, as cells are reused: 99 on the right comes after 7 and
    // must bring the hidden first slot back.
    const std::vector<Case> cases{
        {12, true, "x d1 d2"},  {12, false, "x d1 d2"}, {7, true, "x d7 -"},     {7, false, "- x d7"},
        {99, false, "x d9 d9"}, {100, true, "x d9 d9"}, {255, false, "x d9 d9"}, {10, true, "x d1 d0"},
    };
    for (const Case& c : cases) {
        // Cell 0 stands for the left side and cell 15 for the right. Only the left one is told its
        // side through SetRatePos; the right layout is what a unit shows without that call.
        PlayUnit& unit = cell(c.left ? 0 : 15);
        if (c.left) unit.SetRatePos();
        unit.SetRate(c.rate);
        EXPECT_EQ(badge(c.left ? 0 : 15), c.slots) << c.rate << (c.left ? " left" : " right");
    }
    // 1 and 0 change nothing.
    cell(16).SetRate(3);
    // Cell 16 was not touched by the loop, so this text comes from the 3 alone and any later
    // change is due to the 1 or the 0.
    const std::string three = badge(16);
    cell(16).SetRate(1);
    cell(16).SetRate(0);
    EXPECT_EQ(badge(16), three);
}

TEST_F(Machine009, RoundsCascadeIntoTheNextBoardAndABonusRoundWaitsForItsGame) {
    // Round 0: head 0 runs 6 over cells 0, 4, 8 (pay 8 at bet 100) and three charges stand in cells 5, 9 and 13;
    // round 1 gives the exploded cells 1, 2, 3 (the charges 0) and wins nothing.
    Board round0 = filler();
    for (int c : {0, 4, 8}) round0[size_t(c)] = 6;
    for (int c : {5, 9, 13}) round0[size_t(c)] = kBonus;
    // Round 1 differs from round 0 only in the six exploded cells. Each gets a symbol it did not
    // hold before, so a cell's icon index tells whether it has already changed.
    Board round1 = round0;
    round1[0] = 1, round1[4] = 2, round1[8] = 3;
    for (int c : {5, 9, 13}) round1[size_t(c)] = 0;
    Rates r0 = ones();
    r0[0] = 4;  // head 0 pays 4 x 8 = 32
    ResultData result;
    result.m_listAryiIconData = {round0, round1};
    result.m_listAryiRateData = {r0, ones()};
    result.DataCount = 2;
    auto wins = LineCheck::evaluate(100, result);
    ASSERT_TRUE(wins);
    ASSERT_EQ(wins->m_listWinData.size(), 1u);
    ASSERT_TRUE(wins->m_listWinData[0].m_bBonus);
    EXPECT_EQ(wins->AllWinScore, 32);

    // The cells must show round 0 before the sequence starts. PlayAni is handed the evaluated wins
    // and not the result, so the symbols and multipliers of round 1 reach the cells through that
    // record.
    for (int c = 0; c < kCells; ++c) cell(c).setIcon(round0[size_t(c)], false);
    // Declared before the sequence that points at it, so it is destroyed after it.
    VRateAni badges;
    badges.Initial(cells);
    badges.SetRates(r0);
    std::vector<std::string> heard;
    VAniMgr sequence;
    sequence.m_AryPlayUnit = cells;
    sequence.m_RateAni = &badges;
    // Stands in for the panel's count-up and reports its end within the same call, so that
    // counting adds no time to the spans measured below.
    sequence.m_AddScore = [&](int32_t score, int round) {
        heard.push_back("add " + std::to_string(score) + " round " + std::to_string(round));
        sequence.OnAddScoreEnd();
    };
    sequence.m_BonusCallBack = [&] { heard.push_back("bonus"); };
    bool over = false;
    // Nothing here ticks the sequence itself; frames() steps only the world and the cells, and the
    // sequence advances with them.
    sequence.PlayAni(wins, [&] { over = true; });

    // The a-th winning cell (cells 0, 4, 8 in cell order) takes its new symbol at 1.7 + 0.05 a s; the others stay.
    frames(1.70f);
    EXPECT_EQ(cell(0).getIconIndex(), 6) << "not before 1.75 s";
    // By now about 1.8 s have passed. With a counted from 1, cell 0 changes at 1.75 s, cell 4 at
    // 1.80 s and cell 8 at 1.85 s, so the next 0.1 s brings in the last of the three.
    frames(0.10f);
    EXPECT_EQ(cell(0).getIconIndex(), 1);
    frames(0.10f);
    EXPECT_EQ(cell(8).getIconIndex(), 3);
    EXPECT_EQ(cell(1).getIconIndex(), 5);
    EXPECT_TRUE(heard.empty()) << "the win part runs to 2.0 + 0.05 a s";
    // For three winning cells the win part ends at 2.0 + 3 x 0.05 = 2.15 s, and this span reaches
    // about 2.3 s. The 2 s glow then ends near 4.15 s, inside the following 2.1 s.
    frames(0.40f);
    // The win part over, the badges show round 1 (no badge at 1); then the charges glow for 2 s and call the bonus.
    EXPECT_EQ(cell(0).m_iRate, 1);
    EXPECT_EQ(cell(5).getIconIndex(), kBonus);
    frames(2.1f);
    ASSERT_EQ(heard, (std::vector<std::string>{"bonus"}));
    // Much longer than any step so far, to show that the sequence is held until BonusBack and does
    // not just run late.
    frames(3.0f);
    EXPECT_FALSE(over) << "the sequence waits for the bonus game";
    EXPECT_EQ(cell(5).getIconIndex(), kBonus);

    sequence.BonusBack();
    frames(1.2f);
    EXPECT_EQ(cell(5).getIconIndex(), 0) << "the charges blew away into round 1's symbols";
    EXPECT_EQ(cell(13).getIconIndex(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"bonus", "add 32 round 1"})) << "the line win after the bonus";
    EXPECT_TRUE(over);
}

namespace {

/// The machine as its scene has it, without pictures, sounds or badge animations: seven reels of 2, 2, 4, 3, 4, 2
/// and 2 cells under the view's "Bar", the still cells made from a template, the effect layer, a win pop-up.
testkit::Node machineNode() {
    using testkit::Node;
    // One list of symbol pictures serves the reels, the main component and the sprite group, so a
    // symbol's number means the same picture in all three.
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", kSymbols));
    Node reels("Reels");
    reels.with("GameService009::CBarMachine",
               {{"m_listBarUnit", testkit::texts(testkit::numbered("View/Bar/Reels/Reel", GameRule::BAR_COUNT))},
                {"m_arySprite", icons},
                {"m_pPlayUnit", "Templates/PlayUnit"}});
    // The names made here must match the "View/Bar/Reels/Reel" paths listed above, in the same
    // order. The unit counts add up to the board: 2 + 2 + 4 + 3 + 4 + 2 + 2 = 19 cells.
    for (int r = 0; r < GameRule::BAR_COUNT; ++r)
        reels.child(Node("Reel" + std::to_string(r))
                        .with("slot::CBarUnit", {{"m_pSlotUnit", "Templates/ReelCell"},
                                                 {"m_iUnitConut", GameRule::BAR_UNIT[size_t(r)]},
                                                 {"m_iWidth", 124},
                                                 {"m_iHeight", 128},
                                                 {"m_bStopbyTime", true},
                                                 {"m_fStopTime", 0.3}}));
    const auto image = [](const char* name) { return Node(name).rect().with("engine::Image"); };
    Node cell = Node("PlayUnit")
                    .size(124, 124)
                    .with("GameService009::PlayUnit", {{"m_imgIcon", "Templates/PlayUnit/Icon"},
                                                       {"m_ImgRateX", "Templates/PlayUnit/Badge/X"},
                                                       {"m_ImgRateNum1", "Templates/PlayUnit/Badge/N1"},
                                                       {"m_ImgRateNum2", "Templates/PlayUnit/Badge/N2"}})
                    .children({image("Icon"), Node("Badge").rect().children({image("X"), image("N1"), image("N2")})});
    // The parts find each other by path from this node: the main component names "Controller", and
    // the controller names "View". Renaming a node means changing the fields that point at it. The
    // templates sit under an inactive node and are reached by path as well.
    return Node("Machine")
        .with("GameService009::GameService009Main", {{"m_GameControl", "Controller"}, {"m_sprIcon", icons}})
        .children({Node("Templates")
                       .inactive()
                       .children({Node("ReelCell").size(124, 124).with("engine::Image").with("slot::CSlotUnit"), cell}),
                   Node("Sprites").with("GameService009::SpriteGroup", {{"m_Sprite", icons}}),
                   Node("Popup").with("testkit::InstantWin"),
                   Node("View")
                       .with("GameService009::GameSerivice09View", {{"m_fEndDelay", 0.1}})
                       .children({Node("Bar").children({reels}), Node("Effect")}),
                   Node("Controller").with("GameService009::GameService09Controller", {{"m_GameView", "View"}})});
}

constexpr uint32_t kBet = 500;  // the kit panel's bet

// The whole machine driven from outside: a spin starts with the panel's button, its answer goes in
// as packet bytes through NetworkHandle, and the outcome is read from the cells, the panel, the
// pop-up and the wallet.
class Entry009 : public testkit::PanelTest {
protected:
    // The panel comes first because the main component is given its object. The login is handed
    // over last, when the panel and the win effect are connected, and puts its board in place as
    // the one a failed spin falls back to.
    Entry009() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame009Types();
        auto& p = makePanel();
        root = &testkit::build(world, machineNode());
        main = root->getComponent<GameService009Main>();
        view = root->findChild("View")->getComponent<GameSerivice09View>();
        main->setGameControlMgr(&p.object());
        popup = root->findChild("Popup")->getComponent<testkit::InstantWin>();
        main->controller()->SetWinEffect(&popup->object());
        frames(2);
        main->NetworkHandle(base::ByteArray(writeLogin(login)));
    }

    /// One paid spin answered with these rounds and this win, until it has ended.
    void spin(const std::vector<uint8_t>& rounds, uint32_t win) {
        // Worked out before the click, while the wallet still holds the bet. A win of 1000 at bet
        // 500 must leave 500 more than before. The same figure goes into the answer as the
        // server's wallet.
        const uint32_t final = coins() - kBet + win;
        panel->allButton()->spinButton()->click();
        frames(3);
        main->NetworkHandle(base::ByteArray(base::protocol::writeResult(base::protocol::kMsgSpin, final, win, rounds)));
        // At most 30 x 60 = 1800 steps, so a spin that never ends fails the next check instead of
        // hanging the test.
        for (int i = 0; i < 30 * 60 && slot::CGameControlStructure::isPlaying(); ++i) frames(1);
        EXPECT_FALSE(slot::CGameControlStructure::isPlaying()) << "the spin ended, in the machine";
        EXPECT_EQ(coins(), final);
    }
    // Reads the still cells, which hold the symbols after the reels have stopped.
    Board shown() const {
        Board board{};
        for (int c = 0; c < kCells; ++c) board[size_t(c)] = view->bars()->cell(c)->getIconIndex();
        return board;
    }

    // Differs from filler() in cell 0 only (0 instead of 5), which is enough to tell the two
    // boards apart. The initialiser runs before the constructor's body, so the board is ready when
    // the login is written there.
    const Board login = [] {
        Board b = filler();
        b[0] = 0;
        return b;
    }();
    engine::Object* root = nullptr;
    GameService009Main* main = nullptr;
    GameSerivice09View* view = nullptr;
    testkit::InstantWin* popup = nullptr;
};

}  // namespace

TEST_F(Entry009, ASuccessfulResultWithoutAWholeRoundStopsOnTheLoginBoardAndSettlesOnTheServersFigures) {
    std::vector<uint8_t> cutShort = encodeRound(filler(), ones());
    // Leaves 17 of a round's 18 bytes, so no whole round can be read.
    cutShort.pop_back();
    struct Case {
        const char* what;
        std::vector<uint8_t> rounds;
        uint32_t serverWin;
    };
    // The last case separates the two sides of settling: the wallet must rise by the server's 1000
    // less the bet, while the panel and the pop-up show no win.
    const std::vector<Case> cases{{"the head alone", {}, 0},
                                  {"a round cut short by a byte", cutShort, 0},
                                  {"a server win without a round", {}, 2 * kBet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spin(c.rounds, c.serverWin);
        EXPECT_EQ(shown(), login);
        EXPECT_EQ(panel->iWinMoney(), 0) << "no win counted";
        // The amounts are not cleared between cases, so a pop-up in an earlier case would still be
        // seen here.
        EXPECT_TRUE(popup->amounts.empty()) << "no win shown";
        EXPECT_EQ(exits, 0) << "the player stays in the machine";
    }
    // The machine plays on: a whole round without a win stops where it says.
    spin(encodeRound(filler(), ones()), 0);
    EXPECT_EQ(shown(), filler());
}
