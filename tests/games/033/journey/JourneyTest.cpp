// Game 033's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/033/GameServiceMain.h"
#include "server/games/Dealer033.h"

namespace {

using namespace missionjourney;

// Game 033 from its page of the map (page 12: machine 33, and machine 88 on its second half): the practice server
// respins every paid spin's middle reel into a wild and fills the meter with its bull, so that one spin plays the
// respin, the collected bull, the intro and the free spins, and ends on the server's wallet; then home to the map.
class Game033Journey : public MissionJourney {
protected:
    void playRespinBullMeterAndFreeSpins(int level, const std::string& scene) {
        seedWith(level, "practice-respins = on\npractice-free-games = on\n");
        Journey game(options());
        ASSERT_NO_FATAL_FAILURE(enterMachine(game, level, scene));
        game.press("BtnSpin").frames(20).shot(shotPath(scene + "-spinning"));
        auto* controller = game.client().world().findObjectOfType<GameService033::GameServiceController>();
        ASSERT_NE(controller, nullptr) << "the machine's controller is in its scene";
        const auto& data = controller->data();
        bool freeSpinning = false;
        ASSERT_TRUE(frameUntil(
            game,
            [&] {
                if (!freeSpinning && controller->view() && controller->view()->sequence().freeGaming()) {
                    freeSpinning = true;
                    game.shot(shotPath(scene + "-free-spin"));
                }
                return !slot::CGameControlStructure::isPlaying();
            },
            60 * 240))
            << "the spin, its respin and free spins played out";
        const auto& result = data.m_ResultData;
        ASSERT_TRUE(data.m_AllWinData) << "the check passed";
        ASSERT_GE(result.m_iListAryIconData.size(), size_t(1 + server::games::Dealer033::kFreeSpinsLeast));
        EXPECT_EQ(result.m_iListAryIconData[0][1], GameService033::kBull);
        EXPECT_EQ(result.m_iListAryIconData[0][2], GameService033::kWild) << "board 0 respun";
        EXPECT_TRUE(freeSpinning) << "the free spins showed";
        EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
            << "the client's win is the server's";
        leaveByHome(game, scene + "-after");
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
    }
};

TEST_F(Game033Journey, Page12PlaysGame033sRespinBullMeterAndFreeSpinsAndLeavesByHome) {
    playRespinBullMeterAndFreeSpins(67, "GameService033");
}

TEST_F(Game033Journey, Page12PlaysMachine88sRespinBullMeterAndFreeSpinsAndLeavesByHome) {
    playRespinBullMeterAndFreeSpins(70, "GameService088");
}

}  // namespace
