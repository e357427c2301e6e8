// Game 023's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/023/GameServiceMain.h"

namespace {

using namespace missionjourney;

// Machine 23 from its page of the map (page 10): the practice server makes its paid spin a big win with the wheel
// bonus and free games, so that one spin shows the giant wild over three reels, its lines, the bonus symbols' square,
// the wheel bonus (its first punch pressed, the others by automatic play), the free games' boards and the big win; it
// ends on the server's wallet, and home leads back to the map.
TEST_F(MissionJourney, Page10PlaysGame023sGiantsWheelBonusFreeGamesAndBigWinAndLeavesByHome) {
    std::ofstream(home / "config" / "settings.ini")
        << "practice-wheel-bonus = on\npractice-free-games = on\npractice-big-wins = on\n";
    seedPlayer(home, "stage-55", 55, 2);
    Journey game(options());
    signIn(game, "stage-55");
    game.shot(shotPath("game023-map"));
    openLevel(game, 55);
    play(game);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService023") << "page 10 plays machine 23";
    game.frames(20).shot(shotPath("game023-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(20).shot(shotPath("game023-spinning"));
    auto* controller = game.client().world().findObjectOfType<GameService023::GameServiceController>();
    ASSERT_NE(controller, nullptr) << "machine 23's controller is in its scene";
    const auto& data = controller->data();
    ASSERT_TRUE(frameUntil(
        game, [&] { return controller->bonus() != nullptr; }, 60 * 60))
        << "the wheel bonus after board 0's wins";
    game.waitFor("Shake/Start", 60).frames(10).shot(shotPath("game023-bonus"));
    game.press("Shake/Start").frames(45).shot(shotPath("game023-punch"));
    bool bigWin = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                if (big->showing() && !bigWin) game.frames(40).shot(shotPath("game023-big-win"));
                bigWin = bigWin || big->showing();
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 300))
        << "the bonus, the free games and the big win played out";
    const auto& result = data.m_ResultData;
    EXPECT_GE(result.m_iListAryIconData.size(), 6u) << "board 0 and at least five free games";
    ASSERT_TRUE(result.m_btBonusData) << "the wheel's rounds";
    ASSERT_TRUE(data.m_AllWinData) << "the check passed";
    EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
        << "the client's line win is the server's";
    EXPECT_GE(int64_t(data.m_iServerScore), 30 * int64_t(bet));
    EXPECT_TRUE(bigWin) << "the big win showed";
    EXPECT_EQ(core->scoreCorrection()._iGamePlayCount(), 1);
    leaveByHome(game, "game023-after");
    EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
}

}  // namespace
