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
        seedWith(level, "practice-bonus = 1\npractice-big-wins = on\npractice-scatters = on\n");
        Journey game(options());
        ASSERT_NO_FATAL_FAILURE(enterMachine(game, level, scene));
        const int32_t bet = slot::CGameControlStructure::_gamecontrolstructure()->_iBetMoney();
        auto* machine = game.client().world().findObjectOfType<GameService014::PlayMachine>();
        ASSERT_NE(machine, nullptr) << "the machine's spin controller is in its scene";
        game.press("BtnSpin").frames(20).shot(shotPath(scene + "-spinning"));
        SpinSeen seen;
        bool lit = false, bonusLit = false;
        ASSERT_TRUE(frameUntil(
            game,
            [&] {
                seen.look(game, scene);
                if (!lit && machine->shown() == 1) {
                    lit = true;
                    game.frames(20).shot(shotPath(scene + "-scatters"));
                }
                if (!bonusLit && machine->showingBonus()) {
                    bonusLit = true;
                    game.frames(20).shot(shotPath(scene + "-bonus-path"));
                }
                return !slot::CGameControlStructure::isPlaying();
            },
            60 * 400))
            << "the spin, its wins, its bonus game and its big win played out";
        EXPECT_TRUE(lit) << "the wins were shown";
        EXPECT_TRUE(bonusLit) << "the bonus path was lit";
        EXPECT_TRUE(seen.bonus) << "the bonus path called the dice bonus";
        EXPECT_TRUE(seen.bigWin) << "the big win showed";
        EXPECT_GE(seen.win, 30 * int64_t(bet)) << "the panel counted the spin's win up";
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
