// Game 007's machine on a standard panel: a cascade refilled from the server's block, four wilds playing their three
// free rounds with wild corners, and the two faults of a result: a refill without its block, and no whole first
// board. A small machine made from a template: four columns of falling cells, the controller and its titles, no
// pictures or sounds.
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "games/007/Game007Types.h"
#include "games/007/GameService007Controller.h"
#include "games/007/GameService007Main.h"
#include "games/007/rules/Messages.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService007;

namespace {

testkit::Node machineNode() {
    using testkit::Node;
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", kSymbols));
    Node board("Board");
    board
        .with("GameService007::PlayBarManager",
              {{"m_listBarUnit", testkit::texts(testkit::numbered("View/Board/Column", BAR_COUNT))},
               {"m_arySprite", icons}})
        .with("GameService007::GameService007Controller",
              {{"m_objPlayUnit", "Templates/PlayUnit"}, {"m_pSpriteGroup", "Templates/SpriteGroup"}});
    board.child(Node("bg_Change").with("engine::Image").with("GameService007::CShaderT01"));
    for (int c = 0; c < BAR_COUNT; ++c)
        board.child(Node("Column" + std::to_string(c))
                        .with("GameService007::PlayBarUnit",
                              {{"m_pSlotUnit", "Templates/PlayUnit"}, {"m_iWidth", 132}, {"m_iHeight", 132}}));
    return Node("Machine")
        .with("GameService007::GameService007Main", {{"m_GameControl", "View/Board"}, {"m_sprIcon", icons}})
        .children({Node("Templates")
                       .inactive()
                       .children({Node("PlayUnit")
                                      .size(132, 132)
                                      .with("engine::Image")
                                      .with("GameService007::PlayUnit", {{"m_GameNo", "GAME_31"}})
                                      .with("GameService007::AniUnit_31")
                                      .children({Node("Effect").with("engine::Image")}),
                                  Node("SpriteGroup").with("GameService007::SpriteGroup", {{"m_Sprite", icons}})}),
                   Node("View").children(
                       {board, Node("Font").children(
                                   {Node("BonusGame").with("engine::Image"), Node("GameOver").with("engine::Image"),
                                    Node("RoundImage").with("engine::Image").with("GameService007::Round")})})});
}

/// A board written in rows, top row first.
Board rows(const std::array<int, MAX_UNIT>& byRow) {
    Board b{};
    for (int row = 0; row < BAR_UNIT; ++row)
        for (int column = 0; column < BAR_COUNT; ++column)
            b[size_t(cellOf(column, row))] = byRow[size_t(row * 4 + column)];
    return b;
}

// At the panel's bet of 500 the line bet is 50. The top row of 1s pays 20 line bets, 1,000; its refill wins nothing.
const Board kOnes = rows({1, 1, 1, 1, 3, 2, 4, 2, 2, 4, 3, 4, 4, 3, 2, 3});
const Board kRefill = rows({2, 4, 3, 1, 3, 2, 4, 2, 2, 4, 3, 4, 4, 3, 2, 3});
const Board kQuiet = rows({2, 3, 4, 1, 3, 1, 2, 4, 4, 2, 1, 3, 1, 4, 3, 2});
// Four wilds on the top row pay 30 line bets and line 9 (wild and three 4s) 2 more: 1,600; the three free rounds
// start from boards with wild corners on which nothing wins.
const Board kWilds = rows({0, 0, 0, 0, 3, 2, 4, 2, 2, 4, 3, 4, 4, 3, 2, 3});
const Board kRound = rows({0, 1, 3, 0, 2, 4, 3, 2, 1, 1, 2, 4, 0, 1, 4, 0});
constexpr uint32_t kBet = 500;

class Machine007 : public testkit::PanelTest {
protected:
    Machine007() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame007Types();
        reporter = &world.createObject("Reports").addComponent<core::ErrorLogReport>();
        auto& p = makePanel();
        root = &testkit::build(world, machineNode());
        main = root->getComponent<GameService007Main>();
        controller = main->controller();
        main->setGameControlMgr(&p.object());
        p.onWashScoreEnd.add([this] { ++washEnds; });
        frames(2);
        main->NetworkHandle(base::ByteArray(writeLogin(kQuiet)));
    }

    /// One paid spin with its boards, until it has ended; notes the rounds shown and whether the corners were wild.
    void spin(const std::vector<uint8_t>& boards, uint32_t win) {
        final = coins() - kBet + win;
        won = 0;
        rounds = 0;
        const int ends = washEnds;
        panel->allButton()->spinButton()->click();
        frames(3);
        main->NetworkHandle(base::ByteArray(base::protocol::writeResult(kMsgSpin, final, win, boards)));
        for (int i = 0; i < 60 * 120 && (washEnds == ends || slot::CGameControlStructure::isPlaying()); ++i) {
            frames(1);
            won = std::max<int64_t>(won, panel->iWinMoney());
            if (!controller->freeGame()) continue;
            rounds = std::max(rounds, controller->freeRound() + 1);
            // Once a round's board is on its way in, its corners show the held wilds.
            if (controller->reels()->getResult() == kRound) {
                const Board cells = shown();
                for (const int corner : kFreeCorners) cornersWild = cornersWild && cells[size_t(corner)] == WILD_TYPE;
            }
        }
    }

    Board shown() const {
        Board b{};
        const auto& cells = controller->reels()->AryPlayUnit();
        for (int i = 0; i < MAX_UNIT; ++i) b[size_t(i)] = cells[size_t(i)] ? cells[size_t(i)]->iIconIndex() : -2;
        return b;
    }

    core::ErrorLogReport* reporter = nullptr;
    engine::Object* root = nullptr;
    GameService007Main* main = nullptr;
    GameService007Controller* controller = nullptr;
    int washEnds = 0;
    uint32_t final = 0;
    int rounds = 0;
    int64_t won = 0;  // the panel's win at its highest during the spin
    bool cornersWild = true;
};

}  // namespace

TEST_F(Machine007, TheLoginBoardStandsAtOnceAndACascadeRefillsFromTheBlockAndEndsOnTheServersWallet) {
    EXPECT_EQ(shown(), kQuiet);
    const std::vector<Board> extras{kRefill};
    spin(writeBoards(kOnes, extras), 1000);
    ASSERT_EQ(washEnds, 1);
    EXPECT_EQ(shown(), kRefill) << "the top row's new cells came from the block, the others stayed";
    EXPECT_EQ(won, 1000);
    EXPECT_EQ(coins(), final);
    EXPECT_EQ(reporter->reported(), 0u);
    EXPECT_FALSE(controller->spinning());
}

TEST_F(Machine007, AValueThatNamesNoSymbolPaysNothingAndTheCellKeepsThePictureItShowed) {
    // Cell 15 (bottom right, on no winning line) reads 6 to 9 on the first board and on its refill.
    for (const int value : {6, 7, 9}) {
        Board first = kOnes, refill = kRefill;
        first[15] = refill[15] = value;
        const std::vector<Board> extras{refill};
        spin(writeBoards(first, extras), 1000);
        EXPECT_EQ(won, 1000) << value << ": the top row alone pays";
        EXPECT_EQ(coins(), final);
        const PlayUnit* cell = controller->reels()->AryPlayUnit()[15];
        EXPECT_EQ(cell->iIconIndex(), value) << "the board keeps the value, which pays nothing";
        const auto& picture = cell->object().getComponent<engine::Image>()->sprite();
        ASSERT_TRUE(picture) << value;
        EXPECT_TRUE(picture->name.starts_with("sym-") && isSymbol(std::stoi(picture->name.substr(4))))
            << value << ": the cell shows the symbol picture it had, not " << picture->name;
    }
}

TEST_F(Machine007, FourWildsPlayThreeFreeRoundsWithWildCornersAndNoRefillForTheirOwnStep) {
    const std::vector<Board> extras{kRound, kRound, kRound};
    spin(writeBoards(kWilds, extras), 1600);
    ASSERT_EQ(washEnds, 1);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(cornersWild);
    EXPECT_FALSE(controller->freeGame());
    EXPECT_EQ(won, 1600);
    EXPECT_EQ(coins(), final);
    EXPECT_EQ(reporter->reported(), 0u);
}

TEST_F(Machine007, AMissingBlockOrAResultWithoutAWholeBoardEndsTheSpinOnTheServersFigures) {
    // The refill has no block: the spin ends after the first step, reported, the wallet the server's.
    spin(writeBoards(kOnes, {}), 1000);
    ASSERT_EQ(washEnds, 1);
    EXPECT_EQ(coins(), final);
    EXPECT_EQ(reporter->reported(), 1u);

    // Free rounds whose second round has no block end there, and so does the spin.
    const std::vector<Board> one{kRound};
    spin(writeBoards(kWilds, one), 1600);
    ASSERT_EQ(washEnds, 2);
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(controller->freeGame());
    EXPECT_EQ(coins(), final);

    // A result cut short of its first board: the cells land on the login board and nothing is shown as won.
    std::vector<uint8_t> cut = writeBoards(kOnes, {});
    cut.resize(10);
    spin(cut, 0);
    ASSERT_EQ(washEnds, 3);
    EXPECT_EQ(shown(), kQuiet);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(coins(), final);
    EXPECT_EQ(reporter->reported(), 3u);
}

TEST_F(Machine007, TwoBonusLinesAskForOneBonusGameAndBothAreBlownAwayAndRefilled) {
    // Bonus symbols down column 3 and along the bottom row, meeting in cell 15: two bonus lines, one bonus game.
    const Board bonus = rows({2, 3, 4, 5, 3, 1, 2, 5, 4, 2, 1, 5, 5, 5, 5, 5});
    // Columns 0 to 2 lose their bottom cell, column 3 all four; nothing wins after the refill.
    const Board after = rows({1, 4, 3, 2, 2, 3, 4, 1, 3, 1, 2, 4, 4, 2, 1, 3});
    const std::vector<Board> extras{after};
    final = coins() - kBet;
    panel->allButton()->spinButton()->click();
    frames(3);
    main->NetworkHandle(base::ByteArray(writeResult(final, 0, bonus, extras)));
    // The first bonus line has played and its cells are emptied: the machine has asked for its bonus game, which
    // the server answers with a packet that plays nothing.
    const auto emptied = [&] {
        const Board cells = shown();
        for (const int cell : {3, 7, 11, 15})
            if (cells[size_t(cell)] != kEmpty) return false;
        return true;
    };
    int f = 0;
    for (; f < 600 && !emptied(); ++f) frames(1);
    ASSERT_LT(f, 600) << "the bonus line played";
    main->NetworkHandle(base::ByteArray(std::vector<uint8_t>{base::protocol::kMsgBonus, 0, 0, 0, 1, 244, 0, 0, 0, 0}));
    for (int i = 0; i < 60 * 60 && (washEnds == 0 || slot::CGameControlStructure::isPlaying()); ++i) frames(1);
    ASSERT_EQ(washEnds, 1) << "one bonus game, and the spin went on";
    EXPECT_EQ(shown(), after) << "both lines' cells were blown away and refilled";
    EXPECT_EQ(coins(), final);
    EXPECT_EQ(reporter->reported(), 0u);
}
