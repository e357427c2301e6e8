// Game 009's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"
#include "games/009/GameService009Main.h"

namespace {

using namespace missionjourney;

// Game 009 from its page of the map (page 18): with a bonus and a big win dealt on every paid spin, one spin cascades
// its rounds with their multipliers, calls the dice bonus from its charges, blows them away, shows the big win and
// settles on the server's wallet, its reels landing and its wins ringing with the sound on; then home to the map.
TEST_F(MissionJourney, Page18PlaysGame009sCascadesBonusAndBigWinAndLeavesByHome) {
    seedWith(103, "practice-bonus = 1\npractice-big-wins = on\n");
    Journey::Options heard = options();
    heard.sound = true;
    Journey game(heard);
    enterStage(game, 103);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService009") << "page 18 plays machine 9";
    game.frames(20).shot(shotPath("game009-idle"));
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int32_t bet = core->_iBetMoney();
    auto* controller = game.client().world().findObjectOfType<GameService009::GameService09Controller>();
    ASSERT_NE(controller, nullptr) << "machine 9's controller is in its scene";
    game.press("BtnSpin").frames(30).shot(shotPath("game009-spinning"));
    bool bonus = false, bigWin = false, cascadeShot = false;
    std::set<std::string> sounds;  // each player keeps only its last sound: gathered frame by frame
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            sounds.merge(soundsPlayed());
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) bigWin = bigWin || big->showing();
            if (!cascadeShot && controller->view() && controller->view()->sequence().running()) {
                cascadeShot = true;
                game.frames(50).shot(shotPath("game009-exploding"));
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin, its rounds and its bonus played out";
    const auto& data = controller->data();
    ASSERT_TRUE(data.m_AllWinData) << "the check passed";
    EXPECT_GE(data.m_ResultData.DataCount, 2) << "the winning round cascaded";
    EXPECT_TRUE(data.m_AllWinData->m_listWinData.front().m_bBonus) << "the charges called the bonus";
    EXPECT_EQ(int64_t(data.m_iServerScore), int64_t(data.m_AllWinData->AllWinScore))
        << "the client's win is the server's";
    EXPECT_GE(int64_t(data.m_iServerScore), 30 * int64_t(bet));
    EXPECT_TRUE(bonus) << "the dice bonus played";
    EXPECT_TRUE(bigWin) << "the big win showed";
    for (const char* sound : {"land", "win", "boom"}) EXPECT_TRUE(sounds.contains(sound)) << sound << " played";
    leaveByHome(game, "game009-after");
}

}  // namespace
