// Game 032's journeys: its machines entered from their levels of the map, and its features played there.
#include <gtest/gtest.h>

#include "app/journey/MissionJourney.h"

namespace {

using namespace missionjourney;

// The levels of its pages that enter each of its machines.
INSTANTIATE_TEST_SUITE_P(Game032, MachineOnTheMap,
                         ::testing::Values(LevelEntry{61, "GameService061", "Page11AsRubyVault"},
                                           LevelEntry{63, "GameService062", "Page11AsSapphireNight"},
                                           LevelEntry{65, "GameService063", "Page11AsEmeraldFalls"}),
                         entryName);

// Game 032 from its page of the map (page 11: machines 61, 62 and 63 in turn): a whole-board prize with its lines, the
// double-up offered on it, a call on the machine's own gamble screen and its outcome (taken when won; on machine 62
// its result animation hands the outcome over at its end), the spin settled on the server's wallet, and home again to
// the map.
class Game032Journey : public MissionJourney {
protected:
    void playDoubleUp(int level, const std::string& scene) {
        seedWith(level, "practice-board-prizes = on\n");
        Journey::Options heard = options();
        heard.sound = true;
        Journey game(heard);
        enterStage(game, level);
        ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), scene);
        auto* core = slot::CGameControlStructure::_gamecontrolstructure();
        ASSERT_NE(core, nullptr);
        game.press("BtnSpin");
        game.waitFor("Choose/BtnDoubleUp", 60).frames(10).shot(shotPath(scene + "-offer"));
        EXPECT_GT(core->iWinMoney(), 0) << "the board prize stands in the panel's win";
        EXPECT_TRUE(soundsPlayed().contains("land") && soundsPlayed().contains("win"))
            << "the reels landed, the win rang";
        game.press("Choose/BtnDoubleUp").frames(2);
        EXPECT_TRUE(soundsPlayed().contains("button")) << "Double Up answers its press";
        game.waitFor("Screen/Battle/BtnBig", 30).frames(5).shot(shotPath(scene + "-battle"));
        engine::World& world = game.client().world();
        // The gamble's amount shows in the panel's win, the wallet on the upper bar: both stay over the screen.
        EXPECT_TRUE(drawnOver(world, "preuigamecontrol/Bar", "Gamble/Screen"));
        EXPECT_TRUE(drawnOver(world, "upBar/imageMoney", "Gamble/Screen"));
        game.press("Screen/Battle/BtnBig");
        const auto shown = [&world](const char* path) {
            engine::Object* part = world.find(path);
            return part && part->activeInHierarchy();
        };
        // Machine 62's result animation grows its picture in and calls the outcome at its end.
        engine::Object* resultAni = world.find("Screen/ResultAni");
        engine::Animator* animator = resultAni ? resultAni->getComponent<engine::Animator>() : nullptr;
        bool animated = false;
        ASSERT_TRUE(frameUntil(game, [&] {
            if (animator && animator->currentStateName() == "Win" && !animated) {
                engine::Object* picture = world.find("Screen/ResultAni/Show");
                animated = picture && picture->transform().localScale().x > 0.5f;
                if (animated) game.shot(shotPath(scene + "-result-animation"));
            }
            return shown("Screen/Result/Won") || shown("Screen/Result/Lost");
        })) << "the call's outcome";
        if (scene == "GameService062") {
            EXPECT_NE(animator, nullptr) << "machine 62 plays its result animation";
            EXPECT_TRUE(animated) << "the animation showed the side that came up before the outcome";
        }
        game.shot(shotPath(scene + "-outcome"));
        if (shown("Screen/Result/Won")) game.frames(10).press("Screen/Result/Won/Buttons/BtnTakeWin");
        ASSERT_TRUE(frameUntil(
            game, [] { return !slot::CGameControlStructure::isPlaying(); }, 6000))
            << "the spin ends";
        game.frames(30);
        leaveByHome(game);
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "preLobby");
    }
};

TEST_F(Game032Journey, Page11PlaysGame032sDoubleUpAndLeavesByHome) {
    playDoubleUp(61, "GameService061");
}

TEST_F(Game032Journey, Page11PlaysMachine62sGambleWithItsResultAnimation) {
    playDoubleUp(63, "GameService062");
}

TEST_F(Game032Journey, Page11PlaysMachine63sGamble) {
    playDoubleUp(65, "GameService063");
}

// Game 032 with a bonus and a big win dealt on every paid spin: three wilds on a line call the dice bonus, the spin's
// win climbs through the big win's tiers (the double-up, when offered below 100 times the bet, is declined), and the
// spin settles on the server's wallet.
TEST_F(Game032Journey, Page11PlaysGame032sWildBonusAndBigWin) {
    seedWith(61, "practice-bonus = 1\npractice-big-wins = on\n");
    Journey game(options());
    enterStage(game, 61);
    ASSERT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService061");
    auto* core = slot::CGameControlStructure::_gamecontrolstructure();
    const int64_t bet = core->_iBetMoney();
    game.press("BtnSpin");
    bool bonus = false, bigWin = false, offered = false;
    int64_t win = 0;
    ASSERT_TRUE(frameUntil(
        game,
        [&] {
            win = std::max<int64_t>(win, core->iWinMoney());
            bonus = bonus || Bonus::BonusMgr::Instance().bonusRunning();
            if (auto* big = slot::CGameControlBigWin::m_bigWin()) {
                if (big->showing() && !bigWin) game.frames(40).shot(shotPath("032-big-win"));
                bigWin = bigWin || big->showing();
            }
            if (engine::Object* take = game.client().world().find("Choose/BtnTakeWin");
                !offered && take && take->activeInHierarchy()) {
                offered = true;
                game.frames(10).press("Choose/BtnTakeWin");
            }
            return !slot::CGameControlStructure::isPlaying();
        },
        60 * 240))
        << "the spin, its bonus and its big win played out";
    EXPECT_TRUE(bonus) << "the wilds called the dice bonus";
    EXPECT_TRUE(bigWin) << "the big win showed";
    EXPECT_GE(slot::CGameControlBigWin::tierOf(win, bet), 1);
    EXPECT_EQ(offered, win < 100 * bet) << "Double Up is offered below 100 times the bet only";
    leaveByHome(game);
}

}  // namespace
