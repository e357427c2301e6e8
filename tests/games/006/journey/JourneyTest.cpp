// Game 006's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"

namespace {

using namespace missionjourney;

// The levels of its pages that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game006, MachineOnTheMap,
                         ::testing::Values(LevelEntry{35, "GameService041", "Page6AsFireflyPond"},
                                           LevelEntry{36, "GameService084", "Page6AsNeonArcade"},
                                           LevelEntry{31, "GameService006", "Page6"}),
                         entryName);

TEST_F(MissionJourney, Page6PlaysGame006sScattersBonusLineAndBigWinAndLeavesByHome) {
    // The practice server pays the scatters, puts a bonus line (dice) on the middle row and makes a big win of the
    // top row on every paid spin: one spin plays the scatters, the bonus line, the lines' count-up, the bonus game
    // and the big win, and ends on the server's wallet.
    seedWith(31, "practice-scatters = on\npractice-bonus = 1\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 31);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService006") << "page 6 plays machine 6";
    game.frames(20).shot(shotPath("game006-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(20).shot(shotPath("game006-spinning"));
    bool bonus = false, bigWin = false;
    int32_t shownBeforeBonus = 0;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (!bonus && Bonus::BonusMgr::Instance().bonusRunning()) {
                bonus = true;
                shownBeforeBonus = core->iWinMoney();
            }
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            return bonus && !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin and its bonus game played out";
    EXPECT_GE(shownBeforeBonus, 30 * bet) << "the scatters and the big line counted before the bonus game";
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game006-after");
}

}  // namespace
