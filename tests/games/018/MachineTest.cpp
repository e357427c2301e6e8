// Game 018's machine on a standard panel (a bet of 500): a round of one run plays its win, shatters the run's cells
// with their neighbours, counts its pay into the panel, refills the cells in place from the supply values, checks
// the new board and ends on the server's wallet (also when, at a bet below ten, the round pays nothing); a run
// holding a bonus version waits for the bonus game, whose win counts in first, and shatters after it; and the
// results that cannot be played to their end (fewer than 49 values, a value that is no symbol, supply values that
// run out) end the spin through the stalled-spin exit, reported, with the wallet the server's. A small machine made
// in code: seven reels of seven slots, the cells over them, no pictures or sounds.
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/018/Game018Types.h"
#include "games/018/GameService18Controller.h"
#include "games/018/GameService18Main.h"
#include "games/018/rules/LineCheck.h"
#include "games/018/rules/Messages.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService018;

namespace {

testkit::Node machineNode() {
    using testkit::Node;
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", MAX_VALUE + 1));
    const engine::Value reels = testkit::texts(testkit::numbered("Main/Controller/Board/Reel", BAR_COUNT));
    Node board("Board");
    for (int k = 0; k < BAR_COUNT; ++k)
        board.child(Node("Reel" + std::to_string(k))
                        .with("GameService018::CBarUnit", {{"m_pSlotUnit", "Main/Templates/ReelCell"},
                                                           {"m_iUnitConut", 7},
                                                           {"m_iWidth", 108},
                                                           {"m_iHeight", 108},
                                                           {"m_fRunSpeed", 60}}));
    return Node("Machine").child(
        Node("Main")
            .with("slot::SpriteAnim")
            .with("GameService018::GameService18Main", {{"m_GameControl", "Main/Controller"}, {"m_sprIcon", icons}})
            .children(
                {Node("Templates")
                     .inactive()
                     .children(
                         {Node("ReelCell").size(104, 104).with("engine::Image").with("slot::CSlotUnit"),
                          Node("PlayUnit")
                              .size(104, 104)
                              .with("engine::Image")
                              .with("GameService018::PlayUnit")
                              .children({Node("Frame").with("engine::Image"), Node("Effect").with("engine::Image"),
                                         Node("Wave").with("engine::Image")}),
                          Node("Snow").size(500, 500).with("engine::Image"),
                          Node("SpriteGroup")
                              .with("GameService018::SpriteGroup",
                                    {{"m_Sprite", icons}, {"m_SprEffect", testkit::texts({"sym-0", "sym-1"})}})}),
                 Node("Controller")
                     .with("GameService018::CBarManager", {{"m_listBarUnit", reels},
                                                           {"m_AryBarUnit", reels},
                                                           {"m_arySprite", icons},
                                                           {"m_pPlayUnit", "Main/Templates/PlayUnit"}})
                     .with("GameService018::GameService18Controller", {{"m_BarMgr", "Main/Controller"},
                                                                       {"pSnow", "Main/Templates/Snow"},
                                                                       {"pSpriteGroup", "Main/Templates/SpriteGroup"}})
                     .child(board)}));
}

// No two neighbours alike on a reel or a row, and no wild.
Board quiet() {
    Board b{};
    for (int reel = 0; reel < BAR_COUNT; ++reel)
        for (int slot = 0; slot < BAR_UNIT; ++slot) b[size_t(cellOf(reel, slot))] = (2 * reel + slot) % 6;
    return b;
}

// Four 0s down reel 0: the run with its neighbours shatters reel 0's slots 0 to 4 and reel 1's slots 0 to 3.
Board oneRun() {
    Board b = quiet();
    for (int slot = 0; slot < 4; ++slot) b[size_t(cellOf(0, slot))] = 0;
    b[size_t(cellOf(0, 4))] = 3;
    return b;
}
const std::vector<int> kRefill{2, 4, 2, 4, 3, 2, 4, 2, 4};
constexpr uint32_t kBet = 500;

class Machine018 : public testkit::PanelTest {
protected:
    Machine018() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame018Types();
        main = startMachine<GameService18Main>(machineNode(), base::ByteArray(writeLogin(quiet())));
        controller = main->controller();
    }

    /// Starts a spin and answers it with `body` after the head, the wallet the server's after a win of `win`.
    void spin(const std::vector<uint8_t>& body, uint32_t win, uint32_t bet = kBet) {
        spinAnswered(*main, body, bet, win);
    }
    /// Runs frames until the spin has ended; the frames it took.
    int untilEnd(int limit = 30 * 40) { return untilWashed(limit); }
    Board cellsShown() const { return testkit::iconsShown<Board>(controller->reels()->AryPlayUnit()); }

    GameService18Main* main = nullptr;
    GameService18Controller* controller = nullptr;
};

}  // namespace

TEST_F(Machine018, ARoundShattersItsRunWithTheNeighboursAndRefillsThemInPlace) {
    const SpinPlay play = playSpin(oneRun(), kRefill, kBet);
    ASSERT_EQ(play.win, 50);
    spin(writeResultBody(oneRun(), kRefill), 50);
    const auto exploded = [this] {
        int count = 0;
        for (PlayUnit* cell : controller->reels()->AryPlayUnit()) count += cell && cell->bExplosion() ? 1 : 0;
        return count;
    };
    // The reels stop and the run's win plays (1 s); then its four cells shatter.
    for (int n = 0; n < 30 * 8 && exploded() == 0; ++n) frames(1);
    EXPECT_EQ(controller->aniMgr()->counted(), 4);
    frames(6);  // the neighbours' small explosions start 0.15 s after their request
    EXPECT_EQ(exploded(), 9) << "the run's four cells and its five neighbours";
    // Five small explosions for four counted cells: the phase ends as the fourth of them reports, about 0.65 s after
    // it began and well before the run's own explosions (1.5 s) are over.
    int phase = 6;
    while (phase < 30 * 3 && panel->iWinMoney() == 0) {
        frames(1);
        ++phase;
    }
    EXPECT_EQ(panel->iWinMoney(), 50);
    EXPECT_NEAR(phase, 20, 3);
    EXPECT_LT(untilEnd(), 30 * 40);
    EXPECT_EQ(controller->checks(), 2);
    EXPECT_EQ(controller->reels()->getResult(), play.last) << "the refill took reel 0 and reel 1's cells in place";
    EXPECT_EQ(cellsShown(), play.last);
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Machine018, ARoundThatPaysNothingAtATinyBetStillRefillsItsCellsAndTheSpinEnds) {
    // At a bet of 5 four 0s pay 0.1 x 5, which truncates to nothing: the round still shatters, takes its supply and
    // checks the refilled board, and the spin ends with nothing counted.
    constexpr uint32_t tiny = 5;
    panel->_iBetMoney(int32_t(tiny));
    const SpinPlay play = playSpin(oneRun(), kRefill, tiny);
    ASSERT_EQ(play.win, 0);
    ASSERT_EQ(play.supplyUsed, 9);
    spin(writeResultBody(oneRun(), kRefill), 0, tiny);
    EXPECT_LT(untilEnd(), 30 * 40) << "the spin ends";
    EXPECT_EQ(controller->checks(), 2) << "the refilled board was checked again";
    EXPECT_EQ(cellsShown(), play.last);
    EXPECT_EQ(panel->iWinMoney(), 0);
    EXPECT_FALSE(controller->spinning());
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Machine018, ResultsThatCannotBePlayedToTheirEndEndTheSpinOnTheServersWallet) {
    std::vector<uint8_t> cut = writeResultBody(quiet(), std::vector<int>{});
    cut[3] = 48;  // n = 48: no whole board
    cut.pop_back();
    Board seven = quiet();
    seven[20] = 7;
    expectStalledExits(*main,
                       {{"fewer than 49 values", cut},
                        {"a value that is no symbol", writeResultBody(seven, std::vector<int>{})},
                        {"supply values that run out", writeResultBody(oneRun(), std::vector<int>{2, 4, 2})}},
                       kBet, [this] { return controller->spinning(); });
}

TEST_F(Machine018, ABonusVersionInARunHoldsTheRoundForTheBonusGameBeforeItShatters) {
    Board first = oneRun();
    first[0] = BONUS_OFFSET;  // the bonus version of 0 heads the run
    const int32_t bonus = 3'000;
    spin(writeResultBody(first, kRefill), uint32_t(50 + bonus));
    // The win plays, then the spin waits for its bonus game with the run's cells whole and nothing counted.
    for (int i = 0; i < 30 * 8; ++i) frames(1);
    EXPECT_TRUE(controller->spinning());
    for (PlayUnit* cell : controller->reels()->AryPlayUnit()) EXPECT_FALSE(cell && cell->bExplosion());
    EXPECT_EQ(panel->iWinMoney(), 0);
    controller->BonusOver(bonus);
    EXPECT_EQ(panel->iWinMoney(), bonus) << "the bonus win counts in before the round's pays";
    EXPECT_LT(untilEnd(), 30 * 40);
    EXPECT_EQ(controller->checks(), 2) << "the run shattered and refilled after the bonus game";
    EXPECT_EQ(coins(), final);
    EXPECT_TRUE(reports.empty());
}
