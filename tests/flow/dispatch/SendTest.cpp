// The send functions and the service gate.
#include "DispatchFixture.h"
#include "base/Callback.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/MainService.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "testkit/LogCapture.h"
#include "ui/dialog/DialogMgr.h"

using namespace dispatchtest;
using flow::CClientToServer;
using flow::GameServiceStatusList;

namespace {

using SendTest = DispatchTest;

// Sends messages through CClientToServer and checks which are let out, with the fixture's sent
// list standing for the wire. Some main numbers pass freely, while others need their service in
// GameServiceStatusList, a static list that [13, 2] adds to and [13, 3] takes from. The tests also
// cover the links that must be present for any sending, the switch to the game service during a
// slot game, and the listeners told when the list changes.
TEST_F(SendTest, ExtraServicesAreGatedUntilAnnouncedAndWithdrawnAgain) {
    int refused = 0;
    auto onNoService = [&] { ++refused; };
    struct Case {
        base::Bytes message;
        bool before;    // nothing announced
        bool after253;  // 25253 announced
    } cases[] = {
        {{10, 0}, true, true},    {{251, 1}, true, true},   {{0, 0}, true, true},
        {{252, 0}, false, false}, {{253, 11}, false, true}, {{12, 1}, false, true},
        {{18, 0}, false, true},   {{19, 1}, false, true},   {{242, 1}, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CClientToServer::sendMessage(c.message, onNoService), c.before);
    // One call for each of the six cases whose before is false; the three free main numbers do not
    // call it.
    EXPECT_EQ(refused, 6);

    flow::MainService service;
    // One number follows, 0x62A5 = 98 * 256 + 165 = 25253. It opens 253 and also 12, 18 and 19,
    // but neither 252 nor 242.
    service.receive(bytes({13, 2, 1, 0x62, 0xA5}));
    for (const Case& c : cases) EXPECT_EQ(CClientToServer::sendMessage(c.message), c.after253) << int(c.message[0]);

    service.receive(bytes({13, 3, 1, 0x62, 0xA5}));
    EXPECT_FALSE(CClientToServer::sendMessage(base::Bytes{253, 11}));
    // Puts the service back directly, so that the refusal below is due to the reset and not to the
    // withdrawal above.
    GameServiceStatusList::AddGameService(25'253);
    GameServiceStatusList::DoDestory();
    EXPECT_FALSE(CClientToServer::sendMessage(base::Bytes{12, 1})) << "the per-login reset forgets the services";
}

TEST_F(SendTest, ARefusalLogsTheMessageAndSendsNothing) {
    testkit::LogCapture log;
    EXPECT_FALSE(CClientToServer::sendMessage(base::Bytes{252, 0, 7}));
    EXPECT_TRUE(sent.empty());
    // The whole message is logged in decimal, main number included.
    EXPECT_TRUE(log.contains("**服務忙碌中:252 pack:[252, 0, 7]"));
}

TEST_F(SendTest, NothingGoesOutWithoutStartUpOrController) {
    EXPECT_FALSE(CClientToServer::sendMessage(base::Bytes{}));
    flow::ProtocolLinks::instance().controllerExists = [] { return false; };
    // Main number 10 needs no announced service, so this refusal comes from the missing controller
    // and not from the gate.
    EXPECT_FALSE(CClientToServer::sendMessage(base::Bytes{10, 0}));
    // An unset link counts as no start-up: the send returns false instead of calling an empty
    // function, which would throw.
    flow::ProtocolLinks::instance().startupExists = nullptr;
    EXPECT_FALSE(CClientToServer::sendMessage(base::Bytes{10, 0}));
    EXPECT_TRUE(sent.empty());
}

TEST_F(SendTest, InASlotGameEvenAGatedMessageGoesOnTheGameService) {
    std::vector<base::Bytes> onGame;
    flow::ProtocolLinks::instance().sendOnGameService = [&](const base::ByteArray& m) {
        onGame.push_back(m.bytes());
        return true;
    };
    EXPECT_TRUE(CClientToServer::sendMainServiceOrGameService(bytes({10, 255})));
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{10, 255}}));
    // These two calls together make the slot game the current scene; before them the same function
    // used the main service.
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::GAME);
    ui::DialogMgr::FinishChangingScene();
    // Nothing has been announced, so the gate would refuse 252 on the main service. The game
    // service takes it without that check.
    EXPECT_TRUE(CClientToServer::sendMainServiceOrGameService(bytes({252, 1})));
    EXPECT_EQ(onGame, (std::vector<base::Bytes>{{252, 1}}));
}

TEST_F(SendTest, ChangeListenersAreHeldOnceAndHearAnnounceAndWithdraw) {
    base::Lifetime owner;
    int changes = 0;
    base::Callback<> listener(owner, [&] { ++changes; });
    GameServiceStatusList::AddServiceEvent(listener);
    GameServiceStatusList::AddServiceEvent(listener);
    flow::MainService service;
    service.receive(bytes({13, 2, 2, 0x62, 0xA4, 0x62, 0xA4}));
    // The listener was added twice and the message names two services, yet it is called once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GameServiceStatusList::services(), std::vector<int>{25'252}) << "announced twice, held once";
    service.receive(bytes({13, 3, 1, 0x62, 0xA4}));
    EXPECT_EQ(changes, 2);
    GameServiceStatusList::RemoveServiceEvent(listener);
    // Notifies whoever is still listening. The count stays at 2, so the removal worked.
    GameServiceStatusList::RefreshService();
    EXPECT_EQ(changes, 2);
}

TEST_F(SendTest, HeadChangeAndSendAgainAreLobbyRequests) {
    CClientToServer::sendHeadModify(7);
    CClientToServer::sendToServer255();
    // Both have main number 10, so they go out although no service has been announced.
    EXPECT_EQ(sent, (std::vector<base::Bytes>{{10, 16, 7}, {10, 255}}));
}

}  // namespace
