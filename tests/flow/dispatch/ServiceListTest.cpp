// The service list and notices [13, x]: the count-down, announced and withdrawn services, the end of a login.
#include "DispatchFixture.h"
#include "core/Hooks.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "flow/Hooks.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/MainService.h"

using namespace dispatchtest;
using flow::GameServiceStatusList;

namespace {

// Sends [13, x] notices through a MainService and checks the boxes, the static service list, the
// settings and the hooks. The sub-number picks the notice: 0 is a count-down, 2 and 3 announce and
// withdraw services, 4 ends the login and 5 starts a new day. Services reach some listeners at any
// time, but the lobby's game units only once a lobby root exists.
class ServiceList : public DispatchTest {
protected:
    flow::MainService service;
};

TEST_F(ServiceList, ACountDownUpdatesItsOpenBoxAndQuitsAtZero) {
    // The seconds come in four bytes: 0x3C = 60 is shown as one minute, and 0x1E = 30 below as
    // seconds.
    service.receive(bytes({13, 0, 0x00, 0x00, 0x00, 0x3C}));
    EXPECT_EQ(boxes(), std::vector<std::string>{"The server stops in 1分."});
    service.receive(bytes({13, 0, 0x00, 0x00, 0x00, 0x1E}));
    EXPECT_EQ(boxes(), std::vector<std::string>{"The server stops in 30秒."}) << "the same box, a new text";
    EXPECT_EQ(quits, 0);
    service.receive(bytes({13, 0, 0, 0, 0, 0}));
    EXPECT_EQ(boxes(), std::vector<std::string>{"The server stops in 0秒."});
    // Only the zero quits; the box still shows its last text, while the service's own count-down
    // text is emptied.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(service.m_sServerCountdown, "");
}

TEST_F(ServiceList, AnAnnounceBeforeTheLobbyTellsMachineModeAndTheListenersOnce) {
    std::vector<std::pair<int, bool>> servers;
    std::vector<std::pair<bool, int>> units;
    int changes = 0;
    flow::hooks().setGameServer.add([&](int number, bool on) { servers.emplace_back(number, on); });
    flow::hooks().setShowGameUnit.add([&](bool show, int number) { units.emplace_back(show, number); });
    GameServiceStatusList::AddServiceEvent([&] { ++changes; });

    // A count of 2, then two bytes for each service: 0x62A4 = 25252 and 0x62A5 = 25253. The
    // per-service hook runs twice, the change listener once for the message.
    service.receive(bytes({13, 2, 2, 0x62, 0xA4, 0x62, 0xA5}));
    EXPECT_EQ(GameServiceStatusList::services(), (std::vector<int>{25'252, 25'253}));
    EXPECT_EQ(servers, (std::vector<std::pair<int, bool>>{{25'252, true}, {25'253, true}}));
    EXPECT_TRUE(units.empty()) << "no lobby root yet";
    EXPECT_EQ(changes, 1);

    flow::hooks().lobbyRootExists.connect([] { return true; });
    service.receive(bytes({13, 3, 1, 0x62, 0xA4}));
    // Only the withdrawal is listed. The earlier announcements are not made up for when the root
    // appears.
    EXPECT_EQ(units, (std::vector<std::pair<bool, int>>{{false, 25'252}}));
    EXPECT_EQ(servers.back(), (std::pair<int, bool>{25'252, false}));
    EXPECT_EQ(GameServiceStatusList::services(), std::vector<int>{25'253});
    EXPECT_EQ(changes, 2);
}

TEST_F(ServiceList, TheEndOfTheLoginTurnsAutoLoginOffAndLeavesItsMessageForTheLoginScene) {
    core::CSysSettingsMgr& settings = core::CGameMgr::_instacne()._sysSettingMgr();
    // Set to AUTO first, so that NOT below can only come from the notice.
    settings.setLoginStatus(core::EAutoLogin::AUTO);
    service.receive(bytes({13, 4, 0x00, 0x00, 0x03}));
    EXPECT_EQ(settings.eAutoLogin(), core::EAutoLogin::NOT);
    // The three bytes after the sub-number are an error number, 3, whose text is left pending.
    EXPECT_EQ(pendingEnd, "The login was refused.");
    EXPECT_TRUE(boxes().empty()) << "shown by the login scene, not here";
}

TEST_F(ServiceList, ANewDayReopensFriendGiftsAndTurnsTheMissionsOver) {
    int gifts = 0, days = 0;
    core::hooks().enableAllFriendGifts.add([&] { ++gifts; });
    core::hooks().dailyMissionDayChanged.add([&] { ++days; });
    service.receive(bytes({13, 5}));
    // An unknown sub-number runs neither hook, yet it counts as handled and is not parked, unlike
    // a main number without a route.
    service.receive(bytes({13, 100}));
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(days, 1);
    EXPECT_EQ(service.parkedCount(), 0u);
}

}  // namespace
