/*
 * Checks the level progression on the fixture's 18 pages: where a level lies, how stars, stages
 * and announced services set its state, and how mission records, mapping rows, gift places and
 * button slots are kept. Most tests first set the highest stage, then announce or change
 * something, and read the result back through MapInfoMgr. The managers are shared objects, so a
 * test that stores other tables must also drop GameUnitManager to have them read. The button pool
 * test needs no world and runs without the fixture.
 */
#include "../common/MapFixture.h"
#include "engine/scene/Value.h"
#include "lobbymap/buttons/LevelBtnPool.h"
#include "lobbymap/levels/GameMappingDB.h"

namespace maptest {
namespace {

using Progression = MapFixture;

TEST_F(Progression, LevelsMapToPagesAndPlaces) {
    struct Case {
        int level, map, local;
    };
    // Six levels a page: level 13 gives page 12 / 6 = 2 and place 0. Beyond the last level both
    // answers are -1, but level 0 gives page -1 with place 0.
    for (Case c : {Case{1, 0, 0}, {6, 0, 5}, {7, 1, 0}, {13, 2, 0}, {108, 17, 5}, {109, -1, -1}, {0, -1, 0}}) {
        // 99 is no possible place, so a call that leaves `local` unwritten shows up.
        int local = 99;
        EXPECT_EQ(map->GetCurrentMapIndex(c.level, local), c.map) << c.level;
        EXPECT_EQ(local, c.local) << c.level;
    }
    EXPECT_EQ(map->GetFirstStageIndexInOneMap(2), 13);
    // The entries are running totals, so the last one is 108 and not 6.
    EXPECT_EQ(map->MapLevelsDBData()->m_NumLevelsPerMap.back(), 108);
}

TEST_F(Progression, WritingTheCurrentLevelSetsMapPlaceStarsAndGame) {
    announceAll();
    // The stars go into the record first, as writing the current level picks them up from there.
    map->GetMission(7).UpdateNumOfStars(2);
    MapInfoMgr::set_iCurrentLevel(7);
    EXPECT_EQ(map->iCurrentMap(), 1);
    EXPECT_EQ(map->iCurrentMapLevel(), 0);
    EXPECT_EQ(MapInfoMgr::iCurrentNumStar(), 2);
    EXPECT_EQ(MapInfoMgr::iCurrentGameNo(), 3 + 7 % 5);

    MapInfoMgr::set_iCurrentLevel(0);
    EXPECT_EQ(map->iCurrentMap(), -1);
    EXPECT_EQ(map->iCurrentMapLevel(), 0);
    EXPECT_EQ(MapInfoMgr::iCurrentGameNo(), -1);
}

TEST_F(Progression, LoginStarsGoToTheMapOfTheLastPassedLevel) {
    map->SetMaxLevelIndex(1, 0);
    EXPECT_EQ(map->iMaxMap(), 0);
    EXPECT_EQ(MapInfoMgr::iCurrentLevel(), 1);
    EXPECT_TRUE(map->DoesUpdatedStars(0));

    // Stage 7 means that level 6 was the last one passed. The six digits therefore go to page 0,
    // while level 7 stays at 0 although the highest page is already 1.
    map->SetMaxLevelIndex(7, 333333);
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(map->GetStars(level), 3) << level;
    EXPECT_EQ(map->GetStars(7), 0);
    EXPECT_EQ(map->iMaxMap(), 1);
    EXPECT_TRUE(map->DoesUpdatedStars(0));
    EXPECT_TRUE(map->DoesUpdatedStars(1));
    EXPECT_FALSE(map->DoesUpdatedStars(2));

    // Stage 10 with 123: the digits, lowest first, go to levels 7 to 12.
    map->SetMaxLevelIndex(10, 123);
    EXPECT_EQ(map->GetStars(7), 3);
    EXPECT_EQ(map->GetStars(8), 2);
    EXPECT_EQ(map->GetStars(9), 1);
    EXPECT_EQ(map->GetStars(10), 0);
}

TEST_F(Progression, AStageOnNoMapStillGivesAMaxMap) {
    // A stage on no page is brought to the nearest one: 0 gives the first page, 200 the last, 17.
    map->SetMaxLevelIndex(0, 0);
    EXPECT_EQ(map->iMaxMap(), 0);
    EXPECT_TRUE(map->DoesUpdatedStars(0));

    map->SetMaxLevelIndex(200, 0);
    EXPECT_EQ(map->iMaxMap(), 17);
    EXPECT_TRUE(map->DoesUpdatedStars(17));
}

TEST_F(Progression, StarsOfAMapFollowTheCurrentLevel) {
    MapInfoMgr::set_iCurrentLevel(3);
    const std::vector<uint8_t> digits{1, 2, 3, 0, 0, 0};
    // The first argument names any level of the page, and the digits start at the page's first
    // level. The third digit belongs to level 3, the current one, so the current star count
    // follows.
    map->SetStars(1, digits);
    EXPECT_EQ(MapInfoMgr::iCurrentNumStar(), 3);
    EXPECT_EQ(map->GetStars(2), 2);
    // A level on no map gives map 0.
    map->SetStars(500, std::vector<uint8_t>{3, 3, 3, 3, 3, 3});
    EXPECT_EQ(map->GetStars(6), 3);
}

TEST_F(Progression, AStageRiseOpensLevelsAndFlagsANewMap) {
    announceAll();
    map->SetMaxLevelIndex(4, 0);
    map->ClearAllLevelsStatus_UnderNotClose(4);
    map->set_iCurrentMap(0);

    // Reporting the stage already reached succeeds but opens nothing, so level 5 stays locked.
    EXPECT_TRUE(map->UpdateMaxStage(4));
    EXPECT_FALSE(map->m_bOpenNewMapAnimation);
    EXPECT_EQ(state(5), ELevelState::LOCK);

    // A rise within the page selects the new level and turns the previous one from selected to
    // open. The animation flag stays down.
    map->UpdateMaxStage(5);
    EXPECT_FALSE(map->m_bOpenNewMapAnimation);
    EXPECT_EQ(state(5), ELevelState::SELECTED);
    EXPECT_EQ(state(4), ELevelState::OPEN);
    EXPECT_EQ(MapInfoMgr::iComeBackLevel(), 5);

    map->set_iCurrentMap(0);
    // Level 7 is the first of page 1, so this rise leaves page 0 and raises the flag.
    map->UpdateMaxStage(7);
    EXPECT_TRUE(map->m_bOpenNewMapAnimation);
    EXPECT_EQ(map->iMaxLevel(), 7);
    EXPECT_EQ(map->iMaxMap(), 1);
}

TEST_F(Progression, LevelStatusByState) {
    announceAll();
    map->SetMaxLevelIndex(8, 0);
    map->ClearAllLevelsStatus_UnderNotClose(8);
    // States are forced here to tell state and status apart: FINISH is reported as LOCK, and CLOSE
    // stays CLOSE. Level 9 lies above stage 8 and is LOCK, while level 500 is on no page and is
    // CLOSE.
    map->StronglyChangeState(2, ELevelState::FINISH);
    map->StronglyChangeState(3, ELevelState::CLOSE);
    ELevelType type = ELevelType::FLAG;
    EXPECT_EQ(map->GetLevelStatus(2, type), eGameLevelStatus::LOCK);
    EXPECT_EQ(map->GetLevelStatus(3, type), eGameLevelStatus::CLOSE);
    EXPECT_EQ(map->GetLevelStatus(9, type), eGameLevelStatus::LOCK);
    EXPECT_EQ(map->GetLevelStatus(500, type), eGameLevelStatus::CLOSE);
    // `type` holds the answer of the latest call. It began as FLAG, so GENERAL shows that it is
    // written even for a level on no page.
    EXPECT_EQ(type, ELevelType::GENERAL);
    EXPECT_EQ(map->GetLevelStatus(7, type), eGameLevelStatus::OPEN);
    EXPECT_EQ(type, ELevelType::FLAG);
    // Counted over all levels, because a selection must not leave a second level selected. It is
    // level 7, although the highest stage is 8.
    int selected = 0;
    for (int level = 1; level <= 108; ++level) selected += state(level) == ELevelState::SELECTED;
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(state(7), ELevelState::SELECTED);
    EXPECT_EQ(state(2), ELevelState::FINISH);
}

TEST_F(Progression, ServicesShareGamesAndSetTheStatesOfTheirLevels) {
    std::vector<int> games(108, 4);
    // Indexes 2 and 8 are levels 3 and 9. With stage 5 between them, the same announcement opens
    // level 3 and leaves level 9 locked.
    games[2] = games[8] = 12;
    storeTables(games);
    GameUnitManager::doDestroy();
    map->SetMaxLevelIndex(5, 0);

    auto units = GameUnitManager::_Instance().AddService(25012, ELevelState::LOCK);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->_iLevelIndex(), 3);
    EXPECT_EQ(units[1]->_iLevelIndex(), 9);
    EXPECT_EQ(units[0]->_sGameName(), "Game012");
    map->SetGameStagesStatusWidthTheSameServiceID(units);
    EXPECT_EQ(state(3), ELevelState::OPEN);
    EXPECT_EQ(state(9), ELevelState::LOCK);
    EXPECT_EQ(map->GetLevelData(3)->iGameUnitIndex(), 12);

    // Mission data is set so that the CLOSE below can be seen to drop it along with the state.
    map->GetMission(3).SetHaveMissionData(true);
    map->SetGameStagesStatusWidthTheSameServiceID(GameUnitManager::_Instance().AddService(25012, ELevelState::CLOSE));
    EXPECT_EQ(state(3), ELevelState::CLOSE);
    EXPECT_EQ(state(9), ELevelState::CLOSE);
    EXPECT_FALSE(map->DoesHaveMissionData(3));
    EXPECT_TRUE(GameUnitManager::_Instance().AddService(26000, ELevelState::LOCK).empty());
    EXPECT_EQ(GameUnitManager::_Instance()._CurrentGameUnit(), nullptr);  // no map root
}

TEST_F(Progression, AMappingRowReadsItsUnitFromTheSecondAndThirdCharacters) {
    struct Case {
        const char* name;
        int unit;
    };
    // The two characters after the first must form a number: "G12_dolphin" gives 12, "G1" is too
    // short, and "Game012" has "am" there, so both give 0. Characters are counted, not bytes, so
    // the multi-byte first one in the last case still leaves "03".
    for (Case c :
         {Case{"G12_dolphin", 12}, {"G07", 7}, {"G12", 12}, {"G1", 0}, {"", 0}, {"Game012", 0}, {"亞03x", 3}}) {
        const GameUnitMapping row(5, c.name, 3, 20, 4, "open");
        EXPECT_EQ(row.m_iGameUnitID, c.unit) << c.name;
        EXPECT_EQ(row.m_iStars + row.m_iDiamonds + row.m_iFriends, 27) << c.name;
    }
    const GameUnitMapping placeholder(9);
    EXPECT_EQ(placeholder.m_iID, 9);
    EXPECT_EQ(placeholder.m_iGameUnitID, 0);
    EXPECT_TRUE(placeholder.m_sGameUnitName.empty());
    EXPECT_EQ(placeholder.m_sState, "亞");

    // A loaded row takes its fields by name from the JSON, so the unit number is the stored one
    // and is not read from the name.
    const auto asset =
        engine::DataAsset::load(engine::Value::parseJson(R"({"type": "LobbyMap::GameMappingDB", "fields": {"m_List": [
            {"m_iID": 1, "m_sGameUnitName": "G03", "m_iGameUnitID": 3, "m_iStars": 2, "m_sState": "open"}]}})"),
                                "gamemapping", "mapinfo", nullptr);
    const auto* table = dynamic_cast<const GameMappingDB*>(asset.get());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->m_List.size(), 1u);
    EXPECT_EQ(table->m_List[0].m_iGameUnitID, 3);
    EXPECT_EQ(table->m_List[0].m_iStars, 2);
}

TEST_F(Progression, RecordsTakeOnlyTheValuesGiven) {
    // The reference is to the stored record, so the changes made through `records` below are seen
    // here.
    CurrentLevelData& fresh = map->GetMission(40);
    EXPECT_EQ(fresh._iNumStars(), 0);
    EXPECT_EQ(fresh._iTotalCountdown(), -1);
    EXPECT_EQ(fresh._lLimitedTime(), -1);
    EXPECT_FALSE(fresh._bHaveMission());
    EXPECT_TRUE(fresh._bCanReplay());
    EXPECT_EQ(fresh._eLevelState(), ELevelState::CLOSE);

    PlayerCurrentLevelDataMgr& records = PlayerCurrentLevelDataMgr::_Instance();
    records.UpdateLevelData(40, 2, 600, 300, 1234, 100, 5, true);
    // -1 does not mean the same for all values: stars, time limit and target keep what they had,
    // while the two countdowns, 600 and 300 before, go back to -1, which is no countdown.
    records.UpdateLevelData(40, -1, -1, -1, -1, -1, -1, true);
    EXPECT_EQ(fresh._iNumStars(), 2);
    EXPECT_EQ(fresh._iTotalCountdown(), -1);
    EXPECT_EQ(fresh._iCurrentCountdown(), -1);
    EXPECT_EQ(fresh._lLimitedTime(), 1234);
    EXPECT_EQ(fresh._iTargetWorks(), 100);

    fresh.set_eLevelState(ELevelState::OPEN);
    // Zero stars leave the state alone. Two stars with replay switched off make the level FINISH,
    // and from there a change to OPEN is refused.
    fresh.UpdateNumOfStars(0);
    EXPECT_FALSE(fresh._bHaveMission());
    EXPECT_EQ(fresh._eLevelState(), ELevelState::OPEN);
    fresh.set_bCanReplay(false);
    fresh.UpdateNumOfStars(2);
    EXPECT_EQ(fresh._eLevelState(), ELevelState::FINISH);
    EXPECT_FALSE(fresh.ChangeStatus_UnderNotClose(ELevelState::OPEN));

    const std::vector<uint8_t> digits{1, 2, 0, 3, 0, 0};
    // The digits start at level 7, so the fourth one, 3, belongs to level 10.
    EXPECT_EQ(records.UpdateStarsInOnMap(digits, 6, 7), 6);
    EXPECT_EQ(map->GetStars(10), 3);
}

TEST_F(Progression, ATimedMissionIsKeptUntilTheGamesCountdownStarts) {
    MapInfoMgr::set_iCurrentLevel(5);
    map->UpdateLevelDataTable(5, 0, 1000, 0, 0, 600);
    EXPECT_TRUE(map->DoesHaveMissionData(5));
    // Another object being completed must not end the mission; the game's countdown has to be the
    // one recorded.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::LOBBY_TOOLBAR, core::ERecordStatus::COMPLETED);
    EXPECT_TRUE(map->DoesHaveMissionData(5));
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::GAME_CONTROL_TASK_COUNTDOWN,
                                           core::ERecordStatus::COMPLETED);
    EXPECT_FALSE(map->DoesHaveMissionData(5));

    // Once the countdown is recorded, 300 and 600 leave the level without mission data, but -1 and
    // -1, a mission without a countdown, count as data again.
    map->UpdateLevelDataTable(5, 0, 1000, 0, 300, 600);
    EXPECT_FALSE(map->DoesHaveMissionData(5));
    map->UpdateLevelDataTable(5, 0, 1000, 0, -1, -1);
    EXPECT_TRUE(map->DoesHaveMissionData(5));
}

TEST_F(Progression, GiftPlacesAreHandedOutInTurn) {
    MapLevelsDB& db = *map->MapLevelsDBData();
    // Does nothing when called. A place counts as taken as soon as it holds a callback.
    auto taken = [](engine::Transform*) {};
    db.m_arrMapLevels[4].m_arrObjets.resize(4);
    db.m_arrMapLevels[4].m_arrObjets[1].m_delegateShowGift = taken;
    db.m_arrMapLevels[4].m_arrObjets[2].m_delegateShowGift = taken;
    // `index` is where the search starts and where the place found is written back: from 1, places
    // 1 and 2 are taken, so it becomes 3.
    int index = 1;
    EXPECT_EQ(map->GetEmptyGiftRectTransform(4, index, taken), &db.m_arrMapLevels[4].m_arrObjets[3]);
    EXPECT_EQ(index, 3);
    index = 0;
    // Place 0 was the last free one of the four. Handing it out stores the callback there, so the
    // same search then finds nothing.
    EXPECT_NE(map->GetEmptyGiftRectTransform(4, index, taken), nullptr);
    EXPECT_EQ(map->GetEmptyGiftRectTransform(4, index, taken), nullptr);
    EXPECT_EQ(map->GetEmptyGiftRectTransform(30, index, taken), nullptr);
}

TEST(LevelButtonPool, HandsOutFreeSlotsBeforeReleasedOnes) {
    LevelBtnPool pool;
    EXPECT_EQ(pool.Add(10), 0);
    EXPECT_EQ(pool.Add(11), 1);
    EXPECT_EQ(pool.Add(12), 2);
    // A level that already has a button is refused with -1 and uses up no slot, as level 13 still
    // gets slot 3.
    EXPECT_EQ(pool.Add(11), -1);
    pool.ReleaseByGameIndex(11);
    EXPECT_EQ(pool.Add(13), 3);
    EXPECT_EQ(pool.Add(14), 4);
    EXPECT_EQ(pool.Add(15), 5);
    pool.ReleaseByBtnIndex(4);
    EXPECT_FALSE(pool.ContainLevelIndex(14));
    EXPECT_EQ(pool.GetLevelButtonIndex(15), 5);
    // More levels than free slots: 20 to 28 take the unused slots 6 to 14, then 29 and 30 take the
    // released slots 1 and 4, and nothing is left for the others.
    for (int level = 20; level < 40; ++level) pool.Add(level);
    EXPECT_EQ(pool.GetCurrentRemainBufferSize(), 0);
    EXPECT_EQ(pool.GetLevelButtonIndex(20), 6);
    EXPECT_EQ(pool.GetLevelButtonIndex(29), 1);  // slot 1 came back after the unused ones
}

}  // namespace
}  // namespace maptest
