// Machine 010 entered while its scene's bundle arrives cut short from the asset host: the retry box, its OK once the
// host serves the whole file, the machine; and the lobby's map asked for meanwhile, which stays in the lobby.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/World.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/Hooks.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "slot/core/CGameControlStructure.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"

namespace {

using app::Journey;
namespace fs = std::filesystem;

constexpr int kBundleFailed = 2008;

template <class F>
bool frameUntil(Journey& game, F done, int limit = 3000) {
    return game.until(done, limit / 30.0);
}

using app::signedIn;

bool boxShows(const std::string& text) {
    for (const auto& record : ui::DialogMgr::opened())
        if (auto box = std::dynamic_pointer_cast<ui::MsgBoxData>(record); box && box->_SMsgBoxInfo().m_sMessage == text)
            return true;
    return false;
}

bool inMachine() {
    return slot::CGameControlStructure::_gamecontrolstructure() && flow::GameNetworkMgr::revLoginData() &&
           !ui::UILoading::IsShow();
}

size_t maps(Journey& game) {
    return game.client().world().findObjectsOfType<LobbyMap::GM>().size();
}

/// A practice server whose host serves machine 010's scene cut to a third until `mend`, and a guest in the lobby.
class MachineRetryJourney : public ::testing::Test {
protected:
    MachineRetryJourney() {
        fs::copy(app::defaultPackedDir() / "host", m_folder / "host", fs::copy_options::recursive);
        fs::copy_file(m_scene, m_folder / "whole");
        fs::resize_file(m_scene, fs::file_size(m_scene) / 3);
        const char* bin = std::getenv("MARLOWEN_BIN");
        std::string error;
        m_server = Journey::startServer({.program = fs::path(bin ? bin : ".") / "marlowen-server",
                                         .data = m_folder / "server",
                                         .host = m_folder / "host",
                                         .extraArguments = {"--no-banners"}},
                                        &error);
        EXPECT_NE(m_server, nullptr) << error;
        // The managers live for a run; each journey is a run of its own.
        ui::DialogMgr::DoDestroy();
        core::CBlackBoardMode::doDestroy();
        LobbyMap::MapMgr::doDestroy();
        LobbyMap::MapInfoMgr::resetClassValues();
        LobbyMap::GameUnitManager::doDestroy();
    }
    Journey::Options options() const {
        Journey::Options o;
        o.client.home = m_home.path();
        o.client.gateways = {m_server->gateway()};
        o.client.assets = m_server->assets();
        o.client.accounts = m_server->accounts();
        return o;
    }
    static void toLobby(Journey& game) {
        ASSERT_TRUE(frameUntil(game, [] { return Login::CLoginMainProcess::m_logMainProcess() != nullptr; }));
        game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
        game.waitFor("BtnAccept").frames(12).press("BtnAccept");
        ASSERT_TRUE(frameUntil(game, signedIn));
        game.waitFor("Level00", 120);
        ASSERT_TRUE(frameUntil(game, [] { return !ui::UILoading::IsShow(); }));
        ASSERT_EQ(maps(game), 1u);
    }
    /// The scene's download fails its check and the bundle cannot open: the box asks, over no overlay.
    static void retryBox(Journey& game) {
        ASSERT_TRUE(frameUntil(game, [] { return boxShows(core::CMessageLibrary::GetSystemMsg(kBundleFailed)); }))
            << flow::CLoadSceneProcess::_sCurrentSence();
        game.waitFor("BtnOk").frames(10);
        EXPECT_FALSE(ui::UILoading::IsShow());
        EXPECT_EQ(flow::CLoadSceneProcess::_sCurrentSence(), "GameService010");
    }
    void mend() { fs::copy_file(m_folder / "whole", m_scene, fs::copy_options::overwrite_existing); }
    static std::string shotPath(const std::string& name) {
        return testing::TempDir() + "machine-retry-" + name + ".png";
    }

    const testkit::TempDir m_folder;  // This run's copy of the host, which no other run writes into.
    const testkit::TempDir m_home;
    const fs::path m_scene = m_folder / "host" / "Android" / "gameservice010";
    std::shared_ptr<app::PracticeServer> m_server;
};

// Entered from machine mode, the machine comes after the box's OK. Whatever asks for the lobby's map while the
// machine is played (here what the toolbar's mode switch calls) must not load it: it landed over the machine and
// reopened machine mode there, behind an overlay that stayed up for good.
TEST_F(MachineRetryJourney, AMachineFromMachineModeComesAfterTheRetryAndKeepsTheLobbysMapOut) {
    ASSERT_NE(m_server, nullptr);
    Journey game(options());
    toLobby(game);
    Lobby::MachineModeMgr::_instance().EnterGameMachine(10, false);  // what the mode's answer to a card's Play does
    retryBox(game);
    game.shot(shotPath("box"));
    mend();
    game.press("BtnOk");
    ASSERT_TRUE(frameUntil(game, inMachine)) << "the machine after the retry";

    Lobby::hooks().closeMachineModeView();
    game.frames(300).shot(shotPath("machine"));
    EXPECT_FALSE(ui::UILoading::IsShow()) << "the overlay over the machine";
    EXPECT_EQ(maps(game), 0u) << "the lobby's map in the machine";
    EXPECT_TRUE(ui::DialogMgr::waiting().empty()) << ui::DialogMgr::waiting().front()->_sBundleTemplateName();
    game.press("BtnSpin");
    EXPECT_TRUE(slot::CGameControlStructure::isPlaying());
}

// Entered from a level of the map, a second answer to the entry while the scene waits for its retry leaves the map
// as it is: the lobby's arrival no longer runs behind the box and ends the machine's scene change early.
TEST_F(MachineRetryJourney, ASecondAnswerToALevelsEntryDuringTheRetryLoadsNoMap) {
    ASSERT_NE(m_server, nullptr);
    Journey game(options());
    toLobby(game);
    auto* map = LobbyMap::MapMgr::_Instance();
    ASSERT_TRUE(map && LobbyMap::GM::_Instance());
    LobbyMap::GameUnitManager::_Instance().set_CurrentGameUnit(
        LobbyMap::GM::_Instance()->GetCurrentGameUnitByGameNo(10));
    map->AllowedToEnterGameRoom();  // the server's answer to the mission's Play
    retryBox(game);

    map->AllowedToEnterGameRoom();
    game.frames(120);
    EXPECT_EQ(maps(game), 0u) << "a map loaded again over the lobby";
    EXPECT_TRUE(ui::DialogMgr::_bChangingScene()) << "the machine's scene change ended before the machine";
    mend();
    game.press("BtnOk");
    ASSERT_TRUE(frameUntil(game, inMachine)) << "the machine after the retry";
    EXPECT_EQ(maps(game), 0u);
}

}  // namespace
