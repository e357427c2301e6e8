/*
 * Checks the lobby root in two states: present but inactive, when a game is entered without the
 * lobby, and absent. Entering stand-alone must write the game number to both MapInfoMgr and
 * CGameMissionInfo and clear the work progress. Both are process-wide, so the first test sets them
 * up beforehand and resets MapInfoMgr at the end.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "lobby/LobbyTypes.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/LobbyMapTypes.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"

namespace {

using LobbyMap::CGameMissionInfo;
using LobbyMap::MapInfoMgr;

TEST(LobbyRoot, AStandAloneEntryPlaysTheEnteredGameInTestMode) {
    engine::registerSceneTypes();
    Lobby::registerLobbyTypes();
    engine::World world;
    engine::Object& object = world.createObject("Lobby");
    object.setActive(false);  // the root's own start-up (bundles, gates) stays out of this test
    Lobby::Lobby& root = object.addComponent<Lobby::Lobby>();
    CGameMissionInfo::doDestroy();
    CGameMissionInfo::_instance().set_iCurrentGameNo(3);
    // Starts from values other than 0, so the zeros expected below prove a reset.
    MapInfoMgr::SetWorkProgress(40, 100);

    root.onClickEnterGameStandAlone(12);
    EXPECT_TRUE(MapInfoMgr::bStandAlonePlay());
    EXPECT_EQ(MapInfoMgr::iCurrentGameNo(), 12);
    EXPECT_EQ(MapInfoMgr::iTargetWork(), 0);
    EXPECT_EQ(MapInfoMgr::iCurrentWork(), 0);
    EXPECT_EQ(CGameMissionInfo::_instance()._eGameMode(), CGameMissionInfo::EGameMode::TestMode);
    EXPECT_EQ(CGameMissionInfo::_instance()._iCurrentGameNo(), 12) << "the slot core reads its bet limits by it";
    MapInfoMgr::resetClassValues();
}

TEST(LobbyRoot, FlagsReadFalseWithoutARoot) {
    // With no root to hold it, the value is dropped and the call must do no harm.
    Lobby::Lobby::set_bDailyMission(true);
    EXPECT_FALSE(Lobby::Lobby::_bDailyMission());
    EXPECT_FALSE(Lobby::Lobby::_bEnterGame());
}

}  // namespace
