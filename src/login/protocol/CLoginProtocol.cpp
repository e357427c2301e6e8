/*
 * Runs the login exchange with the server, either with an SDK login result or with the device's
 * guest identity. A device without an identity first asks for one; onGetInstancePlayerID stores
 * the id it gets and sends the device login at once. Both ways end in onLoginSuccess, which keeps
 * the lobby number and tells the outcome callback. That callback is set by the send methods and
 * kept across the extra step, and the handlers return true for every message, including those they
 * ignore.
 */
#include "login/protocol/CLoginProtocol.h"

#include "base/Log.h"
#include "base/ServiceHardSocket.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/MainService.h"
#include "flow/protocol/MyMainController.h"
#include "login/protocol/CLoginInfo.h"
#include "login/social/FBLoginMgr.h"
#include "ui/loading/UILoading.h"

namespace Login {
namespace {

using base::ServiceHardSocket;

}  // namespace

// The fields up to the single byte 1 follow the same order as the binding message, but the second
// byte is 2, the version comes next, and an FB login adds only its user id, without the token
// again.
base::ByteArray CLoginProtocol::dravikLoginMessage(const DravikLoginResult& result) {
    base::ByteArray m;
    m.writeByte(1);
    m.writeByte(2);
    m.writeS(result.uid, true);
    m.writeS(result.pid, true);
    m.writeByte(static_cast<int>(result.login_type));
    m.writeS(result.token, true);
    m.writeByte(1);
    m.writeBytes(CLoginInfo::getBytesVersion());
    if (result.login_type == LoginType::FB) m.writeBytes(CLoginInfo::getBytesFBID());
    return m;
}

base::ByteArray CLoginProtocol::deviceLoginMessage() {
    // The pieces are joined without separators, so their order is the layout: two header bytes,
    // the 8-byte id, the 8-byte token, the platform byte, then the version with its length.
    return base::ByteArray(ServiceHardSocket::mergeArray(
        {base::Bytes{1, 0}, CLoginInfo::getBytesPlayNowID(), CLoginInfo::getBytesPlayNowToken(),
         CLoginInfo::getBytePlatform(), CLoginInfo::getBytesVersion()}));
}

void CLoginProtocol::sendLoginByDravik(const DravikLoginResult& result, Outcome callback) {
    m_OnGetLoginResult = std::move(callback);
    flow::CClientToServer::sendMessage(dravikLoginMessage(result));
}

void CLoginProtocol::sendLoginByDeviceID(Outcome callback, const std::string&) {
    m_OnGetLoginResult = std::move(callback);
    // This check also copies an identity found in the device file into the preferences, where
    // deviceLoginMessage reads it, so it has to come first.
    if (!CLoginInfo::isFirstLogin()) {
        flow::CClientToServer::sendMessage(deviceLoginMessage());
        return;
    }
    // The bare header 0, 0 asks for a new guest id. The callback stays stored and is told only
    // after the login that follows.
    flow::CClientToServer::sendMessage(base::Bytes{0, 0});
}

void CLoginProtocol::tell(bool ok) {
    // Calls a copy, so a callback that starts another login and thereby replaces
    // m_OnGetLoginResult does not destroy the function that is still running.
    const Outcome callback = m_OnGetLoginResult;
    if (callback) callback(ok);
}

void CLoginProtocol::failed(base::ByteArray& reader) {
    // The message box may outlive this object, so it holds a weak reference, and closing the box
    // later does nothing once the protocol is gone.
    const std::weak_ptr<CLoginProtocol> self = weak_from_this();
    auto ok = [self] {
        if (auto protocol = self.lock()) protocol->tell(false);
    };
    // A reply too short to name its message shows nothing: the failure is told at once, so the login can start again.
    if (flow::MainService::ShowErrorMsg(reader, 3, ok).empty()) ok();
}

bool CLoginProtocol::onGetInstancePlayerID(const base::ByteArray& message) {
    if (message.length() < 3 || message[0] != 0 || message[1] != 0) return true;
    // The handler reads from a copy, as the message is const and reading moves the position.
    // Position 3 is the first byte after the two header bytes and the result.
    base::ByteArray reader = message;
    reader.setPosition(3);
    switch (message[2]) {
        case 0:
            ui::UILoading::Cancel();
            failed(reader);
            return true;
        case 1: {
            if (reader.available() < 8) return true;
            const int64_t id = reader.readLong();
            core::CSysSettingsMgr settings = core::CSysSettingsMgr::LoadSettings();
            settings._UserID(std::to_string(id));
            // A new guest starts with the token "0". The id and token are stored before
            // deviceLoginMessage is called, because it takes both from the preferences: an id of
            // 57 is saved as "57" and sent as the number 57.
            settings._UserToken("0");
            settings.writeDeviceInfoToFile(CLoginInfo::deviceFileText(std::to_string(id), "0"));
            flow::CClientToServer::sendMessage(deviceLoginMessage());
            return true;
        }
        default:
            base::log::warn("收到未定義的封包格式");
            return true;
    }
}

bool CLoginProtocol::onLoginSuccess(const base::ByteArray& message) {
    // Accepts the replies 1, 1 and 1, 2; anything else, or fewer than three bytes, is ignored
    // without telling the callback.
    if (message.length() < 3 || message[0] != 1 || (message[1] != 1 && message[1] != 2)) return true;
    base::ByteArray reader = message;
    reader.setPosition(3);
    switch (message[2]) {
        case 1:
            // The two bytes after the result are the lobby service number, and a reply without
            // them gives 0. It is stored before tell, so the callback can already use it.
            m_lobbyNumber = reader.available() >= 2 ? static_cast<int>(reader.readUInt(2)) : 0;
            base::log::info("login: lobby service {}", m_lobbyNumber);
            tell(true);
            return true;
        case 0:
            // A refused login leaves the main service and takes down the loading screen before the
            // error is shown; the callback hears false through failed.
            if (auto* controller = flow::MyMainController::_myMainController()) controller->sendExitMainService();
            ui::UILoading::Cancel();
            failed(reader);
            return true;
        default:
            return true;
    }
}

}  // namespace Login
