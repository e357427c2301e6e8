// The machine, lobby, map-stage, mission, daily-challenge and achievement tables, and the game data manager.
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/registry/CGameMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "testkit/LogCapture.h"

namespace {

using core::CGameDataMgr;
using ReadFile::E_BetLv;

TEST(MachineTable, ReadsServiceOffsetsAndBets) {
    testkit::LogCapture log;
    const ReadFile::CGameMachine table(
        "3\t3\t100,20,500,10\tDolphin Reef\n"
        "3\t9\t1,1,1,1\tsecond row of game 3\n"
        "4\t4\t50,x,200\tPharaoh\n"
        "5\t5\n"
        "6\t6\t1,2,3,4\tnever read");
    ASSERT_EQ(table._getGameMachine().size(), 2u);  // stops at the short line
    const auto& dolphin = table._getGameMachine().at(3);
    EXPECT_EQ(dolphin._iServiceNo(), 25003);
    EXPECT_EQ(dolphin._iDefaultBet(), 100);
    EXPECT_EQ(dolphin._iMinBet(), 20);
    EXPECT_EQ(dolphin._iMaxBet(), 500);
    EXPECT_EQ(dolphin._iLvBet(), 10);
    EXPECT_EQ(dolphin._sMachineName(), "Dolphin Reef");
    const auto& pharaoh = table._getGameMachine().at(4);
    EXPECT_EQ(pharaoh.m_listBet, (std::vector<int32_t>{50, 200}));  // the bad entry is left out, the rest move up
    EXPECT_EQ(pharaoh._iLvBet(), 0);
    EXPECT_EQ(table._getGameNoToServceNo(4), 25004);
    std::vector<std::string> lines;
    const int hook = base::log::addHook([&](std::string_view text, std::string_view, base::LogType type) {
        if (type == base::LogType::Log) lines.emplace_back(text);
    });
    EXPECT_EQ(table._getGameNoToServceNo(99), -1);
    base::log::removeHook(hook);
    EXPECT_EQ(lines, std::vector<std::string>{"遊戲館:{99} 取不到對應服務編號"});
    EXPECT_EQ(log.warnings().size(), 1u);  // the early stop
}

TEST(MachineTable, AFinalLineFeedEndsTheTableQuietly) {
    testkit::LogCapture log;
    const ReadFile::CGameMachine table("3\t3\t100,20,500,10\tA\n4\t4\t1,2,3,4\tB\n");
    EXPECT_EQ(table._getGameMachine().size(), 2u);
    EXPECT_TRUE(log.warnings().empty());
}

TEST(LobbyLists, KeepBetSlotsInPlaceAndStopAtAFifthBet) {
    testkit::LogCapture log;
    const ReadFile::CMachineModeList lobby(
        "1\t3\t25003\t1\t0\t100,x,500\t0\ttitle\t5\n"
        "2\t4\t25004\t2\t30\t1,2,3,4\t1\ttitle\t9\n"
        "3\t5\t25005\t1\t0\t1,2,3,4,5\t1\ttitle\t9\n"
        "4\t6\t25006\t1\t0\t1,2,3,4\t1\ttitle\t9");
    ASSERT_EQ(lobby._getGameMachine().size(), 2u);
    const auto& first = lobby._getGameMachine().at(3);
    EXPECT_EQ(first._iServiceNo(), 25003);  // full numbers, as written
    EXPECT_EQ(first.m_aryBet, (std::array<int32_t, 4>{100, 0, 500, 0}));
    EXPECT_TRUE(first._bMachineOn());
    EXPECT_FALSE(first._bEventOn());
    EXPECT_EQ(first._sUnLockLv(), "5");
    const auto& second = lobby._getGameMachine().at(4);
    EXPECT_FALSE(second._bMachineOn());  // only 1 is on
    EXPECT_EQ(second._iUnLockDiamond(), 30);
    ASSERT_FALSE(log.warnings().empty());
    EXPECT_NE(log.warnings().back().find("initCGameDataMgr false"), std::string::npos);

    const ReadFile::CVipMachineList gems("7\t12\t25012\t1\t3\t2000\t1000,500,5000,500\t1\tHigh Rollers\n");
    const auto& gem = gems._getGameMachine().at(12);
    EXPECT_EQ(gem._iMinVipLV(), 3);
    EXPECT_EQ(gem._iLimit(), 2000);
    EXPECT_EQ(gem._iMaxBet(), 5000);
    EXPECT_EQ(gem._sMachineNo(), "High Rollers");
}

TEST(MapStages, BetsByDifficultyAndPlaceOnTheMap) {
    testkit::LogCapture log;
    std::string text;
    for (int stage = 1; stage <= 13; ++stage) {
        const int map = (stage - 1) / 6 + 1, area = (stage - 1) % 6 + 1;
        text += std::to_string(stage) + "\t3\t25003\t100,20,500,10\t200,40,1000,20\t400,y,2000\t" +
                std::to_string(map) + "," + std::to_string(area) + "\r\n";
    }
    const ReadFile::CMapStageSet stages(text);
    EXPECT_EQ(stages.getMaxMapLevelCount(), 13);
    EXPECT_EQ(stages.getMaxMapCount(), 3);
    const auto* seven = stages.getMapStageData(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->getBetLv(E_BetLv::Normal), (std::vector<int32_t>{200, 40, 1000, 20}));
    EXPECT_EQ(seven->getBetLv(E_BetLv::Hard), (std::vector<int32_t>{400, 2000}));
    EXPECT_EQ(seven->_iMapNo(), 2);
    EXPECT_EQ(seven->_iMapAreaIndex(), 1);
    EXPECT_EQ(seven->_sMapNO(), "2,1");  // carriage return trimmed
    EXPECT_EQ(stages.getMapStageData(14), nullptr);
    // Stages 0 .. 12 are tried: stage 0 is absent, so map 1 is found at stage 1, area 1.
    EXPECT_EQ(stages.getMapAreaIndex(0), 0);
    EXPECT_EQ(stages.getMapAreaIndex(2), 0);  // map 3 first appears at stage 13, which is never tried
    EXPECT_EQ(stages.getMapAreaIndex(1), 0);  // map 2 at stage 7, area 1
    EXPECT_TRUE(log.warnings().empty());
}

TEST(MapStages, ABadMapNumberEndsTheTable) {
    testkit::LogCapture log;
    const ReadFile::CMapStageSet stages(
        "1\t3\t25003\t1\t1\t1\t1,2\n"
        "2\t3\t25003\t1\t1\t1\t2,a\n"
        "3\t3\t25003\t1\t1\t1\t1,3\n");
    EXPECT_EQ(stages.getMaxMapLevelCount(), 1);
    EXPECT_EQ(stages.getMapAreaIndex(0), 0);  // with one row only stage 0 is tried, and there is none
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("initGameLevelData false"), std::string::npos);
}

class WithMessages : public ::testing::Test {
protected:
    void SetUp() override {
        core::CMessageLibrary::ClearLibrary();
        core::CMessageLibrary::getInstance().SetLibraryTranslation(
            "4101\tWin {0} coins in {1} spins\n4200\tSpin {0} times\n4300\tReach level {0}\n4301\tPrize: {0} coins");
    }
    void TearDown() override { core::CMessageLibrary::ClearLibrary(); }
};

TEST_F(WithMessages, LevelMissions) {
    const ReadFile::CMapMission missions(
        "12\t2\t-\t0\t0;5;0\tcoins_500;gems_2\t-\t4101;bad\t25000,30;x\tmission_2;mission_1\n"
        "12\t3\t-\t00\t0\tcoins_1000\t-\t4101\t1,2\tMissionIcon1\n");
    const auto* row = missions.getMapMission(12, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->_bNeedFinishAllMission());
    EXPECT_EQ(row->_listMissionLimit(), (std::vector<std::string>{"5"}));
    EXPECT_EQ(row->_listMissionMsgIdx(), (std::vector<uint32_t>{4101, 0}));
    EXPECT_EQ(row->_sMissonMsg(), "Win 25000 coins in 30 spins");  // no thousands separators
    EXPECT_EQ(row->_iIcon(), 2);
    const auto* other = missions.getMapMission(12, 3);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->_bNeedFinishAllMission());
    EXPECT_TRUE(other->_listMissionLimit().empty());
    EXPECT_EQ(other->_iIcon(), 0);
    EXPECT_EQ(missions.getMapMission(12, 4), nullptr);
    EXPECT_EQ(ReadFile::CMapMission::stageStarLevelToKey(12, 2), "12_2");
}

TEST_F(WithMessages, DailyChallengesAndAchievements) {
    const ReadFile::CDailyChallengeRead daily("7\t1\t0\t2\t3\t50\t1000\t5\t4200\t25000\ticon_spin\t1\n");
    const auto* mission = daily.getDailyChallengeData(7);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->_iCompleteCoin, 1000);
    EXPECT_EQ(mission->_sMssionIcon, "icon_spin");
    EXPECT_EQ(mission->_sMsg(), "Spin 25000 times");
    EXPECT_EQ(daily.getDailyChallengeData(8), nullptr);

    const ReadFile::CAchievement achievements(
        "1\t1\t3\t10\t5000\t2\t0\t4300\t10\t4301\n"  // ten fields: skipped
        "2\t1\t3\t25\t3000000000\t5\t1\t4300\t25\t4301\t25000\n"
        "3\t1");
    ASSERT_EQ(achievements.rows().size(), 1u);
    const auto* row = achievements.getAchievement(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_iMoney(), 3000000000u);
    EXPECT_EQ(row->_sMsg(), "Reach level 25");
    EXPECT_EQ(row->_sPrizeMsg(), "Prize: 25000 coins");
    const ReadFile::CAchievement big("9\t1\t1\t1\t1\t1\t1\t4101\t25000,3\t4301\t1");
    EXPECT_EQ(big.getAchievement(9)->_sMsg(), "Win 25,000 coins in 3 spins");  // with separators
}

class GameData : public ::testing::Test {
protected:
    void SetUp() override {
        core::hooks() = {};
        data().storeTable("readGameMachine.ver", "3\t3\t100,20,500,10\tA\n41\t41\t1,1,1,1\tB\n7\t1000\t1,1,1,1\tC");
        data().storeTable("readMapmission.ver", "12\t4\t-\t0\t0\tb\t-\t1\t\tmission_1\n");
        data().storeTable("readMaplevel.ver", "1\t3\t25003\t1\t1\t1\t1,1\n");
    }
    void TearDown() override { core::hooks() = {}; }
    static CGameDataMgr& data() { return core::CGameMgr::_instacne()._gameDataMgr(); }
};

TEST_F(GameData, ServiceNumbersAndSceneNames) {
    EXPECT_EQ(CGameDataMgr::getGameNoToServiceNo(3), 25003);
    EXPECT_EQ(CGameDataMgr::getGameNoToServiceNo(99), -1);
    EXPECT_EQ(CGameDataMgr::getGameNoToStringGameServiceNo(3), "GameService003");
    EXPECT_EQ(CGameDataMgr::getGameNoToStringGameServiceNo(41), "GameService041");
    EXPECT_EQ(CGameDataMgr::getGameNoToStringGameServiceNo(7), "GameService1000");
    EXPECT_EQ(CGameDataMgr::getGameNoToStringGameServiceNo(99), "GameService-25001");
    core::hooks().currentGameNo.connect([] { return 41; });
    EXPECT_EQ(CGameDataMgr::getGameNoToServiceNo(), 25041);
}

TEST_F(GameData, CurrentMissionIsTheStarLevelAboveThoseWon) {
    core::hooks().currentLevel.connect([] { return 12; });
    core::hooks().currentNumStar.connect([] { return 3; });
    ASSERT_NE(CGameDataMgr::getMapMission(), nullptr);
    EXPECT_EQ(CGameDataMgr::getMapMission()->_iStarLevel(), 4);
    core::hooks().currentNumStar.connect([] { return 4; });
    EXPECT_EQ(CGameDataMgr::getMapMission(), nullptr);
    EXPECT_EQ(CGameDataMgr::getStageData(2), nullptr);
    EXPECT_EQ(CGameDataMgr::getMaxMapCount(), 1);
}

TEST_F(GameData, ANewReadReplacesTheTableWhileHoldersKeepTheOld) {
    const auto old = data().m_gameMachine;
    ASSERT_TRUE(data().storeTable("readGameMachine.ver", "5\t5\t1,1,1,1\tD"));
    EXPECT_EQ(CGameDataMgr::getGameNoToServiceNo(3), -1);
    EXPECT_EQ(old->_getGameNoToServceNo(3), 25003);
    EXPECT_EQ(ReadFile::CMapMission::_instance(), data().m_mapMission.get());
    EXPECT_FALSE(data().storeTable("readSomethingElse.ver", ""));
}

}  // namespace
