// The world map and the lobby root: main message 11, the player's stage and the service list reach them; the map
// reaches the scene changes, the lobby root and the per-login reset.
#include "app/MapWiring.h"

#include "assets/Hooks.h"

#include "core/Hooks.h"
#include "core/registry/LoginResets.h"
#include "flow/Hooks.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/root/Lobby.h"
#include "lobby/root/LobbyMapController.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/protocol/RevLobbyMapData.h"
#include "ui/Hooks.h"

namespace app {

namespace {

using LobbyMap::MapInfoMgr;

// Null while no map controller exists. The handlers call this each time they fire and test the
// result; a pointer kept from connecting time could be missing or out of date.
Lobby::LobbyMapController* bridge() {
    return Lobby::LobbyMapController::_Instance();
}

// Handlers that need the lobby root or the map controller drop the call silently when it does not
// exist, so a message that arrives outside the lobby does no harm.
void connectFlowToMap() {
    flow::Hooks& h = flow::hooks();
    h.onRevLobbyMapData.connect(
        [](const base::ByteArray& message) { return LobbyMap::RevLobbyMapData::onRevLobbyMapData(message.bytes()); });
    h.mapBridgeExists.connect([] { return bridge() != nullptr; });
    h.setCurrentMaxGameStage.add([](uint16_t stage, uint32_t stars) {
        // The stars arrive unsigned and are stored signed: values up to 2147483647 pass unchanged,
        // while 4294967295 would become -1.
        if (Lobby::LobbyMapController* map = bridge()) map->SetCurrentMaxGameStage(stage, static_cast<int32_t>(stars));
    });
    h.lobbyRootExists.connect([] { return Lobby::Lobby::m_lobby() != nullptr; });
    h.setShowGameUnit.add([](bool show, int service) {
        if (Lobby::Lobby* root = Lobby::Lobby::m_lobby()) root->setShowGameUnit(show, service);
    });
    h.setGamePassLevel.add([](int level) { LobbyMap::CGameMissionInfo::_instance().set_iGamePassLevel(level); });
    h.destroyLobby.add([] { Lobby::Lobby::DoDestory(); });
    h.destroyLobbyMap.add([] {
        if (LobbyMap::GM* root = LobbyMap::GM::_Instance()) root->StronglyBeDestroyed();
    });
    // The number set here is the one that the assets hook below and `currentGameNo` of the core
    // hooks read back, so the three agree on the game.
    h.currentGameNumber.add([](int game) { MapInfoMgr::set_iCurrentGameNo(game); });
    // A machine's language loader and game videos ask the game being entered.
    assets::hooks().currentGameNumber.connect([] { return MapInfoMgr::iCurrentGameNo(); });
}

void connectMapToLobby() {
    LobbyMap::Hooks& h = LobbyMap::hooks();
    h.enterGame.connect([] { return Lobby::Lobby::_bEnterGame(); });
    h.dailyMission.connect([] { return Lobby::Lobby::_bDailyMission(); });
    h.setDailyMission.add([](bool on) { Lobby::Lobby::set_bDailyMission(on); });
    // Null when there is no bridge, so whoever asks must test the result.
    h.bridgeMapInfo.connect([]() -> MapInfoMgr* { return bridge() ? bridge()->_MapInfoMgr() : nullptr; });
    h.enterGameStandAlone.add([](int32_t game) {
        if (Lobby::Lobby* root = Lobby::Lobby::m_lobby()) root->onClickEnterGameStandAlone(game);
    });
    h.showOnlyInLobbyScene.add([](bool show) {
        if (Lobby::Lobby* root = Lobby::Lobby::m_lobby()) root->showOnlyInLobbyScene(show);
    });
    h.loadScene.add([](std::string scene, int32_t game) {
        // Without a load-scene process the request is dropped; it is not kept for later.
        if (flow::CLoadSceneProcess* scenes = flow::CLoadSceneProcess::_loadSceneProcess())
            scenes->loadSceneWithLoading(scene, game);
    });
    // The flow hook is called when this one fires, so it does not matter whether its own handlers
    // are added before or after this line.
    h.exitToLobby.add([] { flow::hooks().exitToLobby(); });
}

void connectMapToCore() {
    // From here the local variable `core` hides the namespace in plain use, but a name before `::`
    // is looked up among namespaces and types only, so `core::LoginResets` below still means the
    // namespace. The same holds for `ui`.
    core::Hooks& core = core::hooks();
    core.currentGameNo.connect([] { return MapInfoMgr::iCurrentGameNo(); });
    core.currentLevel.connect([] { return MapInfoMgr::iCurrentLevel(); });
    core.currentNumStar.connect([] { return MapInfoMgr::iCurrentNumStar(); });
    ui::Hooks& ui = ui::hooks();
    ui.mapMaxLevel.connect([] {
        // The level needs an instance, which may be missing, and 0 then stands for no map; the
        // three values above come from static getters and need no such test.
        MapInfoMgr* map = MapInfoMgr::Instance();
        return map ? map->iMaxLevel() : 0;
    });
    ui.lobbyCamera.connect([]() -> engine::Component* {
        Lobby::Lobby* root = Lobby::Lobby::m_lobby();
        return root ? root->camera() : nullptr;
    });
    core::LoginResets& resets = core::LoginResets::instance();
    resets.set(core::LoginReset::CGameMissionInfo, [] { LobbyMap::CGameMissionInfo::doDestroy(); });
    resets.set(core::LoginReset::MapMgr, [] {
        LobbyMap::MapMgr::doDestroy();
        // The game units live for the run, but the unit last played belongs to this login: a new player's first
        // level must not load the game the previous account left.
        LobbyMap::GameUnitManager::_Instance().set_CurrentGameUnit(nullptr);
    });
}

}  // namespace

// Only registers handlers: neither the map nor the lobby root has to exist yet, and the three
// steps do not depend on each other's order.
void connectLobbyMap() {
    connectFlowToMap();
    connectMapToLobby();
    connectMapToCore();
}

}  // namespace app
