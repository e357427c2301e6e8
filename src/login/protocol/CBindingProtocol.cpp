/*
 * Binds a player to another account in two ways. CBindingProtocol sends the login result to the
 * main service, waits for OnAccountBinding and reports through its end callback; CFBBinding sends
 * the stored guest identity with the social-network one and reports to a screen. In both, the main
 * service is joined before the message is sent. CBindingProtocol leaves it again when the reply
 * comes, and only a successful reply changes the saved login settings and the player's account
 * data.
 */
#include "login/protocol/CBindingProtocol.h"

#include "base/Log.h"
#include "base/ServiceHardSocket.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/MainService.h"
#include "flow/protocol/MyMainController.h"
#include "login/protocol/CLoginInfo.h"
#include "login/scene/CLoginMainProcess.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Login {

// Fields are written in the order they are sent, so moving one changes the message. Only an FB
// login adds the network's user id and token at the end; other login types stop after the single
// byte 1.
base::ByteArray CBindingProtocol::bindingMessage(const DravikLoginResult& result) {
    base::ByteArray m;
    m.writeByte(1);
    m.writeByte(3);
    m.writeS(result.uid, true);
    m.writeS(result.pid, true);
    m.writeByte(static_cast<int>(result.login_type));
    m.writeS(result.token, true);
    m.writeByte(1);
    if (result.login_type == LoginType::FB) {
        m.writeBytes(CLoginInfo::getBytesFBID());
        m.writeBytes(CLoginInfo::getBytesFBToken());
    }
    return m;
}

void CBindingProtocol::sendBindInfo(const DravikLoginResult& result) {
    // After the login the client sits on the lobby service and has left the main one.
    if (auto* controller = flow::MyMainController::_myMainController()) controller->sendAddMainService();
    // Kept until the reply, which carries only success or an error, while OnAccountBinding still
    // needs the login type.
    m_dravikBindingResult = result;
    // Comes before bindingMessage, which reads the user id and token held by FBLoginMgr.
    if (result.login_type == LoginType::FB) FBLoginMgr::_instance().Init();
    if (flow::CClientToServer::sendMessage(bindingMessage(result))) {
        ui::UILoading::ShowSimple();
        return;
    }
    core::CSysSettingsMgr::LoadSettings().bBindingAgain(true);
    // The message box holds a weak reference, so it does not keep the binding alive, and closing
    // it after the binding is gone does nothing. It also means the object has to be owned by a
    // shared_ptr: otherwise the lock fails and the end callback is never told.
    const std::weak_ptr<CBindingProtocol> self = weak_from_this();
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kMessageConnectionLost), {}, [self] {
        if (auto binding = self.lock()) binding->end(false);
    });
}

bool CBindingProtocol::OnAccountBinding(const base::ByteArray& reply) {
    ui::UILoading::Cancel();
    if (auto* controller = flow::MyMainController::_myMainController()) controller->sendExitMainService();
    // The third byte is the result, nonzero for success. A reply of two bytes or fewer counts as a
    // failure and is never indexed past its end.
    const bool success = reply.length() > 2 && reply[2] != 0;
    core::CSysSettingsMgr settings = core::CSysSettingsMgr::LoadSettings();
    if (success) {
        settings.ClearInstantPlayAccountData();
        settings.eAutoLogin(core::EAutoLogin::AUTO);
        CLoginMainProcess::setLoginType(m_dravikBindingResult.login_type);
        core::CPlayerMgr::instance().setAccountInfo(m_dravikBindingResult.login_type, FBLoginMgr::m_sUserID());
        core::CPlayerMgr::instance().getHeadDownload();
    } else {
        base::ByteArray reader = reply;
        // The error details start after the three header bytes. The minimum keeps the position
        // inside a short reply: with 2 bytes the reader stands at 2, its end.
        reader.setPosition(std::min(3, reply.length()));
        flow::MainService::ShowErrorMsg(reader, 3);
        settings.bBindingAgain(true);
    }
    end(success);
    return true;
}

void CBindingProtocol::end(bool success) {
    // The callback may be empty, in which case the outcome is simply not reported.
    if (m_uaBindingEndCallback) m_uaBindingEndCallback(success);
}

// The network id and token come first, then the guest's id and token from the preferences. The
// guest values go out as text here, unlike in the device login, which sends them as numbers.
base::ByteArray CFBBinding::guestBindingMessage() {
    const core::CSysSettingsMgr settings = core::CSysSettingsMgr::LoadSettings();
    base::ByteArray m;
    m.writeByte(0);
    m.writeByte(101);
    m.writeBytes(CLoginInfo::getBytesFBID());
    m.writeBytes(CLoginInfo::getBytesFBToken());
    m.writeS(settings._UserID(), true);
    m.writeS(settings._UserToken(), true);
    return m;
}

void CFBBinding::LoginSuccess() {
    if (auto* controller = flow::MyMainController::_myMainController()) controller->sendAddMainService();
    flow::CClientToServer::sendMessage(guestBindingMessage());
}

void CFBBinding::LoginFail(const std::string&) {
    // The screen is optional and held as a plain pointer that this class does not own, so it has
    // to stay alive as long as this object may report to it.
    if (m_uiProcess) m_uiProcess->RevSuccessUIProcess(false);
}

void CFBBinding::RevSuccess(bool success) {
    if (m_uiProcess) m_uiProcess->RevSuccessUIProcess(success);
}

}  // namespace Login
