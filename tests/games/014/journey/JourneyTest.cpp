// Game 014's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/014/PlayMachine.h"

namespace {

using namespace missionjourney;

// The levels of its page (page 18, the last: machine 14 on its first three levels, machine 24 on the last three).
INSTANTIATE_TEST_SUITE_P(Game014, MachineOnTheMap,
                         ::testing::Values(LevelEntry{103, "GameService014", "Page18"},
                                           LevelEntry{106, "GameService024", "Page18AsShrineOfLanterns"}),
                         entryName);

// Game 014 from its page of the map: the practice server lays a bonus path through the staircase of every paid spin,
// fills its first reels with one paying symbol beside it and adds scatters, so that one spin shows the scatters and
// the paths one after another, lights the bonus path, calls the dice bonus, shows the big win and settles on the
// server's wallet; then home to the map.
class Game014Journey : public MissionJourney {
protected:
    void playWinsBonusAndBigWin(int level, const std::string& scene) {
        std::ofstream(home / "config" / "settings.ini")
            << "practice-bonus = 1\npractice-big-wins = on\npractice-scatters = on\n";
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
        auto* machine = game.client().world().findObjectOfType<GameService014::PlayMachine>();
        ASSERT_NE(machine, nullptr) << "the machine's spin controller is in its scene";
        game.press("BtnSpin").frames(20).shot(shotPath(scene + "-spinning"));
        bool bonus = false, bigWin = false, lit = false, bonusLit = false;
        int64_t win = 0;
        ASSERT_TRUE(frameUntil(
            game,
            [&] {
                win = std::max<int64_t>(win, core->iWinMoney());
                if (!lit && machine->shown() == 1) {
                    lit = true;
                    game.frames(20).shot(shotPath(scene + "-scatters"));
                }
                if (!bonusLit && machine->showingBonus()) {
                    bonusLit = true;
                    game.frames(20).shot(shotPath(scene + "-bonus-path"));
                }
                if (!bonus && Bonus::BonusMgr::Instance().bonusRunning()) bonus = true;
                if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                    if (big->showing() && !bigWin) game.frames(40).shot(shotPath(scene + "-big-win"));
                    bigWin = bigWin || big->showing();
                }
                return !slot::CGameControlStructure::isPlaying();
            },
            60 * 400))
            << "the spin, its wins, its bonus game and its big win played out";
        EXPECT_TRUE(lit) << "the wins were shown";
        EXPECT_TRUE(bonusLit) << "the bonus path was lit";
        EXPECT_TRUE(bonus) << "the bonus path called the dice bonus";
        EXPECT_TRUE(bigWin) << "the big win showed";
        EXPECT_GE(win, 30 * int64_t(bet)) << "the panel counted the spin's win up";
        leaveByHome(game, scene + "-after");
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
    }
};

TEST_F(Game014Journey, Page18PlaysGame014sWinsBonusAndBigWinAndLeavesByHome) {
    playWinsBonusAndBigWin(103, "GameService014");
}

TEST_F(Game014Journey, Page18PlaysMachine24sWinsBonusAndBigWinAndLeavesByHome) {
    playWinsBonusAndBigWin(106, "GameService024");
}

}  // namespace
