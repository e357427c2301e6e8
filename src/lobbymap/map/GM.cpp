/*
 * Ties the lobby map screen together: it fits the scene to the display, passes level presses on to
 * the game start and keeps progress, wheel and mounted levels in step. Awake publishes the
 * instance, sets up the camera and registers with the dialogs, and OnDestroy undoes the
 * registration. The parts it works with are looked up when first needed and then kept, so most
 * methods test them for null and quietly do nothing while one is absent. Page changes finish in
 * CB_FinishAutoScrollMap, which records the new page and may ask for the stars of the one before
 * it.
 */
#include "lobbymap/map/GM.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/buildings/BuildingManager.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/sky/SkyManager.h"
#include "lobbymap/wheel/CMapData.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMap.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace LobbyMap {

namespace {

// PressLevelBtn relies on each page holding this many levels when it derives the local index.
constexpr int32_t kLevelsPerMap = 6;

}  // namespace

void GM::describe(engine::Type<GM>& type) {
    type.field("m_LobbyMapCanvas", &GM::m_LobbyMapCanvas)
        .field("GuildVector", &GM::GuildVector)
        .field("m_Sky", &GM::m_Sky)
        .field("m_SectorMapController", &GM::m_SectorMapController)
        .field("m_oSectorMap", &GM::m_oSectorMap)
        .field("m_MapData", &GM::m_MapData)
        .field("m_spriteArrGameRoom", &GM::m_spriteArrGameRoom);
}

GM* GM::_Instance() {
    // Before Awake has run, the object is found by name in the current world, so early callers
    // still get the component. That result is not stored; Awake does that.
    if (m_Instance) return m_Instance.get();
    if (engine::World* world = engine::World::current())
        if (engine::Object* found = world->find("LobbyMap")) return found->getComponent<GM>();
    return nullptr;
}

void GM::Awake() {
    m_Instance = this;
    engine::World& world = object().world();
    if (engine::Object* camera = world.find("LobbyCamera")) {
        m_SceneViewCamera = camera->getComponent<engine::Camera>();
        // Both are needed: the canvas is drawn through this camera, so without one it keeps the
        // render mode it already has.
        if (m_LobbyMapCanvas && m_SceneViewCamera) {
            m_LobbyMapCanvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
            m_LobbyMapCanvas->setWorldCamera(m_SceneViewCamera.get());
        }
    }
    startTask(wakeTask());
    ui::DialogMgr::RegisterScreenCtrl(base::Callback<>::member(this, &GM::Pause),
                                      base::Callback<>::member(this, &GM::Restart),
                                      ui::DialogMgr::delegateIsMapRolling::member(this, &GM::IsMapRolling));
}

void GM::IsMapRolling(bool& rolling) {
    // Answers the dialogs through the reference; with no controller the map counts as not rolling.
    SectorController* controller = SectorController::_Instance();
    rolling = controller && controller->IsRolling();
}

engine::Task GM::wakeTask() {
    if (BuildingManager* buildings = oBuildingsManager()) buildings->InitScale(kBuildingScale, kBuildingScale, 1.0f);
    if (SectorController* controller = _SectorMapController())
        controller->object().transform().setLocalScale(glm::vec3(1.0f));
    // The first fit leaves the logos alone, since the wheel places them with its first page. Later
    // size changes arrive through the callback below and do replace them.
    fitToScreen(false);
    engine::gfx::screen::changed().add(base::Callback<>(lifetime(), [this] { fitToScreen(true); }));
    const glm::vec2 screen(engine::gfx::screen::current().pixelSize());
    // The height test keeps the aspect ratio from dividing by zero while the screen has no size.
    if (screen.y > 0.0f) engine::Camera::compensateOrthographicSizes(object().world(), screen.x / screen.y);
    // This co_await is what makes the function a coroutine; the setup above it does not wait for a
    // frame of its own.
    co_await engine::nextFrame();
}

float GM::tallScreenDrop() {
    const float height = engine::gfx::screen::current().canvasSize().y;
    // Half of the height beyond the reference: a canvas 200 units taller gives 100, while a
    // shorter one gives 0, so nothing is ever moved up.
    return std::max(0.0f, (height - engine::gfx::kReferenceSize.y) * 0.5f);
}

void GM::fitToScreen(bool replaceLogos) {
    BuildingManager* buildings = oBuildingsManager();
    engine::Object* haze = object().findChild("Haze");
    // The original bound and haze height are read once, on the first call, and later calls
    // subtract from them. With a haze at 5, drops of 1 and then 2 give 4 and then 3; reading the
    // moved position again would add the drops up to 2. The objects must therefore exist by the
    // first call.
    if (!m_bFitted) {
        m_bFitted = true;
        if (buildings) m_fBuildingsUpperBound = buildings->UpperBound;
        if (haze) m_fHazeY = haze->transform().localPosition().y;
    }
    const float drop = tallScreenDrop();
    if (SectorController* controller = _SectorMapController())
        controller->object().transform().setLocalPosition({0.0f, kWheelDrop - drop, 0.0f});
    if (engine::Object* ring = object().findChild("Canvas/Ring")) {
        glm::vec3 at = ring->transform().localPosition();
        ring->transform().setLocalPosition({at.x, -drop, at.z});
    }
    // The wheel and the ring are moved in canvas units, the haze and the buildings in world units,
    // so the drop is converted for the latter two.
    const float worldDrop = drop / engine::gfx::kPixelsPerUnit;
    if (haze) {
        glm::vec3 at = haze->transform().localPosition();
        haze->transform().setLocalPosition({at.x, m_fHazeY - worldDrop, at.z});
    }
    if (!buildings) return;
    SectorController* controller = _SectorMapController();
    // Without a controller the first page is assumed.
    const int32_t page = controller ? controller->_iCurrentMapIndex() : 0;
    buildings->SetScreenSizeData(page, m_fBuildingsUpperBound - worldDrop);
    // The wheel puts the logos up when it shows its first page; a later change of size puts them up again.
    if (replaceLogos && !(controller && controller->IsRolling())) buildings->InitCurrentLogo(page);
}

void GM::OnDestroy() {
    ui::DialogMgr::RegisterEvent(nullptr);
    ui::DialogMgr::UnregisterAllEvent();
    // The callbacks have to name the same object and methods as in Awake to match that
    // registration.
    ui::DialogMgr::UnregisterScreenCtrl(base::Callback<>::member(this, &GM::Pause),
                                        base::Callback<>::member(this, &GM::Restart),
                                        ui::DialogMgr::delegateIsMapRolling::member(this, &GM::IsMapRolling));
    // Clears the pointer only if it still refers to this object, so a GM that woke up in the
    // meantime remains the instance.
    if (m_Instance.get() == this) m_Instance = {};
}

void GM::StronglyBeDestroyed() {
    object().setActive(false);
    object().world().destroy(object());
}

SectorController* GM::_SectorMapController() {
    // The search is repeated on each call until it succeeds; a controller already assigned from
    // the scene data is used as it is.
    if (!m_SectorMapController)
        if (engine::Object* found = object().findChild("Canvas/ScrolledMap"))
            m_SectorMapController = found->getComponent<SectorController>();
    return m_SectorMapController.get();
}

SectorMap* GM::oSectorMap() {
    if (!m_oSectorMap)
        if (SectorController* controller = _SectorMapController()) m_oSectorMap = controller->_SectorMap();
    return m_oSectorMap.get();
}

CMapData* GM::_MapData() {
    if (!m_MapData)
        if (SectorController* controller = _SectorMapController()) m_MapData = controller->_MapData();
    return m_MapData.get();
}

Sky* GM::sky() const {
    return m_Sky.get();
}

BuildingManager* GM::oBuildingsManager() {
    // Buildings are searched in the whole world because they are not looked for under this object,
    // unlike the wheel.
    if (!m_oBuildingsManager)
        if (engine::Object* found = object().world().find("Building"))
            m_oBuildingsManager = found->getComponent<BuildingManager>();
    return m_oBuildingsManager.get();
}

MapInfoMgr* GM::mapInfo() {
    if (!m_MapInfoMgr) m_MapInfoMgr = MapInfoMgr::Instance();
    return m_MapInfoMgr.get();
}

void GM::PressLevelBtn(int32_t level) {
    MapInfoMgr* progress = mapInfo();
    SectorController* controller = _SectorMapController();
    if (!progress || !controller) return;
    // Page and local index are stored before the entry check, so a refused press moves them too,
    // and GetCurrentGameUnit without arguments then refers to the pressed level.
    progress->set_iCurrentMap(controller->_iCurrentMapIndex());
    // Level 8 gives (8 - 1) % 6 = 1, the second level of its page.
    progress->set_iCurrentMapLevel((level - 1) % kLevelsPerMap);
    hooks().setDailyMission(false);
    eGameLevelStatus status = eGameLevelStatus::LOCK;
    ELevelType type = ELevelType::GENERAL;
    // Fills in status and type, which the start delegate receives below.
    if (!CheckLimitedFactorsForEnteringLevel(level, status, type)) return;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLICK_LEVEL);
    // Raising the gate makes CheckLimitedFactorsForEnteringLevel refuse further presses until it
    // is lowered again, so a double press starts one game. It must stay after the check, which
    // would otherwise refuse this very press.
    hooks().setMissionDialogGate(true);
    ui::UILoading::ShowSimple(0);
    ui::DialogMgr::ScreenLock();
    if (MountObjectMgr* mounter = MountObjectMgr::Instance()) mounter->Refresh();
    if (m_delegateStartUpGame)
        m_delegateStartUpGame(level, progress->iCurrentMap(), progress->iCurrentMapLevel(), status, type);
    // The current level follows the press only up to the highest level reached, and only after the
    // start delegate has been called.
    if (level <= progress->iMaxLevel()) MapInfoMgr::set_iCurrentLevel(level);
}

bool GM::CheckLimitedFactorsForEnteringLevel(int32_t level, eGameLevelStatus& status, ELevelType& type) {
    SectorController* controller = _SectorMapController();
    // The refusals that come before the status lookup leave status and type untouched, so the
    // caller has to give them starting values, as PressLevelBtn does.
    if (!controller || !controller->CanPressBtn()) return false;
    if (hooks().missionDialogGate()) return false;
    MapInfoMgr* progress = mapInfo();
    if (!progress) return false;
    // The lookup also sets the type through the reference, so both outputs are filled even when
    // the level turns out not to be OPEN.
    status = progress->GetLevelStatus(level, type);
    return status == eGameLevelStatus::OPEN;
}

void GM::AssignCurrentLevelIndex(int32_t level) {
    CMapData* data = _MapData();
    const int32_t stages = data ? data->iUserDefinedMaxStages : CMapData::kDefaultStages;
    if (level > stages) level = stages - 1;
    // The setter is static, so the level is stored even when no progress object is available for
    // the steps that follow.
    MapInfoMgr::set_iCurrentLevel(level);
    MapInfoMgr* progress = mapInfo();
    if (progress) progress->ClearAllLevelsStatus_UnderNotClose(level, progress->iMaxLevel());
    if (GuildVector) GuildVector->setActive(false);
    SectorController* controller = _SectorMapController();
    if (!controller || !progress) return;
    // The current map is -1 while none is chosen, and the wheel then starts at page 0. When it
    // reports the page, CB_FinishAutoScrollMap takes over.
    controller->InitPage(std::max(progress->iCurrentMap(), 0), [this](int32_t map) { CB_FinishAutoScrollMap(map); });
}

void GM::CB_FinishAutoScrollMap(int32_t mapIndex) {
    MapInfoMgr* progress = mapInfo();
    if (!progress) return;
    progress->set_iCurrentMap(mapIndex);
    if (progress->m_bOpenNewMapAnimation && GuildVector) GuildVector->setActive(false);
    const int32_t previous = mapIndex - 1;
    // Arriving at page 3 looks at page 2, and page 0 has no predecessor. The page must lie below
    // the highest map, and its flag must still be down.
    if (previous >= 0 && previous < progress->iMaxMap() && !progress->DoesUpdatedStars(previous)) {
        // The flag goes up before the request is made, so returning to this page does not ask for
        // the same stars again.
        progress->HadBeenUpdatedStars(previous, true);
        if (MapMgr* manager = MapMgr::_Instance()) manager->Requrie_GetMapNumberOfStars(previous);
    }
}

void GM::AppearGuildMark() {
    if (!GuildVector) return;
    GuildVector->setActive(true);
    engine::Transform& t = GuildVector->transform();
    // Position, rotation and scale are reset each time, so the mark appears the same whatever was
    // done to it before.
    t.setAnchoredPosition({0.0f, 0.0f});
    t.setLocalEulerAngles(glm::vec3(0.0f));
    t.setLocalScale(glm::vec3(1.0f));
}

void GM::UpdateLevels(int32_t max) {
    MapInfoMgr* progress = mapInfo();
    if (!progress) return;
    // The new maximum is stored before the animation flag is read and before the levels are
    // refreshed, so both steps work with it.
    progress->UpdateMaxStage(max);
    if (progress->m_bOpenNewMapAnimation) {
        // When a new map is to be shown, the wheel rolls on to it and the refresh below is left
        // out.
        if (SectorController* controller = _SectorMapController()) controller->PlayRollNextMap();
        return;
    }
    if (MountObjectMgr* mounter = MountObjectMgr::Instance()) mounter->Refresh();
}

void GM::ShowAllGameRoomsByServiceNo(const std::vector<GameUnitPtr>& units) {
    MapInfoMgr* progress = mapInfo();
    SectorController* controller = _SectorMapController();
    MountObjectMgr* mounter = MountObjectMgr::Instance();
    if (!progress || !controller || !mounter) return;
    for (const GameUnitPtr& unit : units) {
        int32_t local = 0;
        // Only units on the page now in view are shown; the rest are skipped. The pointers are
        // used without a test, so the list must not hold null units.
        if (progress->GetCurrentMapIndex(unit->_iLevelIndex(), local) == controller->_iCurrentMapIndex())
            mounter->Show(unit->_iLevelIndex());
    }
}

GameUnitPtr GM::GetCurrentGameUnit() {
    MapInfoMgr* progress = mapInfo();
    // Either index at -1 means that no level has been chosen yet.
    if (!progress || progress->iCurrentMap() == -1 || progress->iCurrentMapLevel() == -1) return nullptr;
    return progress->GetGameUnit(progress->iCurrentMap(), progress->iCurrentMapLevel());
}

GameUnitPtr GM::GetCurrentGameUnit(int32_t level) {
    MapInfoMgr* progress = mapInfo();
    // Level numbers start at 1, and levels beyond the highest one reached give no unit.
    if (!progress || level <= 0 || level > progress->iMaxLevel()) return nullptr;
    int32_t local = 0;
    const int32_t map = progress->GetCurrentMapIndex(level, local);
    if (map < 0) return nullptr;
    return progress->GetGameUnit(map, local);
}

GameUnitPtr GM::GetCurrentGameUnitByGameNo(int32_t gameNo) {
    // Goes by game number alone, so neither the progress object nor a chosen level is needed.
    return GameUnitManager::_Instance().GetGameUnitData(gameNo);
}

int32_t GM::GetStartStageIndexByMapIndex(int32_t mapIndex) {
    MapInfoMgr* progress = mapInfo();
    return progress ? progress->GetFirstStageIndexInOneMap(mapIndex) : -1;
}

void GM::RefreshLevelStars(int32_t level, int32_t stars) {
    if (MountObjectMgr* mounter = MountObjectMgr::Instance()) {
        // The level's own ticket is reset with the new count before the stars are redrawn.
        mounter->ResetTicketStatus(level, stars);
        mounter->UpdateStars();
    }
}

// Called by the dialogs, together with Restart, through the registration in Awake. The object
// itself stays active.
void GM::Pause() {
    if (SectorController* controller = _SectorMapController()) controller->Pause();
    if (m_Sky) m_Sky->Pause();
    m_bPuase = true;
}

void GM::Restart() {
    if (SectorController* controller = _SectorMapController()) controller->Restart();
    if (m_Sky) m_Sky->Resume();
    m_bPuase = false;
}

// Unlike Restart, this also switches the object back on, so it suits a map that was deactivated,
// and it calls the controller's Resume instead of its Restart.
void GM::Resume() {
    if (SectorController* controller = _SectorMapController()) controller->Resume();
    if (m_Sky) m_Sky->Resume();
    object().setActive(true);
    m_bPuase = false;
}

void GM::SetPlayMode(bool play) {
    // The wheel stores the opposite meaning, so play mode on means editor mode off.
    if (SectorMap* wheel = oSectorMap()) wheel->set_bEditorMode(!play);
}

std::shared_ptr<engine::gfx::Sprite> GM::GetGameLogoSpriteByRoomIndex(int32_t gameNo) const {
    // Game numbers count from 1 and the array from 0, so game 5 uses element 4. A number outside
    // the accepted range gives null, which callers have to expect.
    const int32_t index = gameNo - 1;
    if (index < 1 || index >= static_cast<int32_t>(m_spriteArrGameRoom.size())) return nullptr;
    return m_spriteArrGameRoom[static_cast<size_t>(index)].shared();
}

engine::Object& GM::CreateEmptyObjectInCanvas(const std::string& name, engine::Object& parent, int order) {
    engine::Object& made = parent.world().createObject(name, &parent);
    // The object is made a rectangle first, since the anchored position set next belongs to a
    // rectangle layout.
    made.transform().setRect(true);
    made.transform().setAnchoredPosition({0.0f, 0.0f});
    made.transform().setLocalScale(glm::vec3(1.0f));
    // The order becomes an unsigned index, so it must not be negative.
    made.setSiblingIndex(static_cast<size_t>(order));
    return made;
}

}  // namespace LobbyMap
