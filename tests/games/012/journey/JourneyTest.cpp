// Game 012's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/012/GameService012Main.h"

namespace {

using namespace missionjourney;

// The levels of its pages that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game012, MachineOnTheMap,
                         ::testing::Values(LevelEntry{85, "GameService012", "Page15"},
                                           LevelEntry{88, "GameService035", "Page15InItsSecondDress"}),
                         entryName);

TEST_F(MissionJourney, Page15PlaysGame012sRespinsFreeGamesAndBigWinAndLeavesByHome) {
    // The practice server holds a win, deals free games and makes a big win of every paid spin: one spin plays the
    // respin chain, the curtain, the free games, the count-up and the big win, and ends on the server's wallet.
    seedWith(85, "practice-respins = on\npractice-free-games = on\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 85);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService012") << "page 15 plays machine 12";
    game.frames(20).shot(shotPath("game012-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(30).shot(shotPath("game012-spinning"));
    auto* controller = game.client().world().findObjectOfType<GameService012::GameService012Controller>();
    ASSERT_NE(controller, nullptr) << "machine 12's controller is in its scene";
    const auto& data = controller->data();
    bool bigWin = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin, its chains and free games played out";
    const auto& result = data.m_ResultData;
    EXPECT_GT(result.m_iListAryIconData.size(), 1u) << "the base board respun";
    EXPECT_GE(result.m_listAryiFreeIconData.size(), size_t(GameService012::kFreeGamesLeast));
    ASSERT_TRUE(data.m_AllWinData) << "the check passed";
    EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
        << "the client's win is the server's";
    EXPECT_GE(int64_t(data.m_iServerScore), 30 * int64_t(bet));
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game012-after");
}

}  // namespace
