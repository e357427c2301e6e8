// The real client from an empty home through start-up: its own practice server, the version list from the host,
// the data files read, the login scene with its music; after the sign-in the pre-download question and run, then the
// lobby's load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Journey.h"
#include "app/PracticeServer.h"
#include "assets/download/CDownloadFileManager.h"
#include "assets/download/CVerification.h"
#include "base/Hash.h"
#include "core/messages/CMessageLibrary.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "flow/startup/XMain.h"
#include "lobby/settings/CLobbySettingCanvas.h"
#include "login/scene/CLoginMainProcess.h"
#include "login/sdk/DravikSettings.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"
#include "ui/sound/MusicPlayer.h"

namespace {

using app::Journey;
using flow::CLoadSceneProcess;
using Login::CLoginMainProcess;

/// Runs frames until `done` holds, at most `limit` of them.
/// Frames until `done`, for `limit` frames of game time and at least as long of wall time (the server and the
/// downloads keep the wall clock's pace).
template <class F>
bool frameUntil(Journey& game, F done, int limit = 20000) {
    return game.until(done, limit / 30.0);
}

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "startup-" + name + ".png";
}

/// The text of the message box that is open or waiting, or empty.
std::string messageBox() {
    for (const auto* list : {&ui::DialogMgr::opened(), &ui::DialogMgr::waiting()})
        for (const auto& record : *list)
            if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record)) return box->_SMsgBoxInfo().m_sMessage;
    return {};
}

TEST(StartUpJourney, AnEmptyHomeStartsItsServerReadsTheFilesAndOpensTheLoginScene) {
    Journey game;
    ASSERT_NE(game.server(), nullptr);
    ASSERT_NE(flow::XMain::m_instance(), nullptr);
    EXPECT_NE(game.client().world().find("Splash/Title"), nullptr);
    game.shot(shotPath("splash"));
    // The account service's settings come from the start-up scene's resource, not the built-in defaults.
    ASSERT_NE(Login::DravikSettings::NullableInstance(), nullptr);
    EXPECT_TRUE(Login::DravikSettings::Instance().IsValidAppId());

    ASSERT_TRUE(frameUntil(game, [] { return CLoadSceneProcess::_sCurrentSence() == "preLogin"; }));
    // The data files have replaced the built-in texts with the whole library, and the music is the login's.
    EXPECT_EQ(core::CMessageLibrary::GetSystemMsg(2004), "Leave this machine and go back to the lobby?");
    EXPECT_EQ(ui::MusicPlayer::currentMusicIndex(), int(ui::MusicPlayer::MUSIC::LOGIN));
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.frames(3).shot(shotPath("login-intro"));  // mid-way through the title's intro
    game.waitFor("BtnLogin", 20);
    EXPECT_EQ(ui::DialogMgr::_eCurrentScene(), ui::EExcutedScene::LOGIN);
    EXPECT_FALSE(ui::UILoading::IsShow());
    // The version label is the settings dialog's: the data files' version, not the login request's 2.1701.
    EXPECT_EQ(game.text("BtnVersion/Label"), Lobby::CLobbySettingCanvas::GetApkVersion());
    EXPECT_NE(game.text("BtnVersion/Label").find("2.17.02"), std::string::npos) << game.text("BtnVersion/Label");
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

// A practice server whose host offers one more pre-download file than the package holds, so that the sign-in has
// something to ask about and fetch. (The packed application folder is one per process.)
std::shared_ptr<app::PracticeServer> serverWithAnExtraFile(const std::filesystem::path& folder,
                                                           const std::string& name) {
    namespace fs = std::filesystem;
    fs::copy(app::defaultPackedDir() / "host", folder / "host", fs::copy_options::recursive);
    const std::string bytes(64 * 1024, 'm');
    std::ofstream(folder / "host" / name, std::ios::binary) << bytes;
    std::ofstream(folder / "host" / "VersionAndroid.ver", std::ios::app)
        << name << ',' << base::crc32Hex(bytes) << ',' << bytes.size() << ",1,\n";
    const char* bin = std::getenv("MARLOWEN_BIN");
    std::string error;
    auto server = Journey::startServer({.program = fs::path(bin ? bin : ".") / "marlowen-server",
                                        .data = folder / "server",
                                        .host = folder / "host",
                                        .extraArguments = {"--no-banners"}},
                                       &error);
    EXPECT_NE(server, nullptr) << error;
    return server;
}

TEST(StartUpJourney, ASignInAsksAboutThePreDownloadRunsItAndLoadsTheLobby) {
    const std::string extra = "journey-extra.bin";
    const testkit::TempDir folder;  // This run's copy of the host, which no other run writes into.
    auto server = serverWithAnExtraFile(folder.path(), extra);
    ASSERT_NE(server, nullptr);
    Journey::Options options;
    options.client.gateways = {server->gateway()};
    options.client.assets = server->assets();
    options.client.accounts = server->accounts();
    {
        Journey game(options);
        ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
        game.waitFor("BtnLogin", 20).frames(5).press("BtnLogin").waitFor("BtnPlayNow").frames(8).press("BtnPlayNow");
        game.waitFor("BtnAccept").frames(12).press("BtnAccept");

        // The player's course is done (500): the question of the pre-download, with the size to fetch.
        ASSERT_TRUE(frameUntil(game, [] { return messageBox().find("64.0KB") != std::string::npos; }))
            << CLoadSceneProcess::_sCurrentSence() << " " << messageBox();
        EXPECT_EQ(CLoadSceneProcess::_sCurrentSence(), "preLogin");
        game.waitFor("BtnOk").frames(8).shot(shotPath("question")).press("BtnOk");

        ASSERT_TRUE(frameUntil(game, [] { return CLoadSceneProcess::_sCurrentSence() == "preLobby"; }));
        EXPECT_TRUE(assets::CDownloadFileManager::getInstance().IsPreDownload());
        EXPECT_TRUE(std::filesystem::exists(engine::platform::Paths::dataDir() / "Android" / extra));
        EXPECT_EQ(core::CSysSettingsMgr::LoadSettings().eAutoLogin(), core::EAutoLogin::AUTO);
        EXPECT_EQ(ui::DialogMgr::_eMoveToScene(), ui::EExcutedScene::LOBBYMAP);
        game.frames(4).shot(shotPath("lobby-loading"));
        EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
    }
    server.reset();
}

// The list in hand lost the lobby's line on its way (a comma turned into a control character): the host's list, fetched
// again, names it, and the sign-in goes on to the lobby instead of a message and back to the login, for good.
TEST(StartUpJourney, ALobbyTheListInHandLostIsFoundInAFreshList) {
    Journey game;
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    std::ifstream in(app::defaultPackedDir() / "host" / "VersionAndroid.ver", std::ios::binary);
    std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto lobby = list.find("\nprelobby,");
    ASSERT_NE(lobby, std::string::npos);
    list[lobby + 9] = '\x0c';
    assets::CVerification::GetInstance().onInitVersionList(list, "VersionAndroid.ver");

    game.waitFor("BtnLogin", 20).frames(5).press("BtnLogin").waitFor("BtnPlayNow").frames(8).press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(
        game, [] { return ui::DialogMgr::_eMoveToScene() == ui::EExcutedScene::LOBBYMAP || !messageBox().empty(); }));
    EXPECT_EQ(messageBox(), "");
    EXPECT_EQ(CLoadSceneProcess::_sCurrentSence(), "preLobby");
    EXPECT_NE(assets::CVerification::GetInstance().GetEntry("prelobby"), nullptr);
}

// The gateway dies under a signed-in player: the closed line is seen at once, the client starts its server again,
// whose answer to the line's rebuilding sends the player back to the login scene with the lost-connection message
// within seconds (not after the minute a silent line is given); its OK gives the sign-in button back, and the next
// sign-in works. The transport follows the wall clock here, so those seconds are real ones.
TEST(StartUpJourney, AServerThatDiesBringsTheLostConnectionMessageAndASignInThatWorksAgain) {
    Journey::Options options;
    options.steppedTransport = true;
    Journey game(options);
    ASSERT_TRUE(frameUntil(game, [] { return CLoginMainProcess::m_logMainProcess() != nullptr; }));
    game.waitFor("BtnLogin", 20).frames(5).press("BtnLogin").waitFor("BtnPlayNow").frames(8).press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    ASSERT_TRUE(frameUntil(game, [] { return CLoadSceneProcess::_sCurrentSence() == "preLobby"; }));
    game.frames(30);

    game.server()->kill();
    constexpr double kFewSeconds = 8;
    ASSERT_TRUE(game.until([] { return messageBox() == core::CMessageLibrary::GetSystemMsg(2003); }, kFewSeconds))
        << CLoadSceneProcess::_sCurrentSence() << " " << messageBox();
    EXPECT_EQ(CLoadSceneProcess::_sCurrentSence(), "preLogin");
    EXPECT_TRUE(game.server()->running()) << "started again before any sign-in asked for it";
    game.waitFor("BtnOk").frames(8).shot(shotPath("lost-connection")).press("BtnOk");

    // The login is remembered: the window completes it by itself.
    game.waitFor("BtnLogin", 20).frames(10).press("BtnLogin");
    ASSERT_TRUE(frameUntil(game, [] { return CLoadSceneProcess::_sCurrentSence() == "preLobby"; }));
    EXPECT_TRUE(game.server()->running());
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}

}  // namespace
