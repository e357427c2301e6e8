// Machines on auto spin against the practice server for a long run on the stepped clock: no error report, no logged
// error, and the wallet equal to the server's at the end. MARLOWEN_SOAK_SPINS sets the count (default 150).
#include "SoakRun.h"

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
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/root/Lobby.h"
#include "login/scene/CLoginMainProcess.h"
#include "slot/core/CGameControlStructure.h"
#include "testkit/Sanitizers.h"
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

/// Under a sanitizer a long run plays a fifth of its spins: every client step is ten times slower there, and what
/// it looks for (a bad access, a race) shows in the first spins of a machine as well as in the last. Short runs
/// that force a feature on every spin keep their count.
int spinsWanted(int fallback) {
    const char* text = std::getenv("MARLOWEN_SOAK_SPINS");
    const int wanted = text ? std::atoi(text) : 0;
    if (wanted > 0) return wanted;
    return testkit::kSanitized && fallback > 10 ? fallback / 5 : fallback;
}

using app::signedIn;

}  // namespace

void runAutoSpinSoak(const SoakRun& run) {
    const testkit::TempDir home;
    std::filesystem::create_directories(home / "config");
    // A coin machine is entered straight after the login; a gem machine from the lobby, below.
    std::ofstream settings(home / "config" / "settings.ini");
    if (!run.gems) settings << "start-game = " << run.game << "\n";
    settings.close();
    // Its own server, whose new players have coins enough for the whole run at the first bet and have finished the
    // novice guide.
    const testkit::TempDir serverFolder;
    std::filesystem::create_directories(serverFolder / "server");
    const char* bin = std::getenv("MARLOWEN_BIN");
    std::string error;
    std::vector<std::string> arguments{"--start-coins", "100000000", "--start-diamonds",
                                       "100000000",     "--seed",    std::to_string(run.seed),
                                       "--no-banners"};
    arguments.insert(arguments.end(), run.serverArguments.begin(), run.serverArguments.end());
    auto server = Journey::startServer({.program = std::filesystem::path(bin ? bin : ".") / "marlowen-server",
                                        .data = serverFolder / "server",
                                        .host = app::defaultPackedDir() / "host",
                                        .extraArguments = arguments},
                                       &error);
    ASSERT_NE(server, nullptr) << error;
    Journey::Options options;
    options.client.home = home.path();
    options.client.gateways = {server->gateway()};
    options.client.assets = server->assets();
    options.client.accounts = server->accounts();
    options.seed = run.seed;
    Journey game(options);
    ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, signedIn));
    if (run.gems) {
        // Once the lobby stands, the machine is entered as a gem machine, as machine mode's VIP list enters it
        // when the server lets the player in.
        ASSERT_TRUE(frameUntil(game, [] { return Lobby::Lobby::m_lobby() && Lobby::Lobby::m_lobby()->bundleReady(); }));
        game.waitFor("Level00", 120);
        ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
        Lobby::MachineModeMgr::_instance().EnterGameMachine(run.game, true);
    }
    game.waitFor("BtnSpin", 60);
    ASSERT_TRUE(frameUntil(game, [] { return flow::GameNetworkMgr::revLoginData(); })) << "the game login";
    ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));

    // The scene owns the core: held by handle, a machine left during the run reads as gone instead of freed memory.
    const engine::Ref<CGameControlStructure> core = CGameControlStructure::_gamecontrolstructure();
    ASSERT_NE(core, nullptr);
    ASSERT_EQ(core->_isGemMachineMode(), run.gems) << "the wallet the machine plays for";
    const int wanted = run.soak ? spinsWanted(run.defaultSpins) : run.defaultSpins;
    const int start = core->scoreCorrection()._iGamePlayCount();
    int played = 0;
    const auto count = [&] {
        if (core) played = core->scoreCorrection()._iGamePlayCount() - start;
        return played;
    };
    game.hold("BtnSpin", 1.6);
    ASSERT_TRUE(core->_bAutoSpin());
    // Big wins and their counters play out on their own; allow a generous time per spin.
    const bool done =
        frameUntil(game, [&] { return !core || count() >= wanted || !core->_bAutoSpin(); }, wanted * run.framesPerSpin);
    ASSERT_NE(core, nullptr) << "the machine was left after " << played << " auto spins, logged: "
                             << (game.loggedErrors().empty() ? "nothing" : game.loggedErrors().front());
    count();
    EXPECT_TRUE(done);
    EXPECT_GE(played, wanted) << "auto spin stopped after " << played << " spins, coins "
                              << core::CPlayerMgr::instance()._iMoney();
    if (core->_bAutoSpin()) game.press("BtnAuto");
    // The spin that auto spin was stopped in may end by offering the player a gamble (game 032's double-up), which
    // the run declines.
    for (int second = 0; second < 100 && CGameControlStructure::isPlaying(); ++second)
        if (game.driver().ready("Choose/BtnTakeWin", 1).ok) game.press("Choose/BtnTakeWin");
    ASSERT_FALSE(CGameControlStructure::isPlaying());
    game.frames(30);
    const uint32_t wallet =
        run.gems ? core::CPlayerMgr::instance()._iGamePoint() : core::CPlayerMgr::instance()._iMoney();
    EXPECT_EQ(wallet, core->scoreCorrection()._iServerFinalMoney());
    ASSERT_NE(core::ErrorLogReport::instance(), nullptr);
    EXPECT_EQ(core::ErrorLogReport::instance()->reported(), 0u);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    std::printf("game %d%s: auto spins played: %d\n", run.game, run.gems ? " for diamonds" : "", played);
}
