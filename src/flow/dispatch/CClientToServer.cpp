/*
 * Sends client requests through one gated path, with small helpers for fixed requests and for
 * clearing the loading overlay. A message passes the announced-service gate first and then the
 * links to the start-up component and the controller, which does the actual sending. Inside a slot
 * game, one entry point bypasses that path and uses the game's own link.
 */
#include "flow/dispatch/CClientToServer.h"

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/util/CArrays.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace flow {

namespace {
constexpr int kServiceBusyMessage = 1149;
constexpr uint8_t kPlayerData = 10;
constexpr uint8_t kHeadModify = 16;
constexpr uint8_t kSendAgain = 255;
}  // namespace

bool CClientToServer::sendMessage(const base::ByteArray& message, DeleageNoServiceCallback callback) {
    if (message.empty()) return false;
    const int mainNumber = message[0];
    // The gate comes before the link checks, so only a refusal here runs the callback; a false
    // from the checks below leaves a caller's overlay up.
    if (!GameServiceStatusList::IsProtocolServiceReady(mainNumber)) {
        if (callback) callback();
        // A refusal the caller expects (its busy message, or a request dropped on purpose): a warning, not a fault.
        base::log::warn("**服務忙碌中:{} pack:{}", mainNumber, core::CArrays::ToString(message.bytes()));
        return false;
    }
    const ProtocolLinks& links = ProtocolLinks::instance();
    // An unset link counts as a missing component, and is tested before it is called.
    if (!links.startupExists || !links.startupExists()) return false;
    if (!links.controllerExists || !links.controllerExists() || !links.sendOnController) return false;
    return links.sendOnController(message);
}

bool CClientToServer::sendMainServiceOrGameService(const base::ByteArray& aryData) {
    if (ui::DialogMgr::_eCurrentScene() == ui::EExcutedScene::GAME) {
        const ProtocolLinks& links = ProtocolLinks::instance();
        if (links.sendOnGameService) links.sendOnGameService(aryData);
        return true;
    }
    sendMessage(aryData);
    return true;
}

void CClientToServer::showServiceBusy() {
    ui::UILoading::Cancel();
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kServiceBusyMessage));
}

void CClientToServer::closeUILoading() {
    ui::UILoading::Cancel();
}

void CClientToServer::sendHeadModify(uint8_t byteType) {
    // Main number 10 maps to no gated service, so this needs no callback.
    sendMessage(base::Bytes{kPlayerData, kHeadModify, byteType});
}

void CClientToServer::sendToServer255() {
    sendMessage(base::Bytes{kPlayerData, kSendAgain});
}

}  // namespace flow
