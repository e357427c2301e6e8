/*
 * Carries out the player's exits, each in two stages: a question in a message box, then the action
 * in its OK callback. The actions work on whatever controller, scene process or toolbar exists at
 * that moment and skip a missing one. Logging out removes the main service, whereas BackToLogin
 * loads the login scene itself.
 */
#include "flow/scenes/CGameProcess.h"

#include "core/CConfiguration.h"
#include "core/messages/CMessageLibrary.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/platform/System.h"
#include "engine/scene/Component.h"
#include "flow/Hooks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "flow/startup/XMain.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace flow {

namespace {

// Cancel gets an empty action, so refusing changes nothing.
void ask(int message, ui::UIMsgBox::Action ok) {
    ui::UIMsgBox::Show(
        core::CMessageLibrary::GetSystemMsg(message), "", std::move(ok), [] {}, ui::EMsgBoxType::MsgBoxType_OkCancel,
        ui::EPriority::HIGHEST, ui::EExcutedScene::All, true, false);
}

}  // namespace

CGameProcess& CGameProcess::_instance() {
    static CGameProcess process;
    return process;
}

void CGameProcess::onClickLogout() {
    ask(kMessageLogout, [] { _instance().onClickLogout_Sure(); });
}

void CGameProcess::onClickLogout_Sure() {
    hooks().destroyLobbyMap();
    hooks().logoutSocialNetwork();
    // Auto-login is stored off before the service is removed, so the login scene that follows
    // already finds it off.
    core::CGameMgr::_instacne()._sysSettingMgr().eAutoLogin(core::EAutoLogin::NOT);
    ui::UILoading::Show();
    // The loading screen is up before this call.
    if (MyMainController* controller = MyMainController::_myMainController()) controller->Logout("");
}

void CGameProcess::BackToLogin(const std::string& reason) {
    if (reason.empty()) {
        // The packet needs the current connection, so it goes before the scene change that
        // replaces the controller. With a reason given, no packet is sent.
        if (MyMainController* controller = MyMainController::_myMainController()) controller->sendLogOutPacket();
    }
    if (CLoadSceneProcess* scenes = CLoadSceneProcess::_loadSceneProcess())
        scenes->loadSceneWithLoading(std::string(core::CConfiguration::BUNDLE_SCENE_LOGIN),
                                     CLoadSceneProcess::kGameLogin);
}

void CGameProcess::onClickExitGame() {
    if (hooks().isSpinning()) return;
    // Without a toolbar the OK action would have nothing to call, so the question is not asked.
    if (!core::CGameMgr::_instacne().UIMgr().m_gameToolbar) return;
    ask(kMessageExitGame, [] {
        // The toolbar of the machine leaves the game for the lobby.
        auto& toolbar = core::CGameMgr::_instacne().UIMgr().m_gameToolbar;
        // Looked up and tested again, because the toolbar may have gone while the box was open.
        if (toolbar) toolbar->call("onClickExitGame");
    });
}

void CGameProcess::onClickExitAPP() {
    ask(kMessageExitApp, [] { quit(); });
}

void CGameProcess::quit() {
    if (XMain::m_instance()) engine::platform::requestQuit();
}

bool CGameProcess::ConnectMainServer(const std::string&, const std::string&) {
    MyMainController* controller = MyMainController::_myMainController();
    // Login ignores its texts, so empty ones are passed; the result is false without a controller
    // or its registry.
    return controller && controller->Login("", "", "");
}

}  // namespace flow
