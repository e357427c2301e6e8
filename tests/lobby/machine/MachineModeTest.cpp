// Machine mode without its screen: the requests of an opening, the server's lists and results, the red dot and the
// VIP notice, the ranks reply, and the order of the lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "core/tables/CGameDataMgr.h"
#include "engine/platform/Paths.h"
#include "lobby/Hooks.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/machine/MachineRankMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/MsgBoxData.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Lobby::MachineData;
using Lobby::MachineModeMgr;
using Lobby::MachineRankMgr;
using LobbyMap::CGameMissionInfo;

// Stored below as the value of setting row 12, the only one that is not 0.
constexpr int kVipStage = 10;

class MachineMode : public ::testing::Test {
protected:
    // The process id in the path keeps parallel runs apart, and the removal clears what an aborted
    // run left. The home is set before the preferences are reopened, so they are read from the
    // empty folder and not from the user's own.
    void SetUp() override {
        home = fs::temp_directory_path() / ("marlowen-machinemode-" + std::to_string(::getpid()));
        fs::remove_all(home);
        engine::platform::Paths::setHome(home);
        core::Preferences::reopen();
        ui::hooks() = {};
        Lobby::hooks() = {};
        ui::DialogMgr::DoDestroy();
        ui::hooks().sendMessage.add([this](std::vector<uint8_t> bytes) { sent.push_back(bytes); });
        Lobby::hooks().setToolBarUpTip.add([this](int kind, bool on) { dots.push_back({kind, on}); });
        auto& tables = core::CGameDataMgr::instance();
        // The second column is the game number and the third its server: 25004 belongs to game 4.
        // Game 10 is in the gem table only, so the list requests name just 3, 4 and 6.
        tables.storeTable("readLobbys.ver",
                          "1\t3\t25003\t1\t0\t500,100,5000,100\t1\t1\t1\n"
                          "2\t4\t25004\t1\t0\t400,400,40000,400\t1\t2\t6\n"
                          "3\t6\t25006\t1\t10\t450,45,22500,45\t0\t3\t21\n");
        tables.storeTable("readGemLobby.ver", "1\t10\t25010\t1\t1\t5000\t20,10,500,10\t0\tTreasure Isle VIP\n");
        std::string setting;
        for (int row = 1; row <= 12; ++row)
            setting += "S" + std::to_string(row) + "\tsetting\t" + std::to_string(row == 12 ? kVipStage : 0) + "\n";
        tables.storeTable("readgameSetting.ver", setting);
        // 2001 is the text of a refused bet and 2015 the name shown for an empty rank place. Any
        // other refusal has no text here.
        core::CMessageLibrary::getInstance().SetLibraryTranslation(
            "2001\tThat bet is not allowed in this machine.\n2015\tNobody yet\n");
        core::CPlayerMgr::instance().set_sID("1001");
        stage(kVipStage);
        MachineModeMgr::ClearMachineData();
        MachineRankMgr::ClearRankList();
        CGameMissionInfo::doDestroy();
    }
    // The recorders capture this fixture, so the hooks must not outlive it. The map values are
    // reset because one test sets the stand-alone flag.
    void TearDown() override {
        MachineModeMgr::ClearMachineData();
        MachineRankMgr::ClearRankList();
        ui::DialogMgr::DoDestroy();
        ui::hooks() = {};
        Lobby::hooks() = {};
        LobbyMap::MapInfoMgr::resetClassValues();
        core::Preferences::reopen();
        engine::platform::Paths::clearHome();
        fs::remove_all(home);
    }
    static void stage(int level) { core::CPlayerMgr::instance().set_ushortGameStage(static_cast<uint16_t>(level)); }
    // Takes the whole message, with its leading 17 and the command byte after it.
    static void receive(Bytes message) {
        MachineModeMgr::_instance().HandleMachineData(base::ByteArray(std::move(message)));
    }
    static core::CSysSettingsMgr& settings() { return core::CGameMgr::_instacne()._sysSettingMgr(); }
    // Looks through the dialogs still waiting, since no screen shows them; records of other kinds
    // fail the cast and are skipped.
    static bool boxWaitsWith(const std::string& text) {
        for (const auto& record : ui::DialogMgr::waiting())
            if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record); box && box->CheckMessage(text))
                return true;
        return false;
    }

    fs::path home;
    std::vector<Bytes> sent;
    std::vector<std::pair<int, bool>> dots;
};

TEST_F(MachineMode, AnOpeningAsksForTheUnlockedListOnlyUntilItHasCome) {
    MachineModeMgr& mode = MachineModeMgr::_instance();
    mode.OpenMachineModeView(nullptr, false);
    // The list request is 17, 1, the count 3, then each game number in two bytes. The ranks
    // request under 253, 17 has the same body.
    EXPECT_EQ(sent, (std::vector<Bytes>{{17, 1, 3, 0, 3, 0, 4, 0, 6}, {253, 17, 3, 0, 3, 0, 4, 0, 6}}));
    // Names games 3 and 99. No table has a 99, so that entry must be passed over without harm to
    // the rest.
    receive({17, 1, 2, 0, 3, 0, 99});
    const auto& list = mode.machineModeData();
    ASSERT_TRUE(list && list->_bDataReady);
    EXPECT_FALSE(list->find(3)->bLock);
    EXPECT_TRUE(list->find(4)->bLock) << "a game the list does not name stays locked";
    EXPECT_TRUE(list->find(4)->bDataReady);
    mode.CloseMachineModeView(nullptr);

    sent.clear();
    mode.OpenMachineModeView(nullptr, false);
    // Only the ranks are asked for again; closing a list that has been answered does not drop it.
    EXPECT_EQ(sent, (std::vector<Bytes>{{253, 17, 3, 0, 3, 0, 4, 0, 6}})) << "the ready list is kept";
    EXPECT_TRUE(mode.loadBlackbord()->m_bDataReady);
}

TEST_F(MachineMode, AListClosedBeforeItsAnswerIsAskedForAgain) {
    MachineModeMgr& mode = MachineModeMgr::_instance();
    mode.OpenMachineModeView(nullptr, false);
    mode.CloseMachineModeView(nullptr);
    EXPECT_EQ(mode.machineModeData(), nullptr);
    // The late answer must not create a list, or the next opening would take it as ready and not
    // ask.
    receive({17, 1, 1, 0, 3});  // late: nothing holds a list
    EXPECT_EQ(mode.machineModeData(), nullptr);
    sent.clear();
    mode.OpenMachineModeView(nullptr, false);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.front()[1], 1);
}

TEST_F(MachineMode, ServiceStatesAnnouncedBeforeTheListReachItsMachines) {
    MachineModeMgr& mode = MachineModeMgr::_instance();
    // No list exists yet, so the state has to be remembered by server number and applied when the
    // opening builds the machines.
    mode.SetGameServer(25004, false);
    mode.OpenMachineModeView(nullptr, false);
    EXPECT_FALSE(mode.machineModeData()->find(4)->bServerON);
    EXPECT_TRUE(mode.machineModeData()->find(3)->bServerON);
    mode.SetGameServer(25004, true);
    EXPECT_TRUE(mode.machineModeData()->find(4)->bServerON);
}

TEST_F(MachineMode, AnUnlockWhileClosedStoresTheFlagAndTheDotFollowsTheStage) {
    struct Case {
        int stage;
        bool flag;
        std::vector<std::pair<int, bool>> dots;
    };
    // At the VIP stage the flag is stored but the dot waits ("<" against the flag's ">="); below it nothing.
    for (const Case& c : {Case{kVipStage - 1, false, {}}, Case{kVipStage, true, {{3, false}}},
                          Case{kVipStage + 1, true, {{3, true}}}}) {
        settings()._MachineFlag(false);
        // Cleared after the flag is reset, so only the dots caused by the message are counted.
        dots.clear();
        stage(c.stage);
        // Announces game 4 as unlocked while the view is closed. At stage 9 nothing happens, at 10
        // the flag is stored with the dot off, at 11 the dot goes on.
        receive({17, 0, 0, 4});
        EXPECT_EQ(settings()._MachineFlag(), c.flag) << "stage " << c.stage;
        EXPECT_EQ(dots, c.dots) << "stage " << c.stage;
    }
}

TEST_F(MachineMode, ReachingTheVipStageStoresTheNotice) {
    struct Case {
        int from, to;
        bool notice;
    };
    for (const Case& c : {Case{kVipStage - 1, kVipStage, true}, Case{kVipStage, kVipStage, false},
                          Case{kVipStage, kVipStage + 1, false}}) {
        settings()._ShowUnLockVipMachine(false);
        stage(c.from);
        // The player still has the old stage when the new one is passed in. Only the step from 9
        // to 10 crosses the limit; starting at 10 already gives no second notice.
        MachineModeMgr::_instance().CheckPlayerStageUp(c.to);
        EXPECT_EQ(settings()._ShowUnLockVipMachine(), c.notice) << c.from << " to " << c.to;
    }
}

TEST_F(MachineMode, AnEntryPlaysTheMachinesTableAndARefusalShowsItsMessage) {
    LobbyMap::MapInfoMgr::set_bStandAlonePlay(true);  // left by a lobby free spin
    // The 1 after the command means accepted, and the game number follows in two bytes. Command 11
    // enters a gem machine instead.
    receive({17, 3, 1, 0, 3});
    CGameMissionInfo& context = CGameMissionInfo::_instance();
    EXPECT_EQ(context._eGameMode(), CGameMissionInfo::EGameMode::Machine);
    EXPECT_EQ(context._iCurrentGameNo(), 3);
    EXPECT_FALSE(LobbyMap::MapInfoMgr::bStandAlonePlay()) << "else the slot core takes the general table's bets";
    receive({17, 11, 1, 0, 10});
    EXPECT_EQ(context._eGameMode(), CGameMissionInfo::EGameMode::GemMahcine);
    EXPECT_EQ(context._iCurrentGameNo(), 10);

    // A 0 means refused: the game number comes next and the reason last. 209 has a text in the
    // library; 250 does not, so its number is shown.
    receive({17, 3, 0, 0, 7, 209});
    EXPECT_TRUE(boxWaitsWith("That bet is not allowed in this machine."));
    receive({17, 2, 0, 0, 0, 250});
    EXPECT_TRUE(boxWaitsWith("Error:250")) << "a number without a text";
    EXPECT_EQ(context._iCurrentGameNo(), 10) << "a refusal enters nothing";
}

TEST_F(MachineMode, AGemUnlockRequestAndItsResult) {
    MachineModeMgr& mode = MachineModeMgr::_instance();
    mode.OpenMachineModeView(nullptr, false);
    // An answer of no games makes the list ready with every machine locked, so the unlock below is
    // what opens game 6.
    receive({17, 1, 0});
    sent.clear();
    mode.ReqMachineUnLock(6);
    EXPECT_EQ(sent, (std::vector<Bytes>{{17, 2, 0, 6}}));
    receive({17, 2, 1, 0, 6});
    EXPECT_FALSE(mode.machineModeData()->find(6)->bLock);
}

TEST_F(MachineMode, ListsPutMachinesUnderMaintenanceFirstThenUnlockedThenByNumber) {
    auto machine = [](int number, bool on, bool locked) {
        ReadFile::LobbyMachineData row;
        row.m_iMachineNo = number;
        row.m_iGameNo = number;
        auto data = std::make_shared<MachineData>(row);
        data->bServerON = on;
        data->bLock = locked;
        return data;
    };
    // Machine 3 is first although it is locked, because being off counts before the lock. 2 and 4
    // are unlocked and go by number, and 1, locked, comes last.
    const auto sorted = Lobby::sortedMachines(
        {machine(1, true, true), machine(2, true, false), machine(3, false, true), machine(4, true, false)});
    std::vector<int> order;
    for (const auto& m : sorted) order.push_back(m->iMapNo);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
}

// [253, 17]: per machine its game number, three places (a record, and its score unless the place is empty), the
// player's rank and score.
base::ByteArray rankReply(std::vector<int> games) {
    base::ByteArray m(Bytes{253, 17});
    m.writeI(static_cast<int>(games.size()), 1);
    for (int game : games) {
        m.writeI(game, 2);
        m.writeS("900001", true);
        m.writeS("1@900001", true);
        m.writeS("Captain Reef", true);
        m.writeBytes(Bytes{3, 0, 255, 4});
        // The score takes six bytes, the high one first: 0x0186A0 is 100,000.
        m.writeBytes(Bytes{0, 0, 0, 0x01, 0x86, 0xA0});  // 100,000
        m.writeS("0", true);                             // an empty second place: no score follows
        m.writeS("0", true);
        m.writeI(7, 1);
        // 0x04D2 is 1,234, in six bytes like the scores above.
        m.writeBytes(Bytes{0, 0, 0, 0, 0x04, 0xD2});  // 1,234
    }
    return m;
}

TEST_F(MachineMode, ARanksReplyReadsEmptyPlacesAndReplacesEveryMachine) {
    MachineRankMgr& ranks = MachineRankMgr::_instance();
    core::CPlayerMgr::instance().set_sNickName("Ann");
    ranks.HandleRankData(rankReply({3, 4}));
    const MachineRankMgr::Ranks* three = ranks.GetMachineRanks(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ((*three)[0].iRank, 1);
    EXPECT_EQ((*three)[0].iScore, 100000u);
    EXPECT_EQ((*three)[0].m_playerInfo->_sNickName(), "Captain Reef");
    // An empty place still gets its rank from its position, with a score of 0, the library's text
    // as name and -1 as head.
    EXPECT_EQ((*three)[1].iRank, 2);
    EXPECT_EQ((*three)[1].iScore, 0u);
    EXPECT_EQ((*three)[1].m_playerInfo->_sNickName(), "Nobody yet");
    EXPECT_EQ((*three)[1].m_playerInfo->_iHeadNo(), -1);
    EXPECT_EQ((*three)[MachineRankMgr::SELF_RANK_INDEX].iRank, 7);
    EXPECT_EQ((*three)[MachineRankMgr::SELF_RANK_INDEX].iScore, 1234u);
    // The reply carries only the player's rank and score; the name comes from the player manager.
    EXPECT_EQ((*three)[MachineRankMgr::SELF_RANK_INDEX].m_playerInfo->_sNickName(), "Ann");
    ASSERT_NE(ranks.GetMachineRanks(4), nullptr);

    int updates = 0;
    base::Lifetime owner;
    // Added after the first reply, so the count covers only the two that follow.
    ranks.AddUpdateListener(base::Callback<>(owner, [&] { ++updates; }));
    ranks.HandleRankData(rankReply({4}));
    EXPECT_EQ(ranks.GetMachineRanks(3), nullptr) << "a reply for one machine leaves only that one";
    ranks.HandleRankData(rankReply({}));
    EXPECT_EQ(updates, 2) << "also a reply of no machines tells the listeners";
}

TEST_F(MachineMode, TheBoardShowsOnceViewAndDataAreReadyAndRanksOnceBothPairsAre) {
    Lobby::LoadBlackbord board;
    int shows = 0, ranks = 0;
    board.showMachine = [&] { ++shows; };
    base::Lifetime owner;
    board.OnRankDataReady.add(base::Callback<>(owner, [&] { ++ranks; }));
    // Data and ranks come first here, before any view exists, and neither may show anything alone.
    board.setDataReady(true);
    board.setRankReady(true);
    EXPECT_EQ(shows + ranks, 0);
    board.setViewReady(true);
    board.setMachineReady(true);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(ranks, 1);
    // Setting a value that is already true is not ignored. Each setter repeats only its own
    // action, so both counts rise by one.
    board.setDataReady(true);
    board.setRankReady(true);
    EXPECT_EQ(shows, 2) << "every later setting runs it again";
    EXPECT_EQ(ranks, 2);
}

}  // namespace
