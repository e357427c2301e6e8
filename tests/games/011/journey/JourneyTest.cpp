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
        std::ofstream(home / "config" / "settings.ini") << "practice-bonus = 1\npractice-big-wins = on\n";
        const std::string name = "stage-" + std::to_string(level);
        seedPlayer(home, name, level, 2);
        Journey game(options());
        signIn(game, name);
        openLevel(game, level);
        play(game);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), scene);
        game.frames(20).shot(shotPath(scene + "-idle"));
        auto* core = slot::CGameControlStructure::_gamecontrolstructure();
        const int32_t bet = core->_iBetMoney();
        auto* controller = game.client().world().findObjectOfType<GameService011::GameService11Controler>();
        ASSERT_NE(controller, nullptr) << "the machine's controller is in its scene";
        game.press("BtnSpin").frames(20).shot(shotPath(scene + "-spinning"));
        bool bonus = false, bigWin = false, exploding = false;
        int64_t win = 0;
        ASSERT_TRUE(frameUntil(
            game,
            [&] {
                win = std::max<int64_t>(win, core->iWinMoney());
                if (!bonus && Bonus::BonusMgr::Instance().bonusRunning()) bonus = true;
                if (bonus && !exploding && controller->evaluations() == 1 && controller->aniMgr().started() > 0 &&
                    !Bonus::BonusMgr::Instance().bonusRunning()) {
                    exploding = true;
                    game.frames(12).shot(shotPath(scene + "-lines"));
                }
                if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                    if (big->showing() && !bigWin) game.frames(40).shot(shotPath(scene + "-big-win"));
                    bigWin = bigWin || big->showing();
                }
                return !slot::CGameControlStructure::isPlaying();
            },
            60 * 400))
            << "the spin, its bonus game and its cascades played out";
        EXPECT_TRUE(bonus) << "the three bonus symbols called the dice bonus";
        EXPECT_GE(controller->evaluations(), 2) << "the lines exploded and the board was evaluated again";
        EXPECT_TRUE(bigWin) << "the big win showed";
        EXPECT_GE(win, 30 * int64_t(bet)) << "the panel counted the spin's win up";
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
