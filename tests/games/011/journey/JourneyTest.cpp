// Game 011's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/011/GameService11Controler.h"

namespace {

using namespace missionjourney;

// The levels of its page (page 13) that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game011, MachineOnTheMap,
                         ::testing::Values(LevelEntry{73, "GameService011", "Page13"},
                                           LevelEntry{75, "GameService022", "Page13AsPharaohsFall"},
                                           LevelEntry{76, "GameService079", "Page13AsCandyCrumble"},
                                           LevelEntry{77, "GameService052", "Page13AsMoonRabbit"},
                                           LevelEntry{78, "GameService076", "Page13AsVampireNight"}),
                         entryName);

// Game 011 from its page of the map (page 13: machine 11 on its first levels, machine 76 on its last): the practice
// server puts three bonus symbols on the top row of every paid spin's first board and fills the rest with its best
// symbol, so that one spin plays the bonus symbols, calls the dice bonus, then draws its lines, explodes them, lets the
// cells fall and refill from the result's symbols, evaluates again, shows the big win and settles on the server's
// wallet; then home to the map.
class Game011Journey : public MissionJourney {
protected:
    void playBonusCascadesAndBigWin(int level, const std::string& scene) {
        seedWith(level, "practice-bonus = 1\npractice-big-wins = on\n");
        Journey game(options());
        ASSERT_NO_FATAL_FAILURE(enterMachine(game, level, scene));
        const int32_t bet = slot::CGameControlStructure::_gamecontrolstructure()->_iBetMoney();
        auto* controller = game.client().world().findObjectOfType<GameService011::GameService11Controler>();
        ASSERT_NE(controller, nullptr) << "the machine's controller is in its scene";
        game.press("BtnSpin").frames(20).shot(shotPath(scene + "-spinning"));
        SpinSeen seen;
        bool exploding = false;
        ASSERT_TRUE(frameUntil(
            game,
            [&] {
                seen.look(game, scene);
                if (seen.bonus && !exploding && controller->evaluations() == 1 && controller->aniMgr().started() > 0 &&
                    !Bonus::BonusMgr::Instance().bonusRunning()) {
                    exploding = true;
                    game.frames(12).shot(shotPath(scene + "-lines"));
                }
                return !slot::CGameControlStructure::isPlaying();
            },
            60 * 400))
            << "the spin, its bonus game and its cascades played out";
        EXPECT_TRUE(seen.bonus) << "the three bonus symbols called the dice bonus";
        EXPECT_GE(controller->evaluations(), 2) << "the lines exploded and the board was evaluated again";
        EXPECT_TRUE(seen.bigWin) << "the big win showed";
        EXPECT_GE(seen.win, 30 * int64_t(bet)) << "the panel counted the spin's win up";
        leaveByHome(game, scene + "-after");
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
    }
};

TEST_F(Game011Journey, Page13PlaysGame011sBonusCascadesAndBigWinAndLeavesByHome) {
    playBonusCascadesAndBigWin(73, "GameService011");
}

TEST_F(Game011Journey, Page13PlaysMachine76sBonusCascadesAndBigWinAndLeavesByHome) {
    playBonusCascadesAndBigWin(78, "GameService076");
}

}  // namespace
