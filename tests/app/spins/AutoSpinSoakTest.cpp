// Each machine on auto spin against the practice server for a long run on the stepped clock: no error report, no
// logged error, and the wallet equal to the server's at the end. MARLOWEN_SOAK_SPINS sets the count (default 150),
// MARLOWEN_SOAK_SEED the seeds' base (default 2000; each machine adds its number), so a long run can try other deals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Client.h"
#include "app/Journey.h"
#include "app/PracticeServer.h"
#include "core/player/CPlayerMgr.h"
#include "core/report/ErrorLogReport.h"
#include "engine/scene/Ref.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "slot/core/CGameControlStructure.h"
#include "testkit/TempDir.h"
#include "ui/loading/UILoading.h"

namespace {

using app::Journey;
using slot::CGameControlStructure;

/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 3000) {
    return game.until(done, limit / 30.0);
}

int spinsWanted() {
    const char* text = std::getenv("MARLOWEN_SOAK_SPINS");
    const int wanted = text ? std::atoi(text) : 0;
    return wanted > 0 ? wanted : 150;
}

int seedBase() {
    const char* text = std::getenv("MARLOWEN_SOAK_SEED");
    return text && *text ? std::atoi(text) : 2000;
}

bool signedIn() {
    const Login::CLoginMainProcess* scene = Login::CLoginMainProcess::m_logMainProcess();
    return scene && const_cast<Login::CLoginMainProcess*>(scene)->protocol().lobbyNumber() == 1;
}

/// The machine played, entered right after the login.
class AutoSpinSoak : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(AutoSpinSoak, AutoSpinsEndWithoutAReportAndOnTheServersWallet) {
    const int machine = GetParam();
    const int seedNumber = seedBase() + machine;
    const std::string seed = std::to_string(seedNumber);
    const testkit::TempDir home;
    std::filesystem::create_directories(home / "config");
    std::ofstream(home / "config" / "settings.ini") << "start-game = " << machine << "\n";
    // Its own server, whose new players have coins enough for the whole run at the first bet.
    const testkit::TempDir serverFolder;
    std::filesystem::create_directories(serverFolder / "server");
    const char* bin = std::getenv("MARLOWEN_BIN");
    std::string error;
    auto server = app::PracticeServer::start({.program = std::filesystem::path(bin ? bin : ".") / "marlowen-server",
                                              .data = serverFolder / "server",
                                              .host = app::defaultPackedDir() / "host",
                                              .extraArguments = {"--start-coins", "100000000", "--seed", seed}},
                                             &error);
    ASSERT_NE(server, nullptr) << error;
    Journey::Options options;
    options.client.home = home.path();
    options.client.gateways = {server->gateway()};
    options.client.assets = server->assets();
    options.client.accounts = server->accounts();
    options.seed = seedNumber;
    Journey game(options);
    ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, signedIn));
    game.waitFor("BtnSpin", 60);
    ASSERT_TRUE(frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData(); })) << "the game login";
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));

    // The scene owns the core: held by handle, a machine left during the run reads as gone instead of freed memory.
    const engine::Ref<CGameControlStructure> core = CGameControlStructure::_gamecontrolstructure();
    ASSERT_NE(core, nullptr);
    const int wanted = spinsWanted();
    const int start = core->scoreCorrection()._iGamePlayCount();
    int played = 0;
    const auto count = [&] {
        if (core) played = core->scoreCorrection()._iGamePlayCount() - start;
        return played;
    };
    game.hold("BtnSpin", 1.6);
    ASSERT_TRUE(core->_bAutoSpin());
    // Big wins and their counters play out on their own; allow a generous time per spin.
    const bool done = frameUntil(game, [&] { return !core || count() >= wanted || !core->_bAutoSpin(); }, wanted * 600);
    ASSERT_NE(core, nullptr) << "the machine was left after " << played << " auto spins, logged: "
                             << (game.loggedErrors().empty() ? "nothing" : game.loggedErrors().front());
    count();
    EXPECT_TRUE(done);
    EXPECT_GE(played, wanted) << "auto spin stopped after " << played << " spins, coins "
                              << core::CPlayerMgr::instance()._iMoney();
    if (core->_bAutoSpin()) game.press("BtnAuto");
    ASSERT_TRUE(frameUntil(game, [] { return !CGameControlStructure::isPlaying(); }, 3000));
    game.frames(30);
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), core->scoreCorrection()._iServerFinalMoney());
    ASSERT_NE(core::ErrorLogReport::instance(), nullptr);
    EXPECT_EQ(core::ErrorLogReport::instance()->reported(), 0u);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    std::printf("machine %d, seed %d: auto spins played: %d\n", machine, seedNumber, played);
}

// Game 003 (machine 3), game 004 in its two dresses (machines 4 and 44), game 005 in its three (5, 52 and 47).
INSTANTIATE_TEST_SUITE_P(Machines, AutoSpinSoak, ::testing::Values(3, 4, 44, 5, 52, 47));
