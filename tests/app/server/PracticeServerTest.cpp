// The practice server as the client's child: it names its ports, comes back on the same ones after a crash, and ends
// with its owner.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/PracticeServer.h"

namespace {

TEST(PracticeServer, NamesItsPortsComesBackOnThemAfterACrashAndEndsWithItsOwner) {
    const char* bin = std::getenv("MARLOWEN_BIN");
    ASSERT_NE(bin, nullptr);
    char folder[] = "/tmp/marlowen-child-server-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::filesystem::path home = folder;
    std::filesystem::create_directories(home / "host");

    std::string error;
    auto server = app::PracticeServer::start(
        {.program = std::filesystem::path(bin) / "marlowen-server", .data = home / "server", .host = home / "host"},
        &error);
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
    std::filesystem::remove_all(folder);
}

}  // namespace
