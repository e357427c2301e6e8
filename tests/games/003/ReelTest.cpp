// Game 003's reel lands the board's column, bottom row first, and a wild reel lands the tall wild.
#include <gtest/gtest.h>

#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/003/Game003Types.h"
#include "games/003/SlotBar.h"
#include "testkit/machine/Machine.h"

using namespace GameService003;

namespace {

// Tests a single reel without the game around it: no GameRoot or NormalGame, so the test itself
// gives the board and calls run and slowdown.
class Reel003 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        registerGame003Types();
    }
    // Places the reel as child number column of Reels, with empty nodes before it: for column 2,
    // two of them. The test confirms that the reel reports that column. The reference is to a
    // component in the fixture's world.
    SlotBar& reel(int column) {
        using testkit::Node;
        Node reels("Reels");
        for (int c = 0; c < column; ++c) reels.child(Node("Before"));
        reels.child(Node("Reel").with("GameService003::SlotBar", {{"m_slotUnit", "Cell"}}));
        engine::Object& machine = testkit::build(
            world, Node("Machine").children(
                       {Node("Cell").inactive().size(150, 150).with("engine::Image").with("GameService003::SlotUnit"),
                        reels}));
        return *machine.findChild("Reels/Reel")->getComponent<SlotBar>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    engine::World world;
};

}  // namespace

TEST_F(Reel003, AReelLandsItsColumnOfTheBoardTopToBottom) {
    SlotBar& bar = reel(2);
    frames(1);
    ASSERT_EQ(bar.column(), 2);
    ASSERT_LT(bar.maxSpeed(), bar.unitHeight()) << "the strip moves less than a row a frame";
    Board board{};
    // Column 2 owns cells 2, 7 and 12, so i % 10 makes it 2, 7, 2 from top to bottom.
    for (int i = 0; i < kCells; ++i) board[i] = i % 10;
    bar.setBoard(board);
    bar.setRun();
    frames(30);
    bar.setSlowdown();
    // At most 200 frames are given for landing, so a reel that never stops fails the next
    // assertion.
    for (int i = 0; i < 200 && !bar.idle(); ++i) frames(1);
    ASSERT_TRUE(bar.idle());
    EXPECT_EQ(bar.cell(0)->symbol(), board[2]);
    EXPECT_EQ(bar.cell(1)->symbol(), board[7]);
    EXPECT_EQ(bar.cell(2)->symbol(), board[12]);
    EXPECT_EQ(bar.cell(0)->transform().localPosition().y, 0) << "at rest on its rows";
    // Rows go downwards from y = 0, one unit height each, so the third row rests at minus two
    // heights.
    EXPECT_EQ(bar.cell(2)->transform().localPosition().y, -2 * bar.unitHeight());
}
