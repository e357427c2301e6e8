// Game 017's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/017/GameService017Main.h"

namespace {

using namespace missionjourney;

// The levels of its pages that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game017, MachineOnTheMap, ::testing::Values(LevelEntry{97, "GameService017", "Page17"}),
                         entryName);

TEST_F(MissionJourney, Page17PlaysGame017sRespinFreeGamesAndBigWinAndLeavesByHome) {
    // The practice server shows a 9, a line of 8s and seven specials on every paid spin: one spin locks and respins,
    // opens the vault for its free games, rolls each of them with the centre column held, counts up, shows the big
    // win and ends on the server's wallet.
    seedWith(97, "practice-respins = on\npractice-free-games = on\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 97);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService017") << "page 17 plays machine 17";
    game.frames(20).shot(shotPath("game017-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(20).shot(shotPath("game017-spinning"));
    auto* controller = game.client().world().findObjectOfType<GameService017::GameService17Controller>();
    ASSERT_NE(controller, nullptr) << "machine 17's controller is in its scene";
    const auto& data = controller->data();
    bool bigWin = false, freeGames = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            const auto* view = controller->view();
            if (!freeGames && view && view->sequence().freeMode()) {
                freeGames = true;
                game.shot(shotPath("game017-free"));
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 400))
        << "the spin, its respin and free games played out";
    const auto& result = data.m_ResultData;
    ASSERT_FALSE(result.m_listIRespinTag.empty());
    EXPECT_EQ(result.m_listIRespinTag.front(), 1) << "the spin's board respun";
    EXPECT_GE(result.DataCount, 11) << "ten free games at least";
    EXPECT_TRUE(freeGames);
    ASSERT_TRUE(data.m_AllWinData) << "the check passed";
    EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
        << "the client's win is the server's";
    EXPECT_GE(int64_t(data.m_iServerScore), 30 * int64_t(bet));
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game017-after");
}

}  // namespace
