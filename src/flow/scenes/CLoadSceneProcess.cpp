#include "flow/scenes/CLoadSceneProcess.h"

#include <algorithm>
#include <cctype>

#include "assets/download/CDownloadFileManager.h"
#include "assets/download/CVerification.h"
#include "assets/jobs/CDataProcessingChainFactory.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "core/CConfiguration.h"
#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "flow/Hooks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CGameProcess.h"
#include "flow/startup/XMain.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace flow {

void CLoadSceneProcess::describe(engine::Type<CLoadSceneProcess>&) {}

namespace {

const std::string& noScene() {
    static const std::string none;
    return none;
}

}  // namespace

CLoadSceneProcess* CLoadSceneProcess::_loadSceneProcess() {
    if (CLoadSceneProcess* process = s_process.get()) return process;
    XMain* startUp = XMain::m_instance();
    if (!startUp) return nullptr;
    return &startUp->object().addComponent<CLoadSceneProcess>();
}

const std::string& CLoadSceneProcess::_sCurrentSence() {
    CLoadSceneProcess* process = s_process.get();
    return process ? process->m_sCurrentSence : noScene();
}

void CLoadSceneProcess::Awake() {
    if (!s_process) s_process = this;
}

void CLoadSceneProcess::OnDestroy() {
    if (s_process.get() == this) s_process = nullptr;
}

ui::EExcutedScene CLoadSceneProcess::dialogSceneOf(int gameNumber) {
    if (gameNumber > 2) return ui::EExcutedScene::GAME;
    return static_cast<ui::EExcutedScene>(std::max(gameNumber, 0));
}

void CLoadSceneProcess::loadSceneWithLoading(const std::string& sSceneName, int _iGameNumbering) {
    using assets::CExcutionStatusManager;
    if (sSceneName.find(core::CConfiguration::BUNDLE_SCENE_LOGIN) != std::string::npos) {
        // Every job goes with the scenes it belonged to. A request for the scene already there (a lost connection's
        // way back, while the login screen shows) changes nothing: its jobs, the account window's load among them,
        // would be stopped unheard and the player left with nothing to press.
        if (m_sCurrentSence != sSceneName)
            CExcutionStatusManager::_Instance().suspendAll(CExcutionStatusManager::ESceneType::ALL);
        _iGameNumbering = kGameLogin;
    } else if (sSceneName.find(core::CConfiguration::BUNDLE_SCENE_LOBBY) != std::string::npos) {
        _iGameNumbering = kGameLobby;
    }
    startTask(changeScene(sSceneName, _iGameNumbering));
}

bool CLoadSceneProcess::sceneListed(const std::string& sceneName) {
    std::string bundle = sceneName;
    std::ranges::transform(bundle, bundle.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return assets::CVerification::GetInstance().GetEntry(bundle) != nullptr;
}

engine::Task CLoadSceneProcess::changeScene(std::string sceneName, int gameNumber) {
    if (m_sCurrentSence == sceneName) {
        base::log::warn("CurrentSence == {}", sceneName);
        co_return;
    }
    m_sCurrentSence = sceneName;
    if (!sceneListed(sceneName)) {
        // The list in hand may be a copy damaged on its way: a fresh one decides.
        auto& downloads = assets::CDownloadFileManager::getInstance();
        downloads.doubtVersionList();
        if (downloads.refetchingVersionList())
            co_await engine::until([&downloads] { return !downloads.refetchingVersionList(); });
        if (m_sCurrentSence != sceneName) co_return;  // another scene was asked for meanwhile
    }
    if (!sceneListed(sceneName)) {
        // A scene the host does not offer would leave the player behind the overlay for good: say so, and go back
        // to where the player can start again (the login scene; without one, out of the game).
        base::log::warn("scene {} is not offered by the asset host", sceneName);
        ui::UILoading::Cancel();
        const bool login = gameNumber == kGameLogin;
        ui::UIMsgBox::Show(
            core::CMessageLibrary::GetSystemMsg(kMessageSceneMissing), "",
            [login] {
                if (login) {
                    CGameProcess::quit();
                } else {
                    CGameProcess::_instance().BackToLogin("");
                }
            },
            nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::HIGHEST, ui::EExcutedScene::All, true, false);
        co_return;
    }
    if (gameNumber == kGameLogin) {
        co_await engine::seconds(kWaitForSecodes);
        MyMainController::replaceCurrent();
        hooks().destroyLobby();
    }
    ui::DialogMgr::StartChangingScene(dialogSceneOf(gameNumber));
    ui::UILoading::Show();
    hooks().currentGameNumber(gameNumber);
    if (gameNumber > 2) {
        co_await engine::nextFrame();
        while (!ui::DialogMgr::DoesCloseAllDialogs()) co_await engine::nextFrame();
    }
    using assets::CExcutionStatusManager;
    CExcutionStatusManager::_Instance().addData(
        assets::CDataProcessingChainFactory::_Instance().getSceneData(sceneName, gameNumber),
        CExcutionStatusManager::ESceneType::OTHER);
}

}  // namespace flow
