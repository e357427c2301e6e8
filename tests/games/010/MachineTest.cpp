// Game 010's machine on a standard panel: a paid spin and the free games it carries, played board after board
// without a request, and a result that carries fewer free boards than the free games it wins. A small machine made
// from a template: five reels, frames and beams, the presentation and the backgrounds, no pictures or sounds.
#include <gtest/gtest.h>

#include <memory>

#include "core/CoreTypes.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "games/010/Game010Types.h"
#include "games/010/GameService010Main.h"
#include "games/010/NormalGame.h"
#include "games/010/SlotBar.h"
#include "games/010/rules/Messages.h"
#include "slot/panel/UIAllButton.h"
#include "slot/reels/ReelTypes.h"
#include "testkit/machine/PanelTest.h"

using namespace GameService010;

namespace {

/// Five reels of four cells with their beams, the presentation and the backgrounds, and an instant win pop-up.
testkit::Node machineNode() {
    using testkit::Fields;
    using testkit::Node;
    Node reels("Reels"), beams("Beams");
    for (int c = 0; c < kColumns; ++c) {
        reels.child(Node("Reel" + std::to_string(c))
                        .with("GameService010::SlotBar", {{"m_slotUnit", "Templates/Cell"},
                                                          {"m_iSlotRow", 4},
                                                          {"m_fMargin", 8},
                                                          {"m_iFillerMin", 0},
                                                          {"m_iFillerMax", 12}}));
        beams.child(Node("Beam" + std::to_string(c))
                        .with("GameService010::ParticleMoving", {{"m_goParticle", "Templates/Beam"}}));
    }
    const engine::Value icons = testkit::texts(testkit::numbered("sym-", kMaxSymbol + 1));
    const engine::Value::List sprites{Fields{{"m_SpriteName", "m_GameIcon"}, {"m_TargerSprite", icons}}};
    return Node("Machine")
        .with("slot::SpritePool", {{"m_sSpriteMgr", sprites}})
        .with("GameService010::GameService010Main",
              {{"m_normalGame", "NormalGame"},
               {"m_displayObj", "NormalGame/Window/Display"},
               {"m_changeBG", "NormalGame"},
               {"m_arrSlotBar", testkit::texts(testkit::numbered("NormalGame/Window/Reels/Reel", kColumns))},
               {"m_particleMoving", testkit::texts(testkit::numbered("NormalGame/Window/Beams/Beam", kColumns))},
               {"m_sprIcon", icons}})
        .children({Node("Templates")
                       .inactive()
                       .children({Node("Cell").size(160, 160).with("engine::Image").with("GameService010::SlotUnit"),
                                  Node("Frame").with("engine::Image"), Node("Beam").with("engine::Image")}),
                   Node("Popup").with("testkit::InstantWin"),
                   Node("NormalGame")
                       .with("GameService010::NormalGame")
                       .with("GameService010::ChangeBackground")
                       .children({Node("Canvas"),
                                  Node("Window").children({reels,
                                                           Node("Display").with("GameService010::DisplayObj",
                                                                                {{"m_Line", "Templates/Frame"}}),
                                                           beams})})});
}

// Boards row by row, top row first. Nothing pays on the quiet board; two treasures on reel 4 pay 20 tenths of the
// line bet (500 / 20 = 25): 50 coins. Three free-game scatters (reels 1 to 3) win 10 free games, the second on
// reel 2 holding reels 3 and 4 in suspense.
using Rows = std::array<std::array<int, kColumns>, kRows>;
Board board(const Rows& rows) {
    Board b{};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) b[size_t(cellIndex(c, r))] = rows[size_t(r)][size_t(c)];
    return b;
}
const Board kQuiet = board({{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 0}, {1, 2, 3, 4, 5}}});
const Board kTreasures = board({{{0, 1, 2, 3, 13}, {5, 6, 7, 8, 0}, {1, 2, 3, 4, 13}}});
const Board kScatters = board({{{0, 12, 2, 3, 4}, {5, 6, 12, 8, 0}, {1, 2, 3, 12, 5}}});
constexpr int64_t kTreasureWin = 50;
constexpr uint32_t kBet = 500;

class Machine010 : public testkit::PanelTest {
protected:
    Machine010() {
        core::registerCoreTypes();
        slot::registerReelTypes();
        registerGame010Types();
        reporter = &world.createObject("Reports").addComponent<core::ErrorLogReport>();
        auto& p = makePanel();
        root = &testkit::build(world, machineNode());
        main = root->getComponent<GameService010Main>();
        game = root->findChild("NormalGame")->getComponent<NormalGame>();
        popup = root->findChild("Popup")->getComponent<testkit::InstantWin>();
        main->setGameControlMgr(&p.object());
        game->SetWinEffect(&popup->object());
        p.onWashScoreEnd.add([this] { ++washEnds; });
        frames(2);  // the reels make their cells
        main->NetworkHandle(base::ByteArray(writeLogin(kQuiet)));
    }

    /// One paid spin to `mainBoard` and its free boards, until the spin has ended, noting the boards shown and the
    /// free games owed at each start.
    void spin(const Board& mainBoard, const std::vector<Board>& freeBoards, uint32_t win) {
        final = coins() - kBet + win;
        ENormalGameState last = game->state();
        const auto watch = [&] {
            if (game->state() == last) return;
            last = game->state();
            if (last == ENormalGameState::START) leftAtStart.push_back(game->freeGamesLeft());
            if (last == ENormalGameState::SHOW_LINE) shown.push_back(main->targetBoard());
        };
        const int ends = washEnds;
        panel->allButton()->spinButton()->click();
        watch();
        frames(3);
        main->NetworkHandle(base::ByteArray(writeResult(kMsgSpin, final, win, mainBoard, freeBoards)));
        for (int i = 0; i < 30 * 600 && (washEnds == ends || slot::CGameControlStructure::isPlaying()); ++i) {
            frames(1);
            watch();
        }
    }

    core::ErrorLogReport* reporter = nullptr;
    engine::Object* root = nullptr;
    GameService010Main* main = nullptr;
    NormalGame* game = nullptr;
    testkit::InstantWin* popup = nullptr;
    int washEnds = 0;
    uint32_t final = 0;
    std::vector<int> leftAtStart;  // Free games still owed as each free game starts.
    std::vector<Board> shown;
};

}  // namespace

TEST_F(Machine010, APaidSpinPlaysEveryFreeBoardInTurnRetriggersIncludedAndEndsOnceOnTheServersWallet) {
    // Ten free games; the second free board wins ten more: twenty boards after the main one.
    std::vector<Board> frees;
    for (int i = 0; i < 20; ++i) frees.push_back(i == 1 ? kScatters : i % 2 ? kQuiet : kTreasures);
    spin(kScatters, frees, 10 * kTreasureWin);
    ASSERT_EQ(washEnds, 1);
    EXPECT_EQ(game->state(), ENormalGameState::NO_ACTION);
    ASSERT_EQ(shown.size(), 21u);
    EXPECT_EQ(shown.front(), kScatters);
    for (size_t i = 0; i < frees.size(); ++i) EXPECT_EQ(shown[i + 1], frees[i]) << "free board " << i;
    // Started with 10 owed, one played each time; the retrigger on the second adds ten.
    std::vector<int> owed{0};
    for (int left = 10; left >= 9; --left) owed.push_back(left);
    for (int left = 18; left >= 1; --left) owed.push_back(left);
    EXPECT_EQ(leftAtStart, owed);
    EXPECT_EQ(popup->amounts, std::vector<int64_t>(10, kTreasureWin));
    EXPECT_EQ(coins(), final);
    EXPECT_EQ(reporter->reported(), 0u);
}

TEST_F(Machine010, FreeGamesEndWhenTheirBoardsRunOutAndThePacketIsReported) {
    spin(kScatters, {kTreasures, kTreasures}, 2 * kTreasureWin);
    ASSERT_EQ(washEnds, 1);
    EXPECT_EQ(shown.size(), 3u) << "the main board and the two free boards that came";
    EXPECT_EQ(game->freeGamesLeft(), 0);
    EXPECT_EQ(popup->amounts, std::vector<int64_t>(2, kTreasureWin));
    EXPECT_EQ(coins(), final);
    EXPECT_EQ(reporter->reported(), 1u);

    // The next paid spin plays normally.
    spin(kTreasures, {}, kTreasureWin);
    EXPECT_EQ(washEnds, 2);
    EXPECT_EQ(coins(), final);
}

TEST_F(Machine010, ReelsStopInTheirRhythmAndASuspenseHoldsTheReelsRightOfTheSecondScatter) {
    // The frame each reel gets its stop order, whether it then ran at the faster limit and showed its beam, and the
    // frame reel 2 came to rest.
    struct Stops {
        std::array<int, kColumns> at{-1, -1, -1, -1, -1};
        std::array<bool, kColumns> fast{}, beamed{};
        int reel2Rests = -1;
    };
    const auto stopOrders = [&](const Board& board) {
        Stops stops;
        const uint32_t after = coins() - kBet;
        panel->allButton()->spinButton()->click();
        frames(3);
        main->NetworkHandle(base::ByteArray(writeResult(kMsgSpin, after, 0, board, {})));
        for (int f = 0; f < 300; ++f) {
            frames(1);
            for (int c = 0; c < kColumns; ++c) {
                stops.beamed[size_t(c)] = stops.beamed[size_t(c)] || main->particle(c)->isOpen();
                if (stops.at[size_t(c)] >= 0 || main->reel(c)->state() != slot::SlotBar::ESlotState::SLOWDOWN) continue;
                stops.at[size_t(c)] = f;
                stops.fast[size_t(c)] = main->reel(c)->maxSpeed() > main->reel(0)->maxSpeed();
            }
            if (stops.reel2Rests < 0 && stops.at[2] >= 0 && main->reel(2)->idle()) stops.reel2Rests = f;
        }
        finishSpin(400);
        return stops;
    };

    // No suspense: 0.24 s (7 or 8 frames) between stop orders, left to right, at the normal limit and without beams.
    const Stops plain = stopOrders(kQuiet);
    for (int c = 1; c < kColumns; ++c) EXPECT_NEAR(plain.at[size_t(c)] - plain.at[size_t(c - 1)], 7.2, 1) << c;
    EXPECT_EQ(plain.fast, (std::array<bool, kColumns>{}));
    EXPECT_EQ(plain.beamed, (std::array<bool, kColumns>{}));

    // Free-game scatters on reels 1 and 2 hold reels 3 and 4 under their beams at the faster limit: reel 3 stops
    // about 1 s after reel 2 has come to rest, reel 4 0.75 s after reel 3.
    const Stops held = stopOrders(board({{{0, 12, 2, 3, 4}, {5, 6, 12, 8, 0}, {1, 2, 3, 4, 5}}}));
    EXPECT_NEAR(held.at[1] - held.at[0], 7.2, 1);
    EXPECT_NEAR(held.at[2] - held.at[1], 7.2, 1);
    EXPECT_NEAR(held.at[3] - held.reel2Rests, 30, 2);
    EXPECT_NEAR(held.at[4] - held.at[3], 22.5, 1.5);
    EXPECT_EQ(held.fast, (std::array<bool, kColumns>{false, false, false, true, true}));
    EXPECT_EQ(held.beamed, (std::array<bool, kColumns>{false, false, false, true, true}));
    EXPECT_EQ(washEnds, 2);
    EXPECT_EQ(reporter->reported(), 0u);
}
