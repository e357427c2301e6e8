// The map's levels in the real client against its practice server: players who stand at stages 1, 13, 103 and 108
// open their newest level's enter dialog and enter its game; a new player passes level 1's mission, goes on to level 2
// in the same machine and comes back to a map where the new level unlocks; a logout leaves nothing of the first
// player for the second. Each game's own journeys are beside its tests (tests/games/NNN/journey/).
#include <gtest/gtest.h>

#include <chrono>

#include "activities/missions/CDailyMissionView.h"
#include "activities/missions/CMissionMgr.h"
#include "app/journey/MissionJourney.h"

namespace {

using namespace missionjourney;

TEST_F(MissionJourney, Stage13EntersItsLevelOnThePageAfterTwoWithFriendsAround) {
    seedPlayer(home, "stage-13", 13, 2);
    Journey game(options());
    signIn(game, "stage-13");
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 13);
    EXPECT_EQ(LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(), 2);
    // The friends of the pages around stand on their levels; level 14's shows on its button.
    ASSERT_TRUE(
        frameUntil(game, [] { return LobbyMap::FriendLevelData::Instance().GetFriendLevelData(14) != nullptr; }));
    game.frames(10);
    engine::Transform* fourteen = LobbyMap::LevelBtnMgr::_Instance().GetBtnRectTransform(14);
    ASSERT_NE(fourteen, nullptr);
    EXPECT_TRUE(fourteen->object().findChild("Friend")->activeInHierarchy());
    EXPECT_FALSE(
        LobbyMap::LevelBtnMgr::_Instance().GetBtnRectTransform(15)->object().findChild("Friend")->activeSelf());
    game.shot(shotPath("friends-13"));
    openLevel(game, 13);
    EXPECT_EQ(words("Title/Level"), "l13");
    EXPECT_TRUE(dialogPart("Body/Goal0")->activeInHierarchy());
    EXPECT_TRUE(dialogPart("Body/Goal1")->activeInHierarchy());
    game.shot(shotPath("dialog-13"));
    // Closing lets the map take presses again; the level opens once more from the mission it keeps.
    game.press("EnterDialog/Window/BtnClose").frames(20);
    EXPECT_FALSE(Lobby::CLobbyMissionCanvas::Instance()->bMissionDialogOpen());
    openLevel(game, 13);
    play(game);
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance()._iCurrentLevel(), 13);
    EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService004") << "page 3 plays machine 4";
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_P(MachineOnTheMap, ItsLevelEntersIt) {
    EXPECT_EQ(enterNewestLevel(GetParam().stage, 0, 1), GetParam().scene);
}

TEST_F(MissionJourney, Stage103EntersTheLastPagesFirstLevel) {
    enterNewestLevel(103, 0, 1);
}

TEST_F(MissionJourney, Stage108PlaysTheLastLevelAtItsThreeStarTier) {
    enterNewestLevel(108, 2, 3);
}

TEST_F(MissionJourney, Stage1PassesItsMissionAndComesBackToAnUnlockedLevel) {
    seedPlayer(home, "stage-one", 1, 0);
    Journey game(options());
    signIn(game, "stage-one");
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 1);
    openLevel(game, 1);
    EXPECT_EQ(MapInfoMgr::iCurrentEnterStar(), 0);
    EXPECT_FALSE(dialogPart("Tabs/Back/Tab1") &&
                 dialogPart("Tabs/Back/Tab1")->getComponent<engine::Toggle>()->interactable());
    play(game);
    // The server counts the goals; put them one spin short of the pass.
    const int64_t player = std::stoll(core::CPlayerMgr::instance()._sID());
    setServerValue(home, player, "map.work.0", "19");
    setServerValue(home, player, "map.work.1", "1000");
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(game, [] { return MapInfoMgr::Instance()->GetStars(1) == 1; }, 9000)) << "level 1 passed";
    ASSERT_TRUE(frameUntil(game, [] { return LobbyMap::CGameMissionInfo::_instance()._iGamePassLevel() == 2; }))
        << "the stage rose inside the game";
    // The pass's reward box opens; Collect flies its coins into the toolbar.
    game.waitFor("Body/Window/BtnCollect", 120).frames(30).shot(shotPath("reward-box"));
    game.press("Body/Window/BtnCollect").frames(12).shot(shotPath("reward-collect"));
    // The machine goes on to level 2's mission (the consent and game message 12).
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return LobbyMap::CGameMissionInfo::_instance()._iCurrentLevel() == 2; }));
    game.frames(60).shot(shotPath("next-mission"));

    // Back to the map, as the machine's way home does: its service goes, and the lobby loads.
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return !slot::CGameControlStructure::isPlaying(); }));
    flow::MyMainController::_myMainController()->removeService(kGame003);
    waitForMap(game);
    // The new-level banner, then the unlock over level 2's button.
    ASSERT_TRUE(frameUntil(game, [] {
        engine::World* world = engine::World::current();
        return world && world->find("Show/Banner/Plate");
    })) << "the new-level dialog";
    game.frames(15).shot(shotPath("new-level"));
    ASSERT_TRUE(frameUntil(
        game,
        [] {
            engine::World* world = engine::World::current();
            return world && world->find("BtnAnimation/UnlockAnimation(Clone)/Unlock");
        },
        600))
        << "the unlock over the new level";
    game.frames(12).shot(shotPath("unlock"));
    ASSERT_TRUE(frameUntil(game, [] { return ui::DialogMgr::DoesCloseAllDialogs(); }, 600));
    game.frames(10).shot(shotPath("unlocked"));
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 2);
    EXPECT_EQ(MapInfoMgr::Instance()->GetStars(1), 1);
    EXPECT_EQ(MapInfoMgr::Instance()->GetLevelData(2)->_eState(), LobbyMap::ELevelState::SELECTED);
    openLevel(game, 2);
    EXPECT_EQ(words("Title/Level"), "l2");
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MissionJourney, Stage6PassesItsMissionAndTheMapRollsToTheNextPage) {
    const int64_t player = seedPlayer(home, "stage-six", 6, 1);
    Journey game(options());
    signIn(game, "stage-six");
    EXPECT_EQ(LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(), 0);
    openLevel(game, 6);
    play(game);
    setServerValue(home, player, "map.work.0", std::to_string(6 * 5 + 15 - 1));
    setServerValue(home, player, "map.work.1", std::to_string(6 * 500 + 500));
    game.press("BtnSpin");
    ASSERT_TRUE(frameUntil(
        game, [] { return LobbyMap::CGameMissionInfo::_instance()._iGamePassLevel() == 7; }, 9000))
        << "level 6 passed and the stage rose to the next page's first level";
    game.waitFor("Body/Window/BtnCollect", 120).frames(30).press("Body/Window/BtnCollect");
    // The next level lies on another page: the machine announces it (its new-machine notice), whose button leaves
    // the machine for the map.
    ASSERT_TRUE(frameUntilSpinDone(game, [] { return found("preunlockmachine/Window/BtnOk"); }));
    game.waitFor("preunlockmachine/Window/BtnOk", 30).frames(20).shot(shotPath("new-machine"));
    game.press("preunlockmachine/Window/BtnOk");
    waitForMap(game);
    // Level 7's button is on the next page: the stage rises at once and the wheel rolls there.
    ASSERT_TRUE(frameUntil(game, [] { return MapInfoMgr::Instance()->iMaxLevel() == 7; }, 900));
    ASSERT_TRUE(frameUntil(
        game, [] { return LobbyMap::SectorController::_Instance()->IsRolling(); }, 300))
        << "the roll to the new page";
    game.frames(10).shot(shotPath("roll"));
    ASSERT_TRUE(frameUntil(
        game,
        [] {
            auto* wheel = LobbyMap::SectorController::_Instance();
            return !wheel->IsRolling() && wheel->_iCurrentMapIndex() == 1;
        },
        900));
    // Level 7 is the new page's flag level: its flag opens over its lock, and the button then shows its flag look.
    const auto seven = [](const char* part) {
        engine::Transform* button = LobbyMap::LevelBtnMgr::_Instance().GetBtnRectTransform(7);
        engine::Object* found = button ? button->object().findChild(part) : nullptr;
        return found && found->activeInHierarchy();
    };
    ASSERT_TRUE(frameUntil(game, [&] { return seven("FlagOpening"); }, 600)) << "the flag's opening";
    game.frames(14).shot(shotPath("flag-opening"));
    ASSERT_TRUE(frameUntil(game, [&] { return !seven("FlagOpening"); }, 300)) << "the opening ends";
    EXPECT_TRUE(seven("Flag/Stand"));
    EXPECT_FALSE(seven("FlagLock"));
    ASSERT_TRUE(frameUntil(game, [] { return ui::DialogMgr::DoesCloseAllDialogs(); }, 600));
    game.frames(30).shot(shotPath("rolled"));
    EXPECT_FALSE(MapInfoMgr::Instance()->m_bOpenNewMapAnimation);
    EXPECT_EQ(MapInfoMgr::Instance()->GetLevelData(7)->_eState(), LobbyMap::ELevelState::SELECTED);
    openLevel(game, 7);
    EXPECT_EQ(words("Title/Level"), "l7");
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MissionJourney, ALogoutLeavesNothingOfThePlayerForTheNext) {
    seedPlayer(home, "first-player", 14, 3);
    seedPlayer(home, "second-player", 7, 0);
    Journey game(options());
    signIn(game, "first-player");
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 14);
    openLevel(game, 14);
    game.press("EnterDialog/Window/BtnClose").frames(20);
    const std::string first = core::CPlayerMgr::instance()._sID();
    ASSERT_FALSE(LobbyMap::FriendLevelData::Instance().levels().empty());
    ASSERT_NE(LobbyMap::CGameMissionInfo::_instance().getLevelMissionInfo(14, 0), nullptr);

    // The settings' log out: its question, then OK.
    flow::CGameProcess::_instance().onClickLogout();
    game.waitFor("BtnOk", 10).frames(15).press("BtnOk");
    ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.frames(10);
    EXPECT_TRUE(LobbyMap::FriendLevelData::Instance().levels().empty()) << "the first player's friends went";
    EXPECT_EQ(LobbyMap::GameUnitManager::_Instance()._CurrentGameUnit(), nullptr);
    EXPECT_EQ(LobbyMap::CGameMissionInfo::_instance().getLevelMissionInfo(14, 0), nullptr);

    signIn(game, "second-player", false);
    EXPECT_NE(core::CPlayerMgr::instance()._sID(), first);
    EXPECT_EQ(MapInfoMgr::Instance()->iMaxLevel(), 7);
    EXPECT_EQ(LobbyMap::SectorController::_Instance()->_iCurrentMapIndex(), 1);
    EXPECT_EQ(MapInfoMgr::Instance()->GetStars(1), 0) << "the first player's stars are not the second's";
    EXPECT_EQ(MapInfoMgr::Instance()->GetLevelData(8)->_eState(), LobbyMap::ELevelState::LOCK);
    openLevel(game, 7);
    EXPECT_EQ(words("Title/Level"), "l7");
    EXPECT_EQ(MapInfoMgr::iCurrentEnterStar(), 0);
    game.shot(shotPath("second-player"));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

TEST_F(MissionJourney, TheMissionsButtonListsTheDaysTasksAndACollectedOneGivesWayToItsFollowUp) {
    seedPlayer(home, "stage-6", 6, 2);  // above the daily missions' level
    const int64_t day =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() /
        86'400;
    setServerValue(home, 100001, "missions.day", std::to_string(day));
    setServerValue(home, 100001, "missions.daily", "1:1:50;2:0:10;3:0:0");
    Journey game(options());
    signIn(game, "stage-6");
    EXPECT_TRUE(CMissionMgr::Instance().notice(CMissionMgr::EMissionPage::DAILY)) << "the login says a task waits";
    game.readyFor("downBarDynamic/BtnMissions", 60).press("downBarDynamic/BtnMissions");
    const char* collect = "Window/Pages/DailyPage/List/Viewport/Content/0/BtnCollect";
    game.readyFor(collect, 60).frames(10).shot(shotPath("missions-daily"));
    auto* list = game.client().world().findObjectOfType<Mission::CDailyMissionScrollView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 3u);
    EXPECT_EQ(list->rows()[0].iMissionID, 1) << "the reached task first";

    const uint32_t coins = core::CPlayerMgr::instance()._iMoney();
    game.press(collect);
    ASSERT_TRUE(frameUntil(game, [&] { return core::CPlayerMgr::instance()._iMoney() == coins + 2'000; }));
    // The follow-up takes the collected task's place in the order.
    ASSERT_TRUE(frameUntil(game, [&] { return list->rows().size() == 3 && list->rows()[0].iMissionID == 7; }, 600));
    EXPECT_EQ(list->rows()[0].eMissionStatus, Mission::EMissionStatus::NOT_YET_REACHED);
    game.frames(20).shot(shotPath("missions-collected"));
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace
