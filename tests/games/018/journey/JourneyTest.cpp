// Game 018's journeys: its machine entered from its level of the map, and its rounds of shattering and refill, its
// bonus game and its big win played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/018/GameService18Controller.h"

namespace {

using namespace missionjourney;

INSTANTIATE_TEST_SUITE_P(Game018, MachineOnTheMap, ::testing::Values(LevelEntry{97, "GameService018", "Page17"}),
                         entryName);

TEST_F(MissionJourney, Page17PlaysGame018sRoundsBonusAndBigWinAndLeavesByHome) {
    // The practice server lays a bonus 0 and three 0s down reel 0 and a row of penguins across the middle on every
    // paid spin: one spin plays the runs' win, calls the dice bonus, shatters the runs with their neighbours, refills
    // them in place round after round, shows the big win and ends on the server's wallet.
    seedWith(97, "practice-bonus = 1\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 97);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService018") << "page 17 plays machine 18";
    game.frames(20).shot(shotPath("game018-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    auto* controller = game.client().world().findObjectOfType<GameService018::GameService18Controller>();
    ASSERT_NE(controller, nullptr) << "machine 18's controller is in its scene";
    game.press("BtnSpin").frames(20).shot(shotPath("game018-spinning"));
    bool bonus = false, bigWin = false, shattered = false;
    int64_t win = 0;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            win = std::max<int64_t>(win, core->iWinMoney());
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (bonus && !shattered && !Bonus::BonusMgr::Instance().bonusRunning() && controller->round() == 0 &&
                controller->aniMgr()->counted() > 0) {
                shattered = true;
                game.frames(10).shot(shotPath("game018-shattering"));
            }
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                if (big->showing() && !bigWin) game.frames(40).shot(shotPath("game018-big-win"));
                bigWin = bigWin || big->showing();
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 400))
        << "the spin, its bonus game and its rounds played out";
    EXPECT_TRUE(bonus) << "the bonus version in the run called the dice bonus";
    EXPECT_TRUE(shattered) << "the runs shattered after the bonus game";
    EXPECT_GE(controller->checks(), 2) << "the refilled board was checked again";
    EXPECT_TRUE(bigWin) << "the big win showed";
    EXPECT_GE(win, 30 * int64_t(bet)) << "the panel counted the spin's win up";
    leaveByHome(game, "game018-after");
}

}  // namespace
