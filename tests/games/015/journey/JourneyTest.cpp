// Game 015's journeys: its machine entered from its level of the map, and its cascade, bonus and big win played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/015/CGameService015Game.h"

namespace {

using namespace missionjourney;

INSTANTIATE_TEST_SUITE_P(Game015, MachineOnTheMap, ::testing::Values(LevelEntry{73, "GameService015", "Page13"}),
                         entryName);

TEST_F(MissionJourney, Page13PlaysGame015sCascadesBonusAndBigWinAndLeavesByHome) {
    // The practice server lays a tray of lobsters with four bento boxes in its corners on every paid spin: one spin
    // falls in, bursts the cluster, drops new dishes in step after step, opens the bonus game from the last board,
    // shows the big win and ends on the server's wallet.
    seedWith(73, "practice-bonus = 1\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 73);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService015") << "page 13 plays machine 15";
    game.frames(20).shot(shotPath("game015-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(60).shot(shotPath("game015-falling-in"));
    auto* entry = game.client().world().findObjectOfType<GameService015::CGameService015Game>();
    ASSERT_NE(entry, nullptr) << "machine 15's entry is in its scene";
    bool bonus = false, bigWin = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin, its cascade and its bonus played out";
    const auto reward = entry->model()->getRewardData();
    ASSERT_TRUE(reward);
    EXPECT_GT(reward->m_iBonusMoney, 0) << "the bonus game paid";
    EXPECT_GT(reward->getTotalWinMoney(false), 30 * int64_t(bet)) << "the cascade alone is a big win";
    EXPECT_TRUE(bonus) << "the bonus game played";
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game015-after");
}

}  // namespace
