// The level-locked toolbar buttons and the trophies in the real client against the practice server: a player who
// passes level 4 comes back to the map at the missions' level, where the missions button unlocks under the black
// mask and the bonus entrance opens its missions door; once both end the mask is gone and the button opens the
// missions. A reached trophy is claimed on the Trophies tab for its coins.
#include <gtest/gtest.h>

#include "activities/entrance/BonusEntranceView.h"
#include "activities/lockbuttons/CLockButtonMgr.h"
#include "activities/missions/CMissionEffect.h"
#include "app/journey/MissionJourney.h"

namespace {

using namespace missionjourney;
using activities::BonusEntranceView;
using activities::CLockButtonMgr;

TEST_F(MissionJourney, PassingIntoTheMissionsLevelUnlocksTheirButtonAndDoorUnderTheMask) {
    const int64_t player = seedPlayer(home, "stage-4", 4, 2);
    Journey game(options());
    signIn(game, "stage-4");
    CLockButtonMgr* locks = CLockButtonMgr::_instance();
    ASSERT_NE(locks, nullptr);
    ASSERT_FALSE(locks->button(CLockButtonMgr::DailyMission)->unlocked());
    openLevel(game, 4);
    play(game);
    setServerValue(home, player, "map.work.0", std::to_string(4 * 5 + 15 - 1));
    setServerValue(home, player, "map.work.1", std::to_string(4 * 500 + 500));
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(
        game, [] { return LobbyMap::CGameMissionInfo::_instance()._iGamePassLevel() == 5; }, 9000))
        << "level 4 passed";
    game.waitFor("Body/Window/BtnCollect", 120).frames(30).press("Body/Window/BtnCollect");
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return !slot::CGameControlStructure::isPlaying(); }));
    game.waitFor("upBar/BtnHome", 60).frames(10).press("upBar/BtnHome");

    // Back on the map the missions' level is reached: the button's own copy plays under the mask.
    ASSERT_TRUE(frameUntil(game, [] {
        CLockButtonMgr* l = CLockButtonMgr::_instance();
        return l && l->maskShown();
    })) << "the unlock under the mask";
    game.frames(10).shot(shotPath("unlock-mask"));
    locks = CLockButtonMgr::_instance();
    ASSERT_TRUE(frameUntil(game, [&] { return locks->button(CLockButtonMgr::DailyMission)->unlocked(); }, 600));
    ASSERT_TRUE(frameUntil(game, [&] { return !locks->maskShown(); }, 600)) << "the mask drops after the last copy";

    // The entrance opens with the missions' door still locked and plays its own unlock to open it.
    ASSERT_TRUE(frameUntil(game, [] { return BonusEntranceView::instance() != nullptr; }, 600)) << "the entrance";
    ASSERT_TRUE(frameUntil(
        game,
        [] {
            BonusEntranceView* entrance = BonusEntranceView::instance();
            return entrance && entrance->missionEffect() && !entrance->missionEffect()->locked();
        },
        900))
        << "the missions door opens";
    EXPECT_TRUE(locks->m_bPlayedMissionUnlickAni);
    game.frames(10).shot(shotPath("entrance-unlocked"));
    game.key("escape");
    ASSERT_TRUE(frameUntil(game, [] { return ui::DialogMgr::DoesCloseAllDialogs(); }, 600));
    EXPECT_FALSE(locks->maskShown());

    // The toolbar takes presses again: the missions button opens the day's tasks.
    game.readyFor("downBarDynamic/BtnMissions", 60).press("downBarDynamic/BtnMissions");
    game.readyFor("Window/Tabs/TabTrophies", 60).frames(10).shot(shotPath("missions-after-unlock"));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MissionJourney, AReachedTrophyIsClaimedOnTheTrophiesTabForItsCoins) {
    const int64_t player = seedPlayer(home, "stage-6", 6, 2);
    setServerValue(home, player, "missions.trophies", "10101:1:100");
    Journey game(options());
    signIn(game, "stage-6");
    game.readyFor("downBarDynamic/BtnMissions", 60).press("downBarDynamic/BtnMissions");
    game.readyFor("Window/Tabs/TabTrophies", 60).press("Window/Tabs/TabTrophies");
    const char* collect = "Window/Pages/TrophyPage/List/Viewport/Content/0/BtnCollect";
    game.readyFor(collect, 60).frames(10).shot(shotPath("trophies"));
    const uint32_t coins = core::CPlayerMgr::instance()._iMoney();
    game.press(collect);
    ASSERT_TRUE(frameUntil(
        game, [&] { return core::CPlayerMgr::instance()._iMoney() == coins + 5'000; }, 600))
        << "the first step's coins land in the wallet";
    game.frames(20).shot(shotPath("trophy-claimed"));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace
