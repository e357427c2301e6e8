/*
 * Brings the lobby up through two gates on the status board and takes it down again. Awake
 * registers both gate checks and starts the bundle loads. The first gate passes once, keeps this
 * object across scene loads and asks for the player data. The second waits for the map set and the
 * login info, cancels the loading screen and picks where the player goes: a directly requested
 * machine, machine mode, the guide or the sign-in. In test mode a list of games stands in for the
 * map, and this class writes the map's statuses itself.
 */
#include "lobby/root/Lobby.h"

#include <utility>

#include "assets/download/CDownloadFileManager.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CItemSetting.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "flow/Hooks.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/Hooks.h"
#include "lobby/machine/MachineModeMgr.h"
#include "lobby/root/LobbyMapController.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/GM.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/loading/UILoading.h"

namespace Lobby {

namespace {

constexpr uint8_t kPlayerData = 10;
constexpr uint8_t kTestEnter = 17;
constexpr uint8_t kTestEnterSub = 99;
constexpr int kToolbarChild = 1;

using core::BoardKey;
using core::CBlackBoardMode;
using core::ERecordObject;
using core::ERecordStatus;

// Removing a delegate is done with a newly built callback, so adding and removing both go through
// here to get the same object and method.
base::Callback<BoardKey> gate(Lobby* root, void (Lobby::*check)(BoardKey)) {
    return base::Callback<BoardKey>::member(root, check);
}

}  // namespace

void Lobby::describe(engine::Type<Lobby>& type) {
    type.field("m_lobbyCanvas", &Lobby::m_lobbyCanvas)
        .field("m_LobbyMapController", &Lobby::m_LobbyMapController)
        .field("m_transEffect", &Lobby::m_transEffect);
}

void Lobby::Awake() {
    // The shared reference is set before anything else, because the static accessors and the map
    // bridge's MapResume read the lobby through it.
    s_lobby = this;
    m_iDirectGame = flow::hooks().directGameNumber();
    if (auto cameras = object().getComponentsInChildren<engine::Camera>(true); !cameras.empty())
        m_lobyCamera = cameras.front();
    m_eRecordBundleObjectArr = {ERecordObject::LOBBY_TOOLBAR, ERecordObject::LOBBY_MAP_BUNDLE};
    m_eRecordMapSetAndRevLoginInfo = {ERecordObject::LOBBY_MAP_SET, ERecordObject::LOBBY_LOGIN_INFO};
    // Both checks are registered before the loads start, so that no completed status can be
    // written before they listen.
    CBlackBoardMode::addDelegate(gate(this, &Lobby::DelegateBundleCompleted));
    CBlackBoardMode::addDelegate(gate(this, &Lobby::DelegateMapSetAndRevLoginInfoCompleted));
    load(kToolbarBundle, &Lobby::onToolbar);
    // Exactly one source fills the map gate: the test list, whose arrival writes the map statuses
    // here, or the map controller, whose Init creates the map.
    if (ui::hooks().testMode()) {
        load(kTestListBundle, &Lobby::onTestList);
    } else if (m_LobbyMapController) {
        m_LobbyMapController->Init();
    }
    ReadFile::CItemSetting::_Instance().sendDataToService("banner");
}

// Queues a bundle job and passes its reply to the given member. The reply is bound to this
// component's lifetime, since the job can outlast the lobby.
void Lobby::load(const char* bundle, void (Lobby::*arrival)(const assets::CAssetBundleData::Data&)) {
    auto job = assets::CAssetBundleData::create(
        bundle, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        assets::CAssetBundleData::replyResult(
            lifetime(), [this, arrival](const assets::CAssetBundleData::Data& reply) { (this->*arrival)(reply); }),
        false, true);
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::OTHER);
}

void Lobby::onToolbar(const assets::CAssetBundleData::Data& reply) {
    // Without a toolbar to place (its bundle is not offered) the gate still passes: the lobby runs without one.
    if (engine::Object* toolbar = reply.m_result.instance.get(); toolbar && m_lobbyCanvas) {
        toolbar->setParent(&m_lobbyCanvas->object(), false);
        // The toolbar is already a child when the children are counted, so the count is at least 1
        // and the subtraction cannot wrap. As the sole child it gets min(1, 0) = 0; with three
        // children it gets min(1, 2) = 1.
        toolbar->setSiblingIndex(std::min<size_t>(kToolbarChild, m_lobbyCanvas->object().children().size() - 1));
        engine::Transform& t = toolbar->transform();
        t.setLocalScale(glm::vec3(1.0f));
        t.setLocalPosition(glm::vec3(0.0f));
        // Zero offsets put the toolbar's edges on its anchors. They are set last, after the
        // position has been reset.
        t.setOffsetMin({0.0f, 0.0f});
        t.setOffsetMax({0.0f, 0.0f});
    }
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_TOOLBAR, ERecordStatus::COMPLETED);
}

void Lobby::onTestList(const assets::CAssetBundleData::Data& reply) {
    if (engine::Object* list = reply.m_result.instance.get(); list && m_lobbyCanvas) {
        list->setParent(&m_lobbyCanvas->object(), false);
        list->setSiblingIndex(0);
        list->transform().setLocalPosition(glm::vec3(0.0f));
        list->transform().setLocalScale(glm::vec3(1.0f));
        m_testGameEnterence = list;
    }
    ui::DialogMgr::FinishChangingScene();
    // No map is created in test mode, so both map statuses are completed here; without them
    // neither gate would pass. This also happens when the list could not be placed.
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_BUNDLE, ERecordStatus::COMPLETED);
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_SET, ERecordStatus::COMPLETED);
}

void Lobby::DelegateBundleCompleted(BoardKey) {
    // The key that changed does not matter: the check reads both statuses each time, so the
    // toolbar and the map may finish in either order.
    if (!CBlackBoardMode::getObjectStatusCOMPLETED(m_eRecordBundleObjectArr)) return;
    CBlackBoardMode::removeDelegate(gate(this, &Lobby::DelegateBundleCompleted));
    initBundleOkAndRequestLoginInfo();
}

void Lobby::initBundleOkAndRequestLoginInfo() {
    if (m_bBundleReady) return;
    // Set before the work below, so the player data is requested once even if this is reached
    // again.
    m_bBundleReady = true;
    object().world().keepAcrossLoads(object());
    if (m_LobbyMapController) {
        m_LobbyMapController->DontDestroyMapInfoMgr();
        m_LobbyMapController->MapResume();
    }
    // The login info status is completed later by LobbyMapController::SetCurrentMaxGameStage, and
    // that lets the second gate pass.
    flow::CClientToServer::sendMessage(base::Bytes{kPlayerData, 0});
}

void Lobby::DelegateMapSetAndRevLoginInfoCompleted(BoardKey) {
    if (!CBlackBoardMode::getObjectStatusCOMPLETED(m_eRecordMapSetAndRevLoginInfo)) return;
    hooks().refreshToolbar();
    // This check stays registered, so the map set status is put back to NONE: otherwise any later
    // status change would run the whole start again. The login info stays COMPLETED, so on a
    // return to the lobby only the map set has to be completed anew.
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_SET, ERecordStatus::NONE);
    ui::UILoading::Cancel();
    if (!ui::hooks().testMode() && m_LobbyMapController) m_LobbyMapController->SetLobbyMapWorking();
    if (CBlackBoardMode::getObjectStatus(ERecordObject::WAIT_GAME_END_GOBACK_LOBBY) == ERecordStatus::WAITING)
        CBlackBoardMode::setObjectStatus(ERecordObject::WAIT_GAME_END_GOBACK_LOBBY, ERecordStatus::NONE);
    ui::DialogMgr::FinishChangingScene();
    // A machine asked for straight after the login is entered as machine mode enters one, over this lobby, so
    // that its toolbar is there and leaving it comes back here.
    if (const int32_t game = std::exchange(m_iDirectGame, 0); game > 2) {
        MachineModeMgr::_instance().EnterGameMachine(game, false);
        return;
    }
    // Coming back from a game that was entered in machine mode reopens that mode, gem or normal,
    // instead of running the guide and sign-in steps.
    const LobbyMap::CGameMissionInfo& context = LobbyMap::CGameMissionInfo::_instance();
    if (context._isMahcineMode() || context._isGemMahcineMode()) {
        hooks().openMachineMode(context._isGemMahcineMode());
        return;
    }
    if (hooks().checkGuideTeaching()) return;
    assets::CDownloadFileManager& downloads = assets::CDownloadFileManager::getInstance();
    if (downloads.IsPreDownload()) {
        signIn();
        return;
    }
    // The sign-in waits until the download run reports its end. Each step is bound to the lobby's
    // lifetime, so nothing is called on a destroyed lobby.
    downloads.AskPreDownload(base::Callback<>(lifetime(), [this] {
        assets::CDownloadFileManager::getInstance().RunAllPreDownloadFile(
            base::Callback<>(lifetime(), [this] { signIn(); }));
    }));
}

void Lobby::signIn() {
    hooks().checkSignIn();
}

void Lobby::onGuiderEndLoad(engine::Object* guider) {
    if (!guider) return;
    m_goGuider = guider;
    guider->transform().setPosition(glm::vec3(0.0f));
    if (auto* canvas = guider->getComponent<engine::Canvas>()) canvas->setWorldCamera(m_lobyCamera.get());
    // The guider now survives scene changes, so OnDestroy has to destroy it explicitly.
    object().world().keepAcrossLoads(*guider);
}

void Lobby::showOnlyInLobbyScene(bool bShow) {
    if (!ui::hooks().testMode()) {
        if (m_LobbyMapController) m_LobbyMapController->showOnlyInLobbyScene(bShow);
        return;
    }
    if (m_testGameEnterence) m_testGameEnterence->setActive(bShow);
    // Showing the list completes both map statuses, which lets the second gate pass again on a
    // return from a game; hiding it withdraws them.
    const ERecordStatus status = bShow ? ERecordStatus::COMPLETED : ERecordStatus::NONE;
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_BUNDLE, status);
    CBlackBoardMode::setObjectStatus(ERecordObject::LOBBY_MAP_SET, status);
}

void Lobby::onClickEnterGameStandAlone(int32_t gameNo) {
    LobbyMap::MapInfoMgr::set_bStandAlonePlay(true);
    showOnlyInLobbyScene(false);
    LobbyMap::MapInfoMgr::set_iCurrentGameNo(gameNo);
    LobbyMap::MapInfoMgr::SetWorkProgress(0, 0);
    if (ui::hooks().testMode()) {
        // Walks the stages from 1 until the table has no more rows and takes the first one that
        // belongs to this game. If none does, the current level is left as it was.
        for (int32_t stage = 1; const ReadFile::CMapStageData* row = core::CGameDataMgr::getStageData(stage); ++stage) {
            if (row->_iGameNo() != gameNo) continue;
            core::CPlayerMgr::getGameInfo().m_iCurrentLevel = row->_iStage();
            break;
        }
        // The game number travels as two bytes, high byte first: 300 is sent as 1 and 44. The
        // range that fits is 0 to 65535.
        flow::CClientToServer::sendMessage(base::Bytes{kTestEnter, kTestEnterSub, static_cast<uint8_t>(gameNo >> 8),
                                                       static_cast<uint8_t>(gameNo & 0xff)});
    }
    LobbyMap::CGameMissionInfo& context = LobbyMap::CGameMissionInfo::_instance();
    context.SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::TestMode);
    // The slot core looks its bet limits up by the mission context's game: it is the game entered.
    context.set_iCurrentGameNo(gameNo);
    if (flow::CLoadSceneProcess* scenes = flow::CLoadSceneProcess::_loadSceneProcess())
        scenes->loadSceneWithLoading(core::CGameDataMgr::getGameNoToStringGameServiceNo(gameNo), gameNo);
}

void Lobby::setShowGameUnit(bool bShow, int32_t gameService) {
    if (ui::hooks().testMode()) {
        hooks().setGameServiceStatus(bShow, gameService);
        return;
    }
    if (m_LobbyMapController) m_LobbyMapController->StartupGameRoomByServiceID(bShow, gameService);
}

engine::Component* Lobby::camera() const {
    return m_lobyCamera.get();
}

void Lobby::DoDestory() {
    if (LobbyMap::GM* root = LobbyMap::GM::_Instance()) root->StronglyBeDestroyed();
    if (s_lobby) s_lobby->object().world().destroy(s_lobby->object());
    // Cleared at once, so m_lobby() returns null from here on and the next lobby scene creates a
    // new root.
    s_lobby = {};
}

void Lobby::OnDestroy() {
    CBlackBoardMode::removeDelegate(gate(this, &Lobby::DelegateBundleCompleted));
    CBlackBoardMode::removeDelegate(gate(this, &Lobby::DelegateMapSetAndRevLoginInfoCompleted));
    // The reference is cleared only if it still points here, so a lobby that has since taken the
    // place keeps it.
    if (s_lobby.get() == this) s_lobby = {};
    if (m_goGuider) object().world().destroyImmediate(*m_goGuider);
    m_goGuider = {};
    if (m_LobbyMapController) m_LobbyMapController->DoDestroy();
    ui::DialogMgr::Clear();
    ui::MsgQueueMgr::doDestroy();
}

void CLobbyScene::describe(engine::Type<CLobbyScene>& type) {
    type.field("m_prbLobby", &CLobbyScene::m_prbLobby);
}

void CLobbyScene::Awake() {
    if (Lobby* root = Lobby::m_lobby()) {
        root->showOnlyInLobbyScene(true);
        return;
    }
    if (m_prbLobby) object().world().instantiate(*m_prbLobby);
}

}  // namespace Lobby
