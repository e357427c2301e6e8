// Game 016's journeys: its machine entered from its level of the map, and its cascade, bonus doll and big win played
// there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/016/CGameService16Main.h"

namespace {

using namespace missionjourney;

INSTANTIATE_TEST_SUITE_P(Game016, MachineOnTheMap, ::testing::Values(LevelEntry{85, "GameService016", "Page15"}),
                         entryName);

TEST_F(MissionJourney, Page15PlaysGame016sCascadeBonusDollAndBigWinAndLeavesByHome) {
    // The practice server deals a bonus doll that closes and a big win on every paid spin: one spin shows its plate
    // in a wave, bursts its runs, opens the other dolls step after step, sends the closing bonus doll off to the bonus
    // game, goes on with the cascade, shows the big win and ends on the server's wallet.
    seedWith(85, "practice-bonus = 1\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 85);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService016") << "page 15 plays machine 16";
    game.frames(20).shot(shotPath("game016-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    game.press("BtnSpin").frames(90).shot(shotPath("game016-cascade"));
    auto* entry = game.client().world().findObjectOfType<GameService016::CGameService16Main>();
    ASSERT_NE(entry, nullptr) << "machine 16's entry is in its scene";
    bool bonus = false, bigWin = false;
    int steps = 0;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            if (auto* plate = entry->plate()) {
                // The bonus doll on its way off the plate.
                if (!bonus && plate->m_BonusDoll &&
                    plate->m_BonusDoll->state() == GameService016::BonusDoll::BONUS_STATE::JUMP)
                    game.shot(shotPath("game016-bonus-doll"));
                steps = std::max(steps, plate->comboCount());
            }
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (auto* big = slot::CGameControlBigWin::m_bigWin(); big && big->showing() && !bigWin) {
                bigWin = true;
                game.frames(40).shot(shotPath("game016-big-win"));
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 300))
        << "the spin, its cascade and its bonus game played out";
    const auto reward = entry->model()->getRewardData();
    ASSERT_TRUE(reward);
    EXPECT_GT(reward->m_iBonusMoney, 0) << "the bonus game paid";
    EXPECT_GE(reward->getTotalWinMoney(true), 30 * int64_t(bet)) << "a big win";
    EXPECT_GE(steps, 3) << "the bonus doll closed on the third step";
    EXPECT_TRUE(bonus) << "the bonus game played";
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game016-after");
}

}  // namespace
