/*
 * Creates and keeps the map-info object and passes lobby calls on to the map manager found on its
 * own object. Both are looked up on first use, and nearly every call does nothing when its target
 * is absent, so the lobby also runs without a map. It reports the login info to the status board,
 * which the lobby's second gate waits for.
 */
#include "lobby/root/LobbyMapController.h"

#include "core/board/CBlackBoardMode.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/mission/CLobbyMissionCanvas.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "lobbymap/protocol/RevLobbyMapData.h"
#include "ui/Hooks.h"

namespace Lobby {

void LobbyMapController::describe(engine::Type<LobbyMapController>& type) {
    type.field("m_templateMapInfoMgr", &LobbyMapController::m_templateMapInfoMgr);
}

void LobbyMapController::Awake() {
    m_Instance = this;
}

void LobbyMapController::OnDestroy() {
    DoDestroy();
    if (m_Instance.get() == this) m_Instance = {};
}

LobbyMap::MapInfoMgr* LobbyMapController::_MapInfoMgr() {
    // The component is cached, so Init runs when it is first found and not on later calls. Without
    // a template there is nothing to create and the result is null, which callers have to check.
    if (m_MapInfoMgr) return m_MapInfoMgr.get();
    if (!m_goMapInfoMgr && m_templateMapInfoMgr) {
        m_goMapInfoMgr = &object().world().instantiate(*m_templateMapInfoMgr);
        m_goMapInfoMgr->setActive(true);
    }
    if (!m_goMapInfoMgr) return nullptr;
    m_MapInfoMgr = m_goMapInfoMgr->getComponent<LobbyMap::MapInfoMgr>();
    if (m_MapInfoMgr) m_MapInfoMgr->Init();
    return m_MapInfoMgr.get();
}

LobbyMap::MapMgr* LobbyMapController::_MapMgr() {
    if (!m_MapMgr) m_MapMgr = object().getComponent<LobbyMap::MapMgr>();
    return m_MapMgr.get();
}

void LobbyMapController::Init() {
    // Lobby::Awake calls this, so the instance is set here too, whichever of the two components
    // wakes first.
    m_Instance = this;
    // Old map state is cleared before the manager creates the map from it.
    if (LobbyMap::MapInfoMgr* map = _MapInfoMgr()) map->ClearAllState();
    DontDestroyMapInfoMgr();
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->Create();
}

void LobbyMapController::DontDestroyMapInfoMgr() {
    _MapInfoMgr();
    if (m_goMapInfoMgr) object().world().keepAcrossLoads(*m_goMapInfoMgr);
}

void LobbyMapController::MapResume() {
    // The map stays paused while a game is being entered, and test mode has no map to resume.
    if (ui::hooks().testMode() || Lobby::_bEnterGame()) return;
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->MapResume();
}

void LobbyMapController::SetCurrentMaxGameStage(int32_t maxLevel, int32_t mapStars) {
    if (!ui::hooks().testMode())
        if (LobbyMap::MapMgr* manager = _MapMgr()) manager->SetCurrentMaxGameStage(maxLevel, mapStars);
    // Written even in test mode or without a manager: the lobby's second gate waits for this
    // status and would otherwise stay shut.
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::LOBBY_LOGIN_INFO, core::ERecordStatus::COMPLETED);
}

void LobbyMapController::Requrie_GetMapNumberOfStars(int32_t mapIndex) {
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->Requrie_GetMapNumberOfStars(mapIndex);
}

void LobbyMapController::DriectlyEnterGameRequirement(int32_t level) {
    // The daily mission mark is set before the request, so it is already readable while the
    // manager handles it.
    Lobby::set_bDailyMission(true);
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->DriectlyEnterGameRequirement(level);
}

void LobbyMapController::onEnterGame(int32_t level, int32_t mapIndex, int32_t localLevel,
                                     LobbyMap::eGameLevelStatus status, LobbyMap::ELevelType type) {
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->onEnterGame(level, mapIndex, localLevel, status, type);
}

void LobbyMapController::AllowedToEnterGameRoom() {
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->AllowedToEnterGameRoom();
}

void LobbyMapController::StartupGameRoomByServiceID(bool bShow, int32_t gameService) {
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->setShowGameUnit(bShow, gameService);
}

void LobbyMapController::SetLobbyMapWorking() {
    if (!_MapInfoMgr()) return;
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->m_LobbyMapWork = true;
}

void LobbyMapController::showOnlyInLobbyScene(bool bShow) {
    if (LobbyMap::MapMgr* manager = _MapMgr()) manager->showOnlyInLobbyScene(bShow);
}

void LobbyMapController::DoDestroy() {
    // The object is kept across scene loads, so it would not go with the scene. Emptying both
    // references makes a second call, from OnDestroy after the lobby's own, skip the destroyed
    // object.
    if (m_goMapInfoMgr) object().world().destroyImmediate(*m_goMapInfoMgr);
    m_goMapInfoMgr = {};
    m_MapInfoMgr = {};
    LobbyMap::RevLobbyMapData::Clear();
    LobbyMap::LobbyMapMessageCenter::doDestroy();
    CLobbyMissionMgr::doDestroy();
}

}  // namespace Lobby
