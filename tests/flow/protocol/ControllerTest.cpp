// The protocol controller over a scripted socket on a stepped clock: login, the connection's acknowledgement, the
// end of a login, logout and the replacement at each entry into the login scene.
#include <gtest/gtest.h>

#include "../../net/connection/Rig.h"
#include "core/messages/CMessageLibrary.h"
#include "flow/Hooks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/startup/XMain.h"

namespace {

using flow::MyMainController;
using rig::Bytes;
using rig::FakeSocket;
using rig::RecordingUser;

class Controller : public ::testing::Test {
protected:
    Controller() {
        core::CMessageLibrary::ClearLibrary();
        core::CMessageLibrary::getInstance().SetLibraryTranslation("2003\tConnection lost");
        flow::hooks() = {};
        flow::hooks().connectionReady.add([this] { ++ready; });
        flow::XMain::_sTerminatedAckMsg("");
        MyMainController::configure({.clock = &clock, .transport = {{{"10.0.0.1", 13200}}, 7, {}}, .socket = [this] {
                                         auto fake = std::make_unique<FakeSocket>(clock);
                                         socket = fake.get();
                                         return fake;
                                     }});
        MyMainController::setMainServiceMaker([this] {
            user = std::make_shared<RecordingUser>();
            return user;
        });
    }
    ~Controller() override {
        MyMainController::disposeCurrent();
        MyMainController::configure({});
        MyMainController::setMainServiceMaker({});
        flow::hooks() = {};
        flow::XMain::_sTerminatedAckMsg("");
    }

    /// `ms` of network steps of 20 ms, with the engine tick every 100 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 20) {
            clock.advance(base::Millis(20));
            MyMainController::stepCurrent();
            if (++steps % 5 == 0) MyMainController::_myMainController()->graphicThreadTick();
        }
    }
    MyMainController& online() {
        MyMainController& controller = MyMainController::replaceCurrent();
        EXPECT_TRUE(controller.Login("", "", ""));
        run(100);
        socket->deliver({112, 1, 2, 3, 4, 0x0A, 0x0B, 0x0C, 0x0D});
        run(200);
        return controller;
    }

    testkit::LogCapture logs;
    base::ManualClock clock;
    FakeSocket* socket = nullptr;
    std::shared_ptr<RecordingUser> user;
    int ready = 0;
    int steps = 0;
};

TEST_F(Controller, NothingGoesOutBeforeLoginAndNothingSteps) {
    EXPECT_FALSE(MyMainController::stepCurrent());  // no controller yet: the thread's step does nothing
    MyMainController& controller = MyMainController::replaceCurrent();
    EXPECT_FALSE(controller.SendMessage(base::ByteArray(Bytes{10, 0})));
    run(200);
    EXPECT_TRUE(socket->sent.empty());
    EXPECT_EQ(controller.mainService(), nullptr);
}

TEST_F(Controller, TheFirstConnectionRegistersTheMainServiceAndAsksForTheLoginOnce) {
    MyMainController& controller = online();
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(controller.firstLogin());
    ASSERT_NE(controller.serviceManager()->getService(MyMainController::SERVICE_MAIN), nullptr);
    EXPECT_TRUE(user->bound());

    controller.connectionAck();  // as a second acknowledgement would
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(controller.SendMessage(base::ByteArray(Bytes{1, 0})));  // a login message: the main service itself
    ASSERT_FALSE(socket->sentWith(30).empty());
    EXPECT_EQ(socket->sentWith(30).back().back(), 0);
}

TEST_F(Controller, EveryEndOfTheConnectionLeavesTheLostConnectionMessage) {
    struct Case {
        std::string reason;
        std::string pending;
    };
    for (const Case& c : {Case{"ConnectionError", "ConnectionError"}, Case{"server closing", "Connection lost"}}) {
        flow::XMain::_sTerminatedAckMsg("");
        MyMainController::replaceCurrent().terminatedAck(c.reason);
        EXPECT_EQ(flow::XMain::_sTerminatedAckMsg(), c.pending) << c.reason;
    }
}

TEST_F(Controller, NoServerEndsTheLoginWithTheUnreachableMessageForTheLoginScene) {
    MyMainController& controller = MyMainController::replaceCurrent();
    socket->outcome = FakeSocket::Outcome::Fail;
    ASSERT_TRUE(controller.Login("", "", ""));
    run(1'000);
    EXPECT_EQ(socket->attempts.size(), 5u);
    // Never connected, so nothing was lost.
    EXPECT_EQ(flow::XMain::_sTerminatedAckMsg(), core::CMessageLibrary::GetSystemMsg(flow::XMain::kMessageUnreachable));
    EXPECT_EQ(ready, 0);
}

TEST_F(Controller, LogoutRemovesTheMainServiceWithItsReasonAndClearsTheBasicData) {
    MyMainController& controller = online();
    net::CConnectManager::m_bRcvBasicInfo = true;
    socket->sent.clear();
    controller.Logout("");
    EXPECT_EQ(user->destroyed, (std::vector<std::string>{""}));
    EXPECT_FALSE(net::CConnectManager::m_bRcvBasicInfo);
    EXPECT_EQ(socket->sentWith(33).size(), 1u);  // the transport's logout after the leave
}

TEST_F(Controller, AReplacedControllerIsDisposedAndNeverSteppedAgain) {
    online();
    MyMainController& second = MyMainController::replaceCurrent();
    EXPECT_EQ(MyMainController::_myMainController(), &second);
    // The old login's users are let go without a word: a main service told of its end would go back to the login
    // scene once more.
    EXPECT_TRUE(user->destroyed.empty());
    EXPECT_FALSE(user->bound());
    EXPECT_EQ(second.mainService(), nullptr);  // a new login starts with no main service and an empty registry
    EXPECT_EQ(second.serviceManager()->getService(MyMainController::SERVICE_MAIN), nullptr);

    MyMainController::disposeCurrent();
    EXPECT_EQ(MyMainController::_myMainController(), nullptr);
    EXPECT_FALSE(MyMainController::stepCurrent());

    // With no current controller, a controller still held elsewhere removes nothing.
    MyMainController stray({.clock = &clock});
    auto game = std::make_shared<RecordingUser>();
    ASSERT_TRUE(stray.addService(game, 25003));
    stray.removeService(25003);
    EXPECT_TRUE(game->destroyed.empty());
}

}  // namespace
