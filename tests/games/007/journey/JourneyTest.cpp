// Game 007's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/007/GameService007Controller.h"

namespace {

using namespace missionjourney;

// Game 007 from its page of the map (page 9: machine 7, and machine 38 on its last level): the practice server fills
// every paid spin's first board with its best symbol, a row of wilds and a row of bonus symbols, so that one spin
// plays its lines, blows them away and refills from the server's blocks, calls the dice bonus, plays the free rounds
// the four wilds start, shows the big win and settles on the server's wallet; then home to the map.
class Game007Journey : public MissionJourney {
protected:
    void playCascadesBonusFreeRoundsAndBigWin(int level, const std::string& scene) {
        std::ofstream(home / "config" / "settings.ini")
            << "practice-bonus = 1\npractice-free-games = on\npractice-big-wins = on\n";
        const std::string name = "stage-" + std::to_string(level);
        seedPlayer(home, name, level, 2);
        Journey game(options());
        signIn(game, name);
        game.shot(shotPath(scene + "-map"));
        openLevel(game, level);
        game.shot(shotPath(scene + "-dialog"));
        play(game);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), scene);
        game.frames(20).shot(shotPath(scene + "-idle"));
        const int32_t bet = slot::CGameControlStructure::_gamecontrolstructure()->_iBetMoney();
        auto* controller = game.client().world().findObjectOfType<GameService007::GameService007Controller>();
        ASSERT_NE(controller, nullptr) << "the machine's controller is in its scene";
        game.press("BtnSpin").frames(20).shot(shotPath(scene + "-falling"));
        SpinSeen seen;
        bool freeRounds = false, refilled = false;
        ASSERT_TRUE(frameUntil(
            game,
            [&] {
                seen.look(game, scene);
                refilled = refilled || !controller->gameData().m_iExtraResult.empty();
                if (!freeRounds && controller->freeGame()) {
                    freeRounds = true;
                    game.frames(30).shot(shotPath(scene + "-free-round"));
                }
                return !slot::CGameControlStructure::isPlaying();
            },
            60 * 400))
            << "the spin, its cascades, bonus and free rounds played out";
        EXPECT_TRUE(refilled) << "the lines were blown away and refilled from the server's blocks";
        EXPECT_TRUE(seen.bonus) << "the bonus symbols called the dice bonus";
        EXPECT_TRUE(freeRounds) << "the four wilds started the free rounds";
        EXPECT_TRUE(seen.bigWin) << "the big win showed";
        EXPECT_GE(seen.win, 30 * int64_t(bet)) << "the panel counted the spin's win up";
        leaveByHome(game, scene + "-after");
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
    }
};

TEST_F(Game007Journey, Page9PlaysGame007sCascadesBonusFreeRoundsAndBigWinAndLeavesByHome) {
    playCascadesBonusFreeRoundsAndBigWin(49, "GameService007");
}

TEST_F(Game007Journey, Page9PlaysMachine38sCascadesBonusFreeRoundsAndBigWinAndLeavesByHome) {
    playCascadesBonusFreeRoundsAndBigWin(54, "GameService038");
}

}  // namespace
