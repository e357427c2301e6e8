/*
 * Loads the lobby's map object, binds its root and carries a level press from the map to the scene
 * of its game. The map, its root, the loading flag and the rolling listeners are static, so the
 * static entry points share them whichever manager component is alive. A read through `_map` or
 * `_GM` can start a load, whose reply lands in `onMapArrived` and then `InitGM`, so callers must
 * cope with null until then. `onEnterGame` stores the pressed level's unit, which
 * `AllowedToEnterGameRoom` later reads to choose the scene.
 */
#include "lobbymap/map/MapMgr.h"

#include <fmt/format.h>

#include "assets/jobs/CDataProcessingChainFactory.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "core/board/CBlackBoardMode.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/friends/FriendLevelData.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "lobbymap/protocol/RevLobbyMapData.h"
#include "lobbymap/wheel/SectorController.h"
#include "ui/Hooks.h"
#include "ui/blur/GaussBlurMgr.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace LobbyMap {

namespace {

constexpr int32_t kServiceBlock = 1000;  // a scene is named after the service number modulo this

MapInfoMgr* progress() {
    return MapInfoMgr::Instance();
}

}  // namespace

void MapMgr::describe(engine::Type<MapMgr>&) {}

void MapMgr::Awake() {
    m_MapMgr = this;
}

// Clears the shared reference only if it still names this component, so a manager that has woken
// since keeps its registration.
void MapMgr::OnDestroy() {
    if (m_MapMgr.get() == this) m_MapMgr = {};
}

engine::Object* MapMgr::_map() {
    if (!m_map) load();
    return m_map.get();
}

// Tries the bound root first, then binds a map that is present but unbound, and asks for a load
// only when there is no map at all.
GM* MapMgr::_GM() {
    if (m_GM) return m_GM.get();
    if (m_map) {
        InitGM();
        return m_GM.get();
    }
    engine::Object* map = _map();
    if (!map) return nullptr;
    GM* root = map->getComponent<GM>();
    if (root) root->SetPlayMode(true);
    return root;
}

void MapMgr::Create() {
    load();
}

void MapMgr::load() {
    // One load at a time: a read of the map while it loads waits for the same arrival.
    if (m_bLoading) return;
    // The map belongs to the lobby. Asked for while a machine is entered or played (a second answer to the entry,
    // the toolbar's mode switch), it would land in the machine, and its arrival would run the lobby's own arrival
    // there: the change finished early, machine mode opened behind an overlay that no dialog of the machine takes
    // down. The lobby loads it again when the player comes back.
    if (ui::DialogMgr::_eMoveToScene() == ui::EExcutedScene::GAME) return;
    // Set before the request goes out, so that a reply delivered during the call clears it; set
    // afterwards, it would stay true and block later loads.
    m_bLoading = true;
    auto chain = assets::CDataProcessingChainFactory::_Instance().getAssetBundleDataInventoryResources(
        kBundle, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        [](const assets::CAssetBundleData::Data& reply) { onMapArrived(reply.m_result.instance.get()); },
        assets::ELoadType::Simple, false);
    assets::CExcutionStatusManager::_Instance().addData(chain, assets::CExcutionStatusManager::ESceneType::OTHER);
    hooks().renewMissionCanvas();
}

// The flag falls before the null test, so a failed load leaves the next read free to try again.
// `m_map` must be stored before `InitGM`, which takes the map from there.
void MapMgr::onMapArrived(engine::Object* map) {
    m_bLoading = false;
    if (!map) return;
    m_map = map;
    InitGM();
    core::CBlackBoardMode::setObjectStatus(core::ERecordObject::LOBBY_MAP_BUNDLE, core::ERecordStatus::COMPLETED);
}

void MapMgr::InitGM() {
    if (!m_map) return;
    GM* root = m_map->getComponent<GM>();
    if (!root) return;
    m_GM = root;
    root->SetPlayMode(true);
    // Looks the manager up at press time instead of capturing one, so a press while none is
    // registered is dropped.
    root->SetOnClickGame([](int32_t level, int32_t map, int32_t local, eGameLevelStatus status, ELevelType type) {
        if (MapMgr* manager = _Instance()) manager->onEnterGame(level, map, local, status, type);
    });
    // The root is told a level only when both the current level and the player's maximum are above
    // 0, and then it gets the come-back level, not the current one.
    if (MapInfoMgr::iCurrentLevel() > 0 && progress() && progress()->iMaxLevel() > 0)
        root->AssignCurrentLevelIndex(MapInfoMgr::iComeBackLevel());
    ui::DialogMgr::RegisterEvent([] {
        SectorController* controller = SectorController::_Instance();
        return !controller || controller->CanPressBtn();
    });
    if (MountObjectMgr* mounter = MountObjectMgr::Instance())
        if (progress()) mounter->set_rtfGiftBuffer(progress()->rtfGiftBuffer());
}

void MapMgr::SetCurrentMaxGameStage(int32_t maxLevelIndex, int32_t mapStarsNumber) {
    if (ui::hooks().testMode()) return;
    if (MapInfoMgr* map = progress()) map->SetMaxLevelIndex(maxLevelIndex, mapStarsNumber);
    if (m_GM) m_GM->AssignCurrentLevelIndex(maxLevelIndex);
}

void MapMgr::Requrie_GetMapNumberOfStars(int32_t mapIndex) {
    if (mapIndex < 0 || !progress()) return;
    LobbyMapMessageCenter::_Instance().SendToServer(LobbyMapMessageCenter::STARS,
                                                    progress()->GetFirstStageIndexInOneMap(mapIndex), -1);
}

// Undoes what a press leaves set but does not touch the map's visibility; a caller that hid the
// map must show it again.
void MapMgr::releaseEntry() {
    RevLobbyMapData::m_bShowMissionDlg = false;
    hooks().setMissionDialogGate(false);
    ui::UILoading::Cancel();
    ui::DialogMgr::ScreenUnLock();
}

void MapMgr::onEnterGame(int32_t level, int32_t /*mapIndex*/, int32_t /*localLevelIndex*/, eGameLevelStatus status,
                         ELevelType type) {
    MapInfoMgr::set_bStandAlonePlay(false);
    m_eLevelType = type;
    m_eCurrentLevelStatus = status;
    MapInfoMgr::set_iCurrentLevel(level);
    // Recorded before the unit is checked, so the come-back level follows the press even if the
    // entry is then dropped.
    MapInfoMgr::set_iComeBackLevel(level);
    GameUnitPtr unit = m_GM ? m_GM->GetCurrentGameUnit() : nullptr;
    GameUnitManager::_Instance().set_CurrentGameUnit(unit);
    // Without a unit (its service was never announced) or a game, nothing will answer: the press lets go of the map.
    if (!unit || unit->GameData()._iGameNo() < 0) {
        releaseEntry();
        return;
    }
    // Raised whatever the level's status, but only an open level goes on to its missions: from the
    // local table when it holds them, from the server otherwise.
    RevLobbyMapData::m_bShowMissionDlg = true;
    if (status != eGameLevelStatus::OPEN) return;
    MapInfoMgr::set_iCurrentLevel(level);
    MapInfoMgr* map = progress();
    if (map && map->DoesHaveMissionData(level))
        map->OpenMissionDialogFromTable(level);
    else
        LobbyMapMessageCenter::_Instance().SendToServer(LobbyMapMessageCenter::MISSION, level, -1);
}

void MapMgr::AllowedToEnterGameRoom() {
    hooks().setDailyMission(false);
    showOnlyInLobbyScene(false);
    GameUnitPtr unit = GameUnitManager::_Instance()._CurrentGameUnit();
    if (!unit) {
        // No unit to enter: the map comes back instead of staying hidden.
        releaseEntry();
        showOnlyInLobbyScene(true);
        return;
    }
    // Service 2045 gives 2045 % 1000 = 45 and the scene "GameService045"; services that differ by
    // a multiple of 1000 share a scene name.
    const std::string scene = fmt::format("GameService{:03d}", unit->_iServiceID() % kServiceBlock);
    // Let go before the scene changes, so a later read does not hand out the lobby's old map but
    // goes through `load` again.
    m_map = {};
    m_GM = {};
    CGameMissionInfo& context = CGameMissionInfo::_instance();
    context.enterLevelInfo(MapInfoMgr::iCurrentGameNo(), MapInfoMgr::iCurrentLevel(), MapInfoMgr::iCurrentEnterStar());
    context.missionmCompleted(MapInfoMgr::iCurrentLevel(), MapInfoMgr::iCurrentNumStar());
    context.SetGameMode(CGameMissionInfo::EGameMode::Mission);
    hooks().loadScene(scene, unit->GameData()._iGameNo());
}

void MapMgr::DriectlyEnterGameRequirement(int32_t level) {
    LobbyMapMessageCenter::_Instance().SendToServer(LobbyMapMessageCenter::MISSION, level, -1);
}

void MapMgr::DirectlyEnterGame(int32_t gameNo, bool bMission) {
    if (!bMission) {
        hooks().enterGameStandAlone(gameNo);
        return;
    }
    if (GM* root = m_GM.get())
        GameUnitManager::_Instance().set_CurrentGameUnit(root->GetCurrentGameUnitByGameNo(gameNo));
    LobbyMapMessageCenter::_Instance().SendLobbyMapMessage(eCommandType::ENTER_GAME);
}

void MapMgr::UpdateLevels(int32_t level, std::function<void()> onClose, bool bSpecial) {
    m_iCurrentNewMaxLevels = level;
    m_onClose = std::move(onClose);
    m_NewLevel = ui::DialogMgr::OpenTemplateDialogView(
        kNewLevelDialog, nullptr, nullptr,
        [this] {
            // The dialog may call back after this component is gone, so the pointer is compared
            // with the registered manager before a member is used.
            if (m_MapMgr.get() == this) PlayMapLevelAnimation();
        },
        nullptr, true, ui::EDialogType::ANIMATION, ui::EPriority::NORMAL, false, ui::EExcutedScene::LOBBYMAP, true,
        false, ui::UILoading::ELoadType::Simple);
    if (m_NewLevel && bSpecial) m_NewLevel->set_bSpecialDlg(true);
}

// When no button animation starts, both steps run here at once, the update before the close, so
// the new maximum still reaches the map and the dialog does not stay open.
void MapMgr::PlayMapLevelAnimation() {
    MountObjectMgr* mounter = MountObjectMgr::Instance();
    const bool playing =
        mounter &&
        mounter->OpenLevelBtn(m_iCurrentNewMaxLevels, [this] { UpdateNewMaxLevel(); }, [this] { CloseAnimation(); });
    if (playing) return;
    UpdateNewMaxLevel();
    CloseAnimation();
}

void MapMgr::UpdateNewMaxLevel() {
    if (GM* root = m_GM.get()) root->UpdateLevels(m_iCurrentNewMaxLevels);
}

void MapMgr::CloseAnimation() {
    if (m_NewLevel) ui::DialogMgr::CloseDialog(m_NewLevel, true);
    m_NewLevel.reset();
    MapInfoMgr* map = progress();
    if (!map || !map->m_bOpenNewMapAnimation) OnLobbyAniComplete();
    // Moved to a local first, so a callback that calls `UpdateLevels` can store a new one without
    // destroying the function that is running.
    if (auto close = std::move(m_onClose)) close();
}

void MapMgr::OnLobbyAniComplete() {
    m_LobbyAniCompleteEvent.raise();
    hooks().checkVipUnlock();
}

// Showing a service gives its units `LOCK`, not `OPEN`. The progress takes the new states before
// the map is told to show the units.
void MapMgr::setShowGameUnit(bool bShow, int32_t serviceId) {
    const std::vector<GameUnitPtr> units =
        GameUnitManager::_Instance().AddService(serviceId, bShow ? ELevelState::LOCK : ELevelState::CLOSE);
    if (units.empty()) return;
    if (MapInfoMgr* map = progress()) map->SetGameStagesStatusWidthTheSameServiceID(units);
    if (m_GM) m_GM->ShowAllGameRoomsByServiceNo(units);
}

void MapMgr::showOnlyInLobbyScene(bool bShow) {
    // Without this test, a call made before a map was ever recorded could start a load through
    // `_map`, even just to hide it.
    if (core::CBlackBoardMode::getObjectStatus(core::ERecordObject::LOBBY_MAP_BUNDLE) == core::ERecordStatus::NONE)
        return;
    engine::Object* map = _map();
    if (!map) return;
    map->setActive(bShow);
    MountObjectMgr* mounter = MountObjectMgr::Instance();
    SectorController* controller = SectorController::_Instance();
    if (bShow) {
        if (mounter && controller) mounter->ArrangeObjectsInMap(controller->_iCurrentMapIndex());
        MapResume();
    } else if (mounter) {
        mounter->HideDescorationsInCurrentMap();
    }
}

void MapMgr::MapResume() {
    GM* root = m_GM.get();
    if (!root) return;
    if (GaussBlurMgr* blur = GaussBlurMgr::_Instance()) {
        // Tied to the root's lifetime because the callback holds a raw pointer and the blur
        // decides when it runs.
        blur->ResumeBlur(base::Callback<>(root->lifetime(), [root] { root->Resume(); }));
        return;
    }
    root->Resume();
}

void MapMgr::MapHidden() {
    if (ui::hooks().testMode() || !m_GM) return;
    if (GaussBlurMgr* blur = GaussBlurMgr::_Instance()) {
        m_GM->Pause();
        blur->ImmedatelyPause();
        return;
    }
    m_GM->PauseAlsoShown();
}

void MapMgr::Register(NoticeRollingStatus listener) {
    // An empty function is refused, since calling one in `Notice` would throw.
    if (listener) m_Delegate.push_back(std::move(listener));
}

void MapMgr::Notice(eMapRollingStatus status) {
    if (!m_GM || m_Delegate.empty()) return;
    // A copy, so a listener may register or clear during the round; a newcomer first hears the
    // next notice, and a cleared one still hears this.
    const auto listeners = m_Delegate;
    for (const auto& listener : listeners) listener(status);
}

void MapMgr::DoDestory() {
    if (m_map) engine::World::current()->destroy(*m_map);
    m_map = {};
}

void MapMgr::doDestroy() {
    m_Delegate.clear();
    m_MapMgr = {};
    m_map = {};
    m_GM = {};
    // Left true, it would make the next login's `load` return at once.
    m_bLoading = false;
    // The game unit of the last entry belongs to this login: a new player must not enter the previous one's game.
    GameUnitManager::_Instance().set_CurrentGameUnit(nullptr);
    // Nor may one account's friends show on the next one's map.
    FriendLevelData::doDestroy();
}

}  // namespace LobbyMap
