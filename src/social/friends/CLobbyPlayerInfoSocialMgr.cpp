#include "social/friends/CLobbyPlayerInfoSocialMgr.h"

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/protocol/FriendMessages.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/startup/XMain.h"
#include "ui/loading/UILoading.h"

namespace Social {

namespace {
constexpr uint8_t kFriends = 12;
}

int CLobbyPlayerInfoSocialMgr::subOf(E_SOCIAL_SEND kind) {
    switch (kind) {
        case E_SOCIAL_SEND::ADD_ME:
            return 2;
        case E_SOCIAL_SEND::ACCEPT_FRIEND:
            return 1;
        case E_SOCIAL_SEND::DEL_INVITED_FIREND:
        case E_SOCIAL_SEND::CANCEL_ADD_FRIEND:
        case E_SOCIAL_SEND::DEL_FRIEND:
            return 3;
    }
    return -1;
}

void CLobbyPlayerInfoSocialMgr::SendFriendInfo(E_SOCIAL_SEND kind, const std::string& id) {
    const int sub = subOf(kind);
    if (!flow::XMain::m_instance() || sub < 0) return;
    base::ByteArray message(base::Bytes{kFriends, static_cast<uint8_t>(sub)});
    message.writeS(id, true);
    if (kind == E_SOCIAL_SEND::ADD_ME) ui::UILoading::ShowSimple(0);
    base::log::info("friends: request {} for {}", sub, id);
    flow::CClientToServer::sendMessage(message, flow::CClientToServer::showServiceBusy);
}

void CLobbyPlayerInfoSocialMgr::QuerySuggestions() {
    flow::CClientToServer::sendMessage(base::Bytes{kFriends, base::protocol::friends::kSuggestions});
}

}  // namespace Social
