// Game 003's spin, frame by frame: the reels start once the result is in (wild reels first), land 0.1 s apart or
// together when stopped, and each combination is shown from the last evaluated to the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "games/003/Game003Types.h"
#include "games/003/GameRoot.h"
#include "games/003/NormalGame.h"
#include "games/003/SlotBar.h"
#include "games/003/rules/Messages.h"
#include "games/003/rules/RoundData.h"
#include "slot/SlotTypes.h"
#include "slot/reels/ReelTypes.h"
#include "slot/show/DisplayObj.h"
#include "slot/show/ShowTypes.h"
#include "testkit/machine/Machine.h"

using namespace GameService003;

namespace {

/// A winning-cell set that writes down what it is asked to show.
class RecordedCells : public engine::Component, public slot::IFXAnis {
public:
    static void describe(engine::Type<RecordedCells>&) {}
    void initFX() override {}
    // Only the order of the cells matters to the tests, so the position is kept and the second
    // argument dropped.
    void playFX(int position, int) override { opened.push_back(position); }
    void stopFX(int) override {}
    // Static, so a test can read it without finding the component that was played. It outlives a
    // single test, which is why SetUp clears it.
    static inline std::vector<int> opened;
};

// Builds a whole machine 003 in a world of its own for each test. spin() drives it frame by frame
// and leaves its timings in starts and rests, which the tests then compare.
class Spin003 : public ::testing::Test {
protected:
    // The nodes in SetUp name their components by string, so the types are registered before the
    // first machine is built.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        slot::registerReelTypes();
        slot::registerShowTypes();
        slot::registerSlotTypes();
        registerGame003Types();
        engine::registerType<RecordedCells>("test::RecordedCells");
    }

    void SetUp() override {
        using testkit::Node;
        RecordedCells::opened.clear();
        Node reels("Reels");
        for (int c = 0; c < kColumns; ++c)
            reels.child(
                Node("Reel" + std::to_string(c)).with("GameService003::SlotBar", {{"m_slotUnit", "Templates/Cell"}}));
        // Properties refer to other nodes by name or path, such as Templates/Cell, so renaming a
        // node here means changing the properties that point to it.
        engine::Object& machine = testkit::build(
            world,
            Node("Machine")
                .with("GameService003::GameRoot",
                      {{"m_NormalGame", "Game"},
                       {"m_DisplayObj", "Display"},
                       {"m_SlotBar", testkit::texts(testkit::numbered("Reels/Reel", kColumns))}})
                .children(
                    {Node("Templates")
                         .inactive()
                         .children({Node("Cell").size(150, 150).with("engine::Image").with("GameService003::SlotUnit"),
                                    Node("Cells").with("test::RecordedCells")}),
                     reels, Node("Display").with("slot::DisplayObj", {{"m_templateSlotUnitFXs", "Templates/Cells"}}),
                     Node("Game").with("GameService003::NormalGame")}));
        root = machine.getComponent<GameRoot>();
        game = machine.findChild("Game")->getComponent<NormalGame>();
        frames(1);
        root->NetworkHandle(base::ByteArray(writeLogin(Board{})));
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    /// Plays a spin to its end, noting the frame each reel starts and comes to rest.
    void spin(const Board& board, bool pressStop = false) {
        // -1 means not seen yet. Other values are frames counted from the result's arrival, with 0
        // for the first frame after it.
        starts.assign(kColumns, -1);
        rests.assign(kColumns, -1);
        game->startGame();
        frames(5);
        // A failed ASSERT here returns from spin() only; the calling test carries on with whatever
        // starts and rests hold.
        for (int c = 0; c < kColumns; ++c) ASSERT_TRUE(root->reel(c)->idle()) << "no reel runs before the result";
        const RoundData round(board, 0);
        root->NetworkHandle(base::ByteArray(writeResult(1000, uint32_t(round.totalWin()), board)));
        // The limit of 600 frames turns a spin that never finishes into a failure of the last
        // assertion instead of a hang.
        for (int f = 0; f < 600 && game->state() != ENormalGameState::WASH_SCORE; ++f) {
            frames(1);
            bool allStarted = true;
            for (int c = 0; c < kColumns; ++c) {
                SlotBar* bar = root->reel(c);
                // A reel is idle before it starts as well as after it lands, so a rest counts only
                // once a start was noted. The start is the first frame seen running, the rest the
                // first idle frame after that.
                if (starts[c] < 0 && !bar->idle()) starts[c] = f;
                if (starts[c] >= 0 && rests[c] < 0 && bar->idle()) rests[c] = f;
                allStarted = allStarted && starts[c] >= 0;
            }
            // Stop is pressed once, at the end of the first frame by which every reel has started;
            // clearing the flag prevents a second press.
            if (pressStop && allStarted) {
                game->OnClickStop();
                pressStop = false;
            }
        }
        ASSERT_EQ(game->state(), ENormalGameState::WASH_SCORE);
    }

    engine::World world;
    GameRoot* root = nullptr;
    NormalGame* game = nullptr;
    std::vector<int> starts, rests;
};

// Reels 0 to 2 show 0 on the top row and 1 in the middle: two combinations.
Board twoCombinations() {
    Board board{};
    // With five cells to a row, i % 5 is the column, so column 0 is filled with 2, column 1 with 3
    // and so on up to 6 in column 4. No filler symbol appears in two columns, which leaves the 0s
    // and 1s placed below as the only matches across reels.
    for (int i = 0; i < kCells; ++i) board[i] = 2 + i % 5;
    for (int c = 0; c < 3; ++c) {
        board[cellIndex(c, 0)] = 0;
        board[cellIndex(c, 1)] = 1;
    }
    return board;
}

}  // namespace

TEST_F(Spin003, ReelsStartAndLandInTurnAndEachCombinationShowsFromTheLast) {
    const Board board = twoCombinations();
    spin(board);
    // The gap between the first two reels is the measure for the rest: each later reel must start
    // exactly as many frames after its neighbour.
    const int gap = starts[1] - starts[0];
    EXPECT_GE(gap, 3) << "a tenth of a second apart";
    for (int c = 1; c < kColumns; ++c) {
        EXPECT_EQ(starts[c] - starts[c - 1], gap) << "reel " << c << " starts in turn";
        EXPECT_GT(rests[c], rests[c - 1]) << "reel " << c << " lands after the one before";
    }
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
            EXPECT_EQ(root->reel(c)->cell(r)->symbol(), board[cellIndex(c, r)]) << "cell " << c << "," << r;
    const RoundData round(board, 0);
    ASSERT_EQ(round.listReturnAllLine().size(), 2u);
    std::vector<int> expected;
    // Only the combinations are reversed; the cells within each keep their own order. With lines A
    // then B, the expected list is B's cells followed by A's. Comparing whole lists also catches a
    // cell that is played twice or left out.
    for (auto line = round.listReturnAllLine().rbegin(); line != round.listReturnAllLine().rend(); ++line)
        expected.insert(expected.end(), line->m_linePos.begin(), line->m_linePos.end());
    EXPECT_EQ(RecordedCells::opened, expected);
}

TEST_F(Spin003, WildReelsLandBeforeTheOthersStart) {
    Board board = twoCombinations();
    // The wild fills every row of column 4, the last one, so a reel that would otherwise start
    // last has to go first.
    for (int r = 0; r < kRows; ++r) board[cellIndex(4, r)] = kWildSymbol;
    spin(board);
    // Without this check a reel 4 that never landed would leave -1 here, and the comparisons below
    // would pass for any start.
    ASSERT_GE(rests[4], 0);
    for (int c = 0; c < 4; ++c) EXPECT_GE(starts[c], rests[4]) << "reel " << c;
}

TEST_F(Spin003, StopLandsEveryReelTogether) {
    const Board board = twoCombinations();
    spin(board);
    // Taken before the second spin, which overwrites starts and rests. It is the spread of an
    // unstopped spin on the same board, the yardstick for the stopped one.
    const int inTurn = rests[4] - rests[0];
    spin(board, true);
    const auto [first, last] = std::minmax_element(rests.begin(), rests.end());
    // Stopped as the last reel starts, they wait for it to reach full speed and land together, differing only by
    // where each strip stood: under a row's run at full speed.
    EXPECT_LE(*last - *first, 3);
    EXPECT_LT(*last - *first, inTurn);
}
