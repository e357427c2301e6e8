/*
 * Loads the level dialogs' canvas and routes calls to it. CLobbyMissionMgr requests the bundle
 * when its Instance is first made, receives the canvas in onCanvas and forwards through
 * MissionCanvas, which is null until then, so earlier calls do nothing. On the canvas,
 * InitMissionContent has to come before the close calls, because it records the level and the
 * current dialog they work with. ShowMissionDialog then registers the enter dialog with the dialog
 * manager.
 */
#include "lobby/mission/CLobbyMissionCanvas.h"

#include "assets/jobs/CDataProcessingChainFactory.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "lobby/mission/Mission_Enter.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Lobby {

namespace {

// The one place that owns the manager; an empty slot means that there is none at present.
std::unique_ptr<CLobbyMissionMgr>& slot() {
    static std::unique_ptr<CLobbyMissionMgr> manager;
    return manager;
}

// The canvas is drawn through the lobby's camera. Without a canvas component or a camera it keeps
// the render mode it has.
void giveLobbyCamera(engine::Object& canvasObject) {
    auto* canvas = canvasObject.getComponent<engine::Canvas>();
    engine::Component* camera = ui::hooks().lobbyCamera();
    if (!canvas || !camera) return;
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->setWorldCamera(camera);
}

}  // namespace

void CLobbyMissionCanvas::describe(engine::Type<CLobbyMissionCanvas>& type) {
    type.field("m_scriptLevel", &CLobbyMissionCanvas::m_scriptLevel)
        .required("m_scriptEnterDlg", &CLobbyMissionCanvas::m_scriptEnterDlg)
        .field("m_scriptUnlock", &CLobbyMissionCanvas::m_scriptUnlock)
        .method("OnClickClose", &CLobbyMissionCanvas::OnClickClose)
        .method("CloseBG", &CLobbyMissionCanvas::CloseBG);
}

void CLobbyMissionCanvas::Awake() {
    s_instance = this;
}

void CLobbyMissionCanvas::OnDestroy() {
    // A newer canvas may have registered itself in Awake before this one is destroyed; its entry
    // must survive.
    if (s_instance.get() == this) s_instance = {};
}

void CLobbyMissionCanvas::InitMissionContent(LobbyMap::ELevelType /*type*/) {
    // The level is remembered here, and CloseEnterGameDlg compares against this copy, while
    // IsAppearingEnterGameRoom asks for the live current level.
    m_iLevel = LobbyMap::MapInfoMgr::iCurrentLevel();
    if (!m_scriptEnterDlg) return;
    m_scriptEnterDlg->Init();
    m_CurrentDlg = m_scriptEnterDlg->record();
}

void CLobbyMissionCanvas::ShowMissionDialog() {
    if (m_scriptEnterDlg) ui::DialogMgr::Register(m_scriptEnterDlg->record());
}

void CLobbyMissionCanvas::Close(const ui::DialogPtr& dialog) {
    if (!dialog) return;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
    ui::DialogMgr::CloseDialog(dialog, true);
}

void CLobbyMissionCanvas::Close(bool sound) {
    if (sound) ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
    if (m_CurrentDlg) ui::DialogMgr::CloseDialog(m_CurrentDlg, true);
}

// A request for another level than the one last initialised is ignored, so a late call cannot
// close the dialog of a different level. The close is silent.
void CLobbyMissionCanvas::CloseEnterGameDlg(int32_t level) {
    if (level != m_iLevel || !m_scriptEnterDlg) return;
    m_CurrentDlg = m_scriptEnterDlg->record();
    Close(false);
}

bool CLobbyMissionCanvas::IsAppearingEnterGameRoom(int32_t level) {
    return level == LobbyMap::MapInfoMgr::iCurrentLevel() && m_scriptEnterDlg &&
           ui::DialogMgr::IsAppearing(m_scriptEnterDlg->record());
}

void CLobbyMissionCanvas::CloseDlgs() {
    if (m_scriptEnterDlg) m_scriptEnterDlg->object().setActive(false);
    object().setActive(false);
}

CLobbyMissionMgr& CLobbyMissionMgr::Instance() {
    if (!slot()) {
        // The slot is filled before load runs, so a call to Instance from within the loading finds
        // this manager instead of making a second one.
        slot() = std::make_unique<CLobbyMissionMgr>();
        slot()->load();
    }
    return *slot();
}

bool CLobbyMissionMgr::exists() {
    return slot() != nullptr;
}

void CLobbyMissionMgr::Renew() {
    // Dropping the manager also ends its m_alive, which turns a reply still under way into a stale
    // one. Instance then finds the slot empty and starts a new load.
    slot().reset();
    Instance();
}

void CLobbyMissionMgr::doDestroy() {
    slot().reset();
}

void CLobbyMissionMgr::load() {
    // The reply can come after the manager is gone. The weak pointer shows this without touching
    // the captured this, which is used only once the check has passed.
    std::weak_ptr<bool> alive = m_alive;
    auto chain = assets::CDataProcessingChainFactory::_Instance().getAssetBundleDataInventoryResources(
        kBundle, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        [this, alive](const assets::CAssetBundleData::Data& reply) {
            engine::Object* canvas = reply.m_result.instance.get();
            if (alive.expired()) {
                // A newer manager loads its own canvas: this one goes.
                if (canvas) engine::World::current()->destroy(*canvas);
                return;
            }
            onCanvas(canvas);
        },
        assets::ELoadType::Simple, false);
    assets::CExcutionStatusManager::_Instance().addData(chain, assets::CExcutionStatusManager::ESceneType::OTHER);
}

void CLobbyMissionMgr::onCanvas(engine::Object* canvas) {
    if (!canvas) return;
    goLobbyMissionCanvas = canvas;
    m_MissionCanvas = canvas->getComponent<CLobbyMissionCanvas>();
    giveLobbyCamera(*canvas);
    // The canvas becomes a root object, whatever parent it arrived under.
    canvas->setParent(nullptr, false);
}

CLobbyMissionCanvas* CLobbyMissionMgr::MissionCanvas() {
    // The component is looked up again when the object is there but its reference is empty, and
    // the camera is then handed over anew.
    if (goLobbyMissionCanvas && !m_MissionCanvas) {
        m_MissionCanvas = goLobbyMissionCanvas->getComponent<CLobbyMissionCanvas>();
        giveLobbyCamera(*goLobbyMissionCanvas);
    }
    return m_MissionCanvas.get();
}

void CLobbyMissionMgr::SetMissionContent(LobbyMap::ELevelType type) {
    if (CLobbyMissionCanvas* canvas = MissionCanvas()) canvas->InitMissionContent(type);
}

void CLobbyMissionMgr::ShowMissionPage(bool /*show*/) {
    if (CLobbyMissionCanvas* canvas = MissionCanvas()) canvas->ShowMissionDialog();
}

// Switches the whole canvas object, not a single dialog, and needs no canvas component for it.
void CLobbyMissionMgr::ShowUnlockMissionPage(bool show) {
    if (goLobbyMissionCanvas) goLobbyMissionCanvas->setActive(show);
}

void CLobbyMissionMgr::Close(const ui::DialogPtr& dialog) {
    if (CLobbyMissionCanvas* canvas = MissionCanvas()) canvas->Close(dialog);
}

void CLobbyMissionMgr::CloseEnterGameDlg(int32_t level) {
    if (CLobbyMissionCanvas* canvas = MissionCanvas()) canvas->CloseEnterGameDlg(level);
}

bool CLobbyMissionMgr::IsAppearingEnterGameRoom(int32_t level) {
    CLobbyMissionCanvas* canvas = MissionCanvas();
    // Before the canvas has loaded the answer is false.
    return canvas && canvas->IsAppearingEnterGameRoom(level);
}

}  // namespace Lobby
