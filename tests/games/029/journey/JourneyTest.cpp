// Game 029's journeys: both machines entered from their levels of the map (page 16, which game 013 opens), and machine
// 45's lines of both sides, its held-back middle reel, its bonus game and its big win played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/029/GameService029_Game.h"
#include "slot/panel/UIGameControlDoubleBetting.h"

namespace {

using namespace missionjourney;

INSTANTIATE_TEST_SUITE_P(Game029, MachineOnTheMap,
                         ::testing::Values(LevelEntry{93, "GameService029", "Page16Machine29"},
                                           LevelEntry{95, "GameService045", "Page16Machine45"}),
                         entryName);

TEST_F(MissionJourney, Page16PlaysGame029sTwoSidedLinesBonusAndBigWinAndLeavesByHome) {
    // The practice server lays three trophies on the top row and a middle row of hunters through wilds x3, x3 and
    // x2 on every paid spin: the strong wild beside the first reel holds the middle reel back, the line pays from the
    // left, the trophies call the bonus game, and the big win for the line win comes after it.
    seedWith(95, "practice-bonus = 1\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 95);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService045") << "page 16's fifth level plays machine 45";
    game.frames(20).shot(shotPath("game029-idle"));
    auto* panel = game.client().world().findObjectOfType<slot::UIGameControlDoubleBetting>();
    ASSERT_NE(panel, nullptr) << "the machine bets on the two-part-bet panel";
    game.press("BtnLeft").frames(5);
    const int32_t left = panel->_iLeft(), right = panel->_iRight();
    EXPECT_EQ(left + right, panel->_iBetMoney()) << "the panel's bet is the sum of both sides";
    auto* entry = game.client().world().findObjectOfType<GameService029::GameService029_Game>();
    ASSERT_NE(entry, nullptr);
    game.press("BtnSpin").frames(40).shot(shotPath("game029-spinning"));
    EXPECT_EQ(entry->bets(), (GameService029::Bets{left, right})) << "the request carried both bets";
    game.frames(50).shot(shotPath("game029-forecast"));
    bool bonus = false, bigWin = false;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin, its bonus game and its big win played out";
    const auto reward = entry->model()->getRewardData();
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->isBigWin()) << "the line win alone is a big win";
    EXPECT_GT(reward->m_iBonusReward, 0) << "the bonus game paid";
    EXPECT_TRUE(bonus) << "the bonus game played";
    EXPECT_TRUE(bigWin) << "the big win showed";
    leaveByHome(game, "game029-after");
}

}  // namespace
