// A login's main family against the practice server over loopback: the route after login, the service list before
// the record, a count-down box, and a login the server ends, which leaves its message for the login scene and goes
// back to it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "flow/Hooks.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/MainService.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "flow/protocol/MyMainController.h"
#include "net/CConnectManager.h"
#include "server/Gateway.h"
#include "server/lobby/LobbyService.h"
#include "server/lobby/PlayerData.h"
#include "server/lobby/Services.h"
#include "testkit/PastTheGuide.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/msgbox/MsgBoxData.h"

namespace {

using base::Bytes;
using flow::CClientToServer;
using flow::MyMainController;
using server::lobby::LobbyService;

constexpr uint8_t kTestCountDown = 98;  // test-only requests the server answers
constexpr uint8_t kTestEndLogin = 99;

class LobbyJourney : public ::testing::Test {
protected:
    LobbyJourney() : lobby(std::make_shared<LobbyService>(store)) {
        resetClient();
        // The server: a stand-in login, the player data and service list, and two test requests.
        lobby->addTo(registry);
        lobby->handle(
            1,
            [](server::lobby::Request& r) {
                const int64_t player = r.lobby().players().create("3@journey", "Ann", r.lobby().now()).id;
                r.lobby().signIn(r.client().session(), player);
                r.reply(base::ByteArray(Bytes{1, 1, 1, 0, LobbyService::kLobbyNumber}));
            },
            LobbyService::Access::BeforeLogin);
        server::lobby::registerServices(*lobby);
        server::lobby::registerPlayerData(*lobby, server::lobby::ServiceList({25'003}));
        lobby->handle(kTestCountDown,
                      [](server::lobby::Request& r) { r.push(base::ByteArray(Bytes{13, 0, 0, 0, 0, 90})); });
        lobby->handle(kTestEndLogin, [](server::lobby::Request& r) {
            server::lobby::endLogin(r.lobby(), r.client().session(), server::lobby::kSignedOutMessage);
        });
        gateway = std::make_unique<server::Gateway>(server::GatewayOptions{.port = 0}, registry);

        // The client: the real controller and transport; the links that start-up would give.
        MyMainController::configure({.transport = {{{"127.0.0.1", gateway->port()}}, 1, {}}});
        MyMainController::setMainServiceMaker([] { return std::make_shared<flow::MainService>(); });
        flow::ProtocolLinks& links = flow::ProtocolLinks::instance();
        links.startupExists = [] { return true; };
        links.controllerExists = [] { return MyMainController::_myMainController() != nullptr; };
        links.sendOnController = [](const base::ByteArray& m) {
            return MyMainController::_myMainController()->SendMessage(m);
        };
        links.sendAddMultiServer = [] { MyMainController::_myMainController()->sendAddMultiServer(); };
        links.pendingEndMessage = [this] { return pendingEnd; };
        links.setPendingEndMessage = [this](std::string text) { pendingEnd = std::move(text); };
        links.runHotFixUpdate = [this] { route.push_back("patch"); };
        links.runNoviceGuide = [this] { route.push_back("lobby"); };
        links.backToLogin = [this](const std::string& reason) { backToLogin.push_back(reason); };
        // The login scene's stand-ins: send the login once connected, take its reply.
        flow::hooks().connectionReady.add([] { CClientToServer::sendMessage(Bytes{1, 0}); });
        flow::hooks().onLoginSuccess.connect([](const base::ByteArray&) { return true; });
        // The lobby's map bridge: when the record comes, which services has the client heard of?
        flow::hooks().mapBridgeExists.connect([this] {
            gameKnownAtRecord = flow::GameServiceStatusList::IsGameServiceReady(3);
            return false;
        });
        core::CMessageLibrary::getInstance().SetLibraryTranslation(
            "3\tYou have been signed out.\n2010\tThe server will restart in {0}.\n");
    }
    ~LobbyJourney() override {
        MyMainController::disposeCurrent();
        MyMainController::configure({});
        MyMainController::setMainServiceMaker({});
        gateway->stop();
        resetClient();
    }
    static void resetClient() {
        flow::hooks() = {};
        flow::ProtocolLinks::instance() = {};
        flow::GameServiceStatusList::DoDestory();
        ui::DialogMgr::DoDestroy();
        core::CGameMgr::_instacne().clear();
        core::CMessageLibrary::ClearLibrary();
        net::CConnectManager::m_bRcvBasicInfo = false;
    }

    /// Steps both of the client's loops in real time until `done` holds or 5 s have passed.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int step = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            MyMainController::stepCurrent();
            if (++step % 5 == 0)
                if (MyMainController* controller = MyMainController::_myMainController())
                    controller->graphicThreadTick();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    void signIn() {
        MyMainController::replaceCurrent().Login("", "", "");
        ASSERT_TRUE(runUntil([this] { return !route.empty(); }));
    }
    static std::vector<std::string> boxes() {
        std::vector<std::string> texts;
        for (const auto& record : ui::DialogMgr::waiting())
            if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record))
                texts.push_back(box->_SMsgBoxInfo().m_sMessage);
        return texts;
    }

    // Its new players have finished the novice guide, so that the login goes on to the patch step.
    const testkit::PastTheGuide pastTheGuide;
    server::store::Store store{":memory:"};
    server::ServiceRegistry registry;
    std::shared_ptr<LobbyService> lobby;
    std::unique_ptr<server::Gateway> gateway;
    std::vector<std::string> route;
    std::string pendingEnd;
    std::vector<std::string> backToLogin;
    std::optional<bool> gameKnownAtRecord;
};

TEST_F(LobbyJourney, TheLoginsRouteThenTheRecordBehindItsServiceList) {
    signIn();
    EXPECT_EQ(route, std::vector<std::string>{"patch"}) << "a new player's guide is finished: the patch step";

    CClientToServer::sendMessage(Bytes{10, 0});  // the lobby asks for the record
    ASSERT_TRUE(runUntil([] { return net::CConnectManager::m_bRcvBasicInfo.load(); }));
    EXPECT_EQ(gameKnownAtRecord, true) << "the game's service was announced before the record";
    EXPECT_EQ(core::CPlayerMgr::instance()._sNickName(), "Ann");
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), 10'000u);
    EXPECT_EQ(flow::GameServiceStatusList::services(), (std::vector<int>{25'003, 25'252, 25'253, 25'902}));
    EXPECT_TRUE(CClientToServer::sendMessage(Bytes{253, 11})) << "the social service is open now";
}

TEST_F(LobbyJourney, ACountDownShowsItsBoxAndAnEndedLoginGoesBackToLoginWithItsMessage) {
    signIn();
    CClientToServer::sendMessage(Bytes{kTestCountDown});
    ASSERT_TRUE(runUntil([] { return !boxes().empty(); }));
    EXPECT_EQ(boxes(), std::vector<std::string>{"The server will restart in 1分."});

    CClientToServer::sendMessage(Bytes{kTestEndLogin});
    ASSERT_TRUE(runUntil([this] { return !backToLogin.empty(); }));
    EXPECT_EQ(pendingEnd, "You have been signed out.") << "kept for the login scene";
    EXPECT_EQ(backToLogin.size(), 1u);

    // The next login starts afresh on a new controller and is served again.
    route.clear();
    net::CConnectManager::m_bRcvBasicInfo = false;
    signIn();
    EXPECT_EQ(route, std::vector<std::string>{"patch"});
}

}  // namespace
