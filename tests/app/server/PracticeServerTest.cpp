// The practice server as the client's child: it names its ports, comes back on the same ones after a crash, and ends
// with its owner; a login after its death starts it again.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/PracticeServer.h"
#include "base/Clock.h"
#include "flow/Hooks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/startup/XMain.h"
#include "net/CDispatcherAddr.h"
#include "testkit/LogCapture.h"

namespace {

/// A folder of its own with an empty host/ in it; empty when none could be made.
std::filesystem::path freshHome() {
    char folder[] = "/tmp/marlowen-child-server-XXXXXX";
    if (!mkdtemp(folder)) return {};
    std::filesystem::create_directories(std::filesystem::path(folder) / "host");
    return folder;
}

/// The built practice server, started with its data in `home`/server and its host files in `home`/host.
std::shared_ptr<app::PracticeServer> startServer(const std::filesystem::path& home, std::string* error) {
    const char* bin = std::getenv("MARLOWEN_BIN");
    if (!bin) {
        *error = "MARLOWEN_BIN is not set";
        return nullptr;
    }
    return app::PracticeServer::start(
        {.program = std::filesystem::path(bin) / "marlowen-server", .data = home / "server", .host = home / "host"},
        error);
}

TEST(PracticeServer, NamesItsPortsComesBackOnThemAfterACrashAndEndsWithItsOwner) {
    const std::filesystem::path home = freshHome();
    ASSERT_FALSE(home.empty());
    std::string error;
    auto server = startServer(home, &error);
    ASSERT_NE(server, nullptr) << error;
    EXPECT_TRUE(server->gateway().starts_with("127.0.0.1:"));
    EXPECT_TRUE(server->assets().starts_with("http://127.0.0.1:"));
    EXPECT_TRUE(std::filesystem::is_symlink(home / "server" / "host"));
    const std::string gateway = server->gateway();
    const std::string assets = server->assets();

    server->kill();
    EXPECT_FALSE(server->running());
    ASSERT_TRUE(server->ensureRunning(&error)) << error;
    EXPECT_EQ(server->gateway(), gateway);
    EXPECT_EQ(server->assets(), assets);

    server.reset();
    std::filesystem::remove_all(home);
}

TEST(PracticeServer, AProgramThatIsNoServerFailsWithOneLine) {
    char folder[] = "/tmp/marlowen-child-server-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string error;
    auto server = app::PracticeServer::start(
        {.program = "/bin/false", .data = std::filesystem::path(folder) / "server", .host = folder}, &error);
    EXPECT_EQ(server, nullptr);
    EXPECT_NE(error.find("did not start"), std::string::npos) << error;
    // Spawned, it is found out only when awaited (the client opens its window in between).
    error.clear();
    auto spawned = app::PracticeServer::spawn(
        {.program = "/bin/false", .data = std::filesystem::path(folder) / "server", .host = folder}, &error);
    ASSERT_NE(spawned, nullptr) << error;
    EXPECT_TRUE(spawned->gateway().empty());
    EXPECT_FALSE(spawned->awaitReady(&error));
    EXPECT_NE(error.find("did not start"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

/// The main family's user of a login: counts what reaches it.
class CountingUser final : public net::ServiceUser {
public:
    void receive(const base::ByteArray&) override { ++received; }
    void distroiedACK(const std::string& reason) override { ends.push_back(reason); }
    int received = 0;
    std::vector<std::string> ends;
};

// A server that dies ends the login with the lost-connection message, and the next login starts it again on its
// ports and connects. The sockets are real; the transport's clock is stepped while the server is dead (its time-outs
// pass in steps) and follows the wall clock while a live server must answer, which takes what it takes on a busy
// machine.
TEST(PracticeServer, ALoginAfterTheServerDiedStartsItAgainAndConnects) {
    const std::filesystem::path home = freshHome();
    ASSERT_FALSE(home.empty());
    std::string error;
    auto server = startServer(home, &error);
    ASSERT_NE(server, nullptr) << error;

    testkit::LogCapture logs;
    base::ManualClock clock;
    flow::hooks() = {};
    int ready = 0;
    flow::hooks().connectionReady.add([&ready] { ++ready; });
    flow::XMain::_sTerminatedAckMsg("");
    flow::MyMainController::configure({.clock = &clock,
                                       .transport = {{*net::CDispatcherAddr::parse(server->gateway())}, 1, {}},
                                       .prepare = [&server] { server->ensureRunning(); }});
    flow::MyMainController::setMainServiceMaker([] { return std::make_shared<CountingUser>(); });
    flow::MyMainController& controller = flow::MyMainController::replaceCurrent();
    // Network steps, the engine tick every fifth, a little real time for the sockets, until `done` or a bound. A
    // stepped run moves the transport 20 ms a step; otherwise it moves as the wall clock did since the last step.
    constexpr auto kStep = std::chrono::milliseconds(20);
    auto runUntil = [&](auto done, int steps, bool stepped) {
        auto last = std::chrono::steady_clock::now();
        for (int i = 0; i < steps && !done(); ++i) {
            std::this_thread::sleep_for(stepped ? std::chrono::microseconds(500) : kStep);
            const auto now = std::chrono::steady_clock::now();
            clock.advance(stepped ? base::Millis(kStep) : std::chrono::duration_cast<base::Millis>(now - last));
            last = now;
            flow::MyMainController::stepCurrent();
            if (i % 5 == 4) controller.graphicThreadTick();
        }
        return done();
    };
    // A live server has this long of wall time to take the login: the transport's own time-outs decide before it.
    constexpr int kAnswerSteps = 90 * 1000 / 20;

    ASSERT_TRUE(controller.Login("", "", ""));
    ASSERT_TRUE(runUntil([&] { return ready == 1; }, kAnswerSteps, false));
    server->kill();
    ASSERT_TRUE(runUntil([] { return !flow::XMain::_sTerminatedAckMsg().empty(); }, 5'000, true));
    EXPECT_EQ(flow::XMain::_sTerminatedAckMsg(), "ConnectionError");

    ASSERT_TRUE(controller.Login("", "", ""));
    EXPECT_TRUE(server->running());
    EXPECT_TRUE(runUntil([&] { return ready == 2; }, kAnswerSteps, false));

    flow::MyMainController::disposeCurrent();
    flow::MyMainController::configure({});
    flow::MyMainController::setMainServiceMaker({});
    flow::hooks() = {};
    flow::XMain::_sTerminatedAckMsg("");
    server.reset();
    std::filesystem::remove_all(home);
}

}  // namespace
