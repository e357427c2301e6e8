/*
 * Feeds raw server messages, whose first byte is 11 and whose second picks the kind, to the lobby
 * map and checks the state they leave behind. Replies pass through the fixture's receive() into
 * singletons such as MapInfoMgr and CGameMissionInfo and into the map's level records. The reverse
 * direction is read from the fixture's sent list, byte by byte. Because that state is static, a
 * test sets the current level, star, game unit or waiting flag before the message that depends on
 * it.
 */
#include "../common/MapFixture.h"
#include "core/player/CPlayerMgr.h"
#include "lobbymap/map/MapMgr.h"

namespace maptest {
namespace {

// Replaces the dialog, gate and scene hooks with recorders, so a test can see what a message set
// off without any UI or scene being loaded.
class StageProtocol : public MapFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the hooks below are attached to what it has prepared.
        MapFixture::SetUp();
        hooks().setMissionDialogGate.add([this](bool on) { gate = on; });
        hooks().openMissionDialog.add([this](ELevelType) { ++dialogs; });
        hooks().enterGame.connect([this] { return inGame; });
        hooks().loadScene.add(
            [this](std::string scene, int32_t game) { scenes.push_back(scene + ":" + std::to_string(game)); });
    }

    // Tests raise this by hand before a message, so a false afterwards proves that the code under
    // test called the hook.
    bool gate = false;
    bool inGame = false;
    int dialogs = 0;
    std::vector<std::string> scenes;
};

TEST_F(StageProtocol, AMissionReplyStoresGoalsLimitsAndTheLevelsRecord) {
    MapInfoMgr::set_iCurrentLevel(7);
    // Level and goal numbers come high byte first, the total count-down and limits low byte first:
    // 0, 7 is level 7; 0, 3, 232 is 3 x 256 + 232 = 1000; 44, 1 is 44 + 256 = 300; 0x88, 0x13, 0,
    // 0 is 5000. The single bytes before the goals and the limits are their counts, 1 and 2.
    receive({11, 1, 1, 0, 7, 1, 1, 0, 3, 232, 0, 0, 30, 0, 0, 44, 1, 2, 1, 0x88, 0x13, 0, 0, 2, 5, 0, 0, 0});
    auto* goals = CGameMissionInfo::_instance().getLevelMissionInfo(7, 1);
    ASSERT_NE(goals, nullptr);
    ASSERT_EQ(goals->size(), 1u);
    EXPECT_EQ((*goals)[0].m_iMissionTarget, 1000);
    EXPECT_EQ((*goals)[0].m_iMissionValue, 30);
    EXPECT_EQ((*goals)[0].m_iCurrentCountdown, 0);
    EXPECT_EQ((*goals)[0].m_iTotalCountdown, 300);
    auto* limits = CGameMissionInfo::_instance().getMissionLimitData(7, 1);
    ASSERT_NE(limits, nullptr);
    ASSERT_EQ(limits->size(), 2u);
    EXPECT_EQ((*limits)[0].m_iLimitType, 1);
    EXPECT_EQ((*limits)[0]._iLimitVaule, 5000);
    EXPECT_EQ((*limits)[1].m_iLimitType, 2);
    EXPECT_EQ((*limits)[1]._iLimitVaule, 5);
    EXPECT_EQ(map->GetMission(7)._iTargetWorks(), 1000);
    EXPECT_EQ(map->GetMission(7)._iTotalCountdown(), 300);
    EXPECT_TRUE(map->DoesHaveMissionData(7));  // timed and not started: kept until the game's count-down runs
    EXPECT_EQ(dialogs, 0);                     // no level press waits for it
}

TEST_F(StageProtocol, AReplyOpensTheDialogOnlyForAWaitingPress) {
    core::CGameMgr::_instacne().UIMgr().m_gameToolbar = &world.createObject("Toolbar").transform();
    MapInfoMgr::set_iCurrentLevel(7);
    RevLobbyMapData::m_bShowMissionDlg = true;
    receive({11, 1, 2, 0, 7, 2});
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(RevLobbyMapData::m_bShowMissionDlg);
    EXPECT_EQ(MapInfoMgr::iCurrentNumStar(), 2);
    // The first reply used up the waiting flag, so the same bytes open nothing now.
    receive({11, 1, 2, 0, 7, 2});
    EXPECT_EQ(dialogs, 1);

    // With a daily mission reported, the waiting press gets no dialog, yet the reply's data is
    // still stored.
    hooks().dailyMission.connect([] { return true; });
    RevLobbyMapData::m_bShowMissionDlg = true;
    receive({11, 1, 1, 0, 8, 0, 0, 0});
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(map->DoesHaveMissionData(8));
    // The UI manager is reached through a static accessor, so this world's toolbar is taken out
    // again before the test ends.
    core::CGameMgr::_instacne().UIMgr().m_gameToolbar = {};
}

TEST_F(StageProtocol, RefusedOrUnreadableAnswersLetThePressGo) {
    // The first message carries a result of 0, the second breaks off after an unknown result; both
    // must release the gate and the waiting flag, or the map would stay blocked.
    for (Bytes message : {Bytes{11, 1, 0, 0, 4, 176}, Bytes{11, 1, 9}}) {
        RevLobbyMapData::m_bShowMissionDlg = true;
        gate = true;
        receive(message);
        EXPECT_FALSE(gate);
        EXPECT_FALSE(RevLobbyMapData::m_bShowMissionDlg);
    }
    RevLobbyMapData::m_bShowMissionDlg = true;
    gate = true;
    receive({11, 2, 7, 0, 5});
    EXPECT_FALSE(gate);
}

TEST_F(StageProtocol, ConsentEntersTheGameOfTheCurrentUnitOnlyInTheLobby) {
    announceAll();
    map->SetMaxLevelIndex(12, 0);
    engine::Object& bridge = world.createObject("LobbyMapController");
    bridge.addComponent<MapMgr>();
    GameUnitManager::_Instance().set_CurrentGameUnit(GameUnitManager::_Instance().GetLevelDataFromTable(12));
    // The consent carries a level but no star, so the star checked below comes from here.
    MapInfoMgr::set_iCurrentEnterStar(1);

    inGame = true;
    receive({11, 2, 1, 0, 12});
    EXPECT_TRUE(scenes.empty());

    inGame = false;
    receive({11, 2, 1, 0, 12});
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0], "GameService005:5");  // level 12 plays game 3 + 12 % 5
    EXPECT_EQ(MapInfoMgr::iCurrentLevel(), 12);
    EXPECT_EQ(CGameMissionInfo::_instance()._iCurrentLevel(), 12);
    EXPECT_EQ(CGameMissionInfo::_instance()._iCurrentStar(), 1);
    EXPECT_EQ(CGameMissionInfo::_instance()._eGameMode(), CGameMissionInfo::EGameMode::Mission);
}

TEST_F(StageProtocol, StarsProgressFailureAndPass) {
    receive({11, 10, 0, 1, 5, 22, 21});  // 333,333
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(map->GetStars(level), 3);
    receive({11, 10, 0, 13, 0, 0, 0});
    EXPECT_EQ(map->GetStars(13), 0);
    // Six levels share one decimal number, lowest digit first: 0x28, 0x3e is 40 x 256 + 62 =
    // 10,302, so level 7 gets 2, level 9 gets 3 and level 11 gets 1.
    receive({11, 10, 0, 7, 0, 0x28, 0x3e});  // 10,302: 2, 0, 3, 0, 1, 0
    EXPECT_EQ(map->GetStars(7), 2);
    EXPECT_EQ(map->GetStars(9), 3);
    EXPECT_EQ(map->GetStars(11), 1);

    CGameMissionInfo::_instance().enterLevelInfo(3, 7, 0);
    CGameMissionInfo::_instance().setLevelMissionInfo(7, 0, {{100, 0, 0, 0}, {50, 0, 0, 0}});
    CGameMissionInfo::_instance().setLevelMissionLimitInfo(7, 0, {{2, 10}, {1, 100}});
    // Two goals as target and value (100 and 40, 50 and 9), then one limit of type 2 with 7 left.
    // The first goal also becomes the current and target work.
    receive({11, 3, 0, 7, 2, 0, 0, 100, 0, 0, 40, 0, 0, 50, 0, 0, 9, 1, 2, 7, 0, 0, 0});
    auto& goals = *CGameMissionInfo::_instance().getLevelMissionInfo();
    EXPECT_EQ(goals[0].m_iMissionValue, 40);
    EXPECT_EQ(goals[1].m_iMissionValue, 9);
    EXPECT_EQ((*CGameMissionInfo::_instance().getMissionLimitData())[0]._iLimitVaule, 7);
    EXPECT_EQ(MapInfoMgr::iCurrentWork(), 40);
    EXPECT_EQ(MapInfoMgr::iTargetWork(), 100);

    map->GetMission(7).SetHaveMissionData(true);
    receive({11, 4, 0, 7});
    EXPECT_FALSE(map->DoesHaveMissionData(7));

    const uint16_t stars = core::CPlayerMgr::instance()._ushortTotalStars();
    int passed = 0;
    hooks().passLevelMission.add([&passed](int32_t, int32_t) { ++passed; });
    // Level 7 already has 2 stars from the message above, so its record stands while the player's
    // total rises by one.
    receive({11, 5, 0, 7, 2});
    EXPECT_EQ(core::CPlayerMgr::instance()._ushortTotalStars(), stars + 1);
    EXPECT_EQ(map->GetStars(7), 2);
    EXPECT_EQ(MapInfoMgr::iCurrentWork(), 0);
    EXPECT_EQ(passed, 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(StageProtocol, RequestsOnTheWire) {
    LobbyMapMessageCenter::enterStageSendToServer(5, 4);
    LobbyMapMessageCenter::_Instance().SendToServer(1, 300, -1);
    LobbyMapMessageCenter::_Instance().SendToServer(10, 13, 7);
    engine::Object& bridge = world.createObject("LobbyMapController");
    bridge.addComponent<MapMgr>().Requrie_GetMapNumberOfStars(2);
    // A negative map index sends nothing, hence four messages from five calls. Index 2 asks from
    // level 2 x 6 + 1 = 13.
    MapMgr::_Instance()->Requrie_GetMapNumberOfStars(-1);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], (Bytes{11, 2, 0, 5, 4}));
    EXPECT_EQ(sent[1], (Bytes{11, 1, 1, 44}));
    EXPECT_EQ(sent[2], (Bytes{11, 10, 0, 13, 7}));
    EXPECT_EQ(sent[3], (Bytes{11, 10, 0, 13}));
}

TEST_F(StageProtocol, APressWithoutAGameUnitLetsTheMapGo) {
    engine::Object& bridge = world.createObject("LobbyMapController");
    MapMgr& manager = bridge.addComponent<MapMgr>();
    gate = true;
    manager.onEnterGame(4, 0, 3, eGameLevelStatus::OPEN, ELevelType::GENERAL);
    EXPECT_FALSE(gate);
    EXPECT_FALSE(RevLobbyMapData::m_bShowMissionDlg);
    EXPECT_TRUE(sent.empty());
    // Even a direct consent loads no scene while no game unit is set.
    manager.AllowedToEnterGameRoom();
    EXPECT_TRUE(scenes.empty());
}

TEST_F(StageProtocol, TheMapLoadsOnceAtATime) {
    int loads = 0;
    hooks().renewMissionCanvas.add([&loads] { ++loads; });
    engine::Object& bridge = world.createObject("LobbyMapController");
    bridge.addComponent<MapMgr>().Create();
    // Both accessors find no map yet and must not start a second load, which the counter would
    // show.
    EXPECT_EQ(MapMgr::_map(), nullptr);
    EXPECT_EQ(MapMgr::_GM(), nullptr);
    EXPECT_EQ(loads, 1) << "reading the map while it loads waits for the same arrival";
    MapMgr::doDestroy();
}

TEST_F(StageProtocol, TestModeDropsEverything) {
    ui::hooks().testMode.connect([] { return true; });
    // The same bytes give level 1 three stars when test mode is off.
    receive({11, 10, 0, 1, 5, 22, 21});
    EXPECT_EQ(map->GetStars(1), 0);
}

TEST_F(StageProtocol, TheNextLevelsCurrentUnitIsPerLogin) {
    GameUnitManager::_Instance().set_CurrentGameUnit(GameUnitManager::_Instance().GetLevelDataFromTable(9));
    MapMgr::doDestroy();
    EXPECT_EQ(GameUnitManager::_Instance()._CurrentGameUnit(), nullptr);
}

}  // namespace
}  // namespace maptest
