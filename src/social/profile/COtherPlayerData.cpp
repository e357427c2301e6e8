/*
 * Keeps one lazily created store of other players' records and decides how a click on a player
 * leads to a page. Show notes the clicked id, then opens the page from a fresh cache entry or
 * sends a request. AddPlayerInfo files records under their own id, and _strPlayerInfo reads back
 * the one for the noted id. Close callbacks wait in the same store until closePageAck runs them,
 * so DoDestroy drops cache, clicked id and waiting callbacks together.
 */
#include "social/profile/COtherPlayerData.h"

#include "base/ByteArray.h"
#include "base/Log.h"
#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "social/profile/UIOtherPlayerInfoPage.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Social {

namespace {
std::unique_ptr<COtherPlayerData> s_instance;
constexpr int kMessageNoLongerFriend = 1116;
}  // namespace

COtherPlayerData& COtherPlayerData::instance() {
    if (!s_instance) s_instance = std::make_unique<COtherPlayerData>();
    return *s_instance;
}

void COtherPlayerData::DoDestroy() {
    s_instance.reset();
}

void COtherPlayerData::AddDelegateFriendPictureData(base::Callback<> callback) {
    // An equal callback is taken out first, so registering the same one twice runs it once, at its
    // latest place in the order.
    std::erase(m_eventClose, callback);
    m_eventClose.push_back(std::move(callback));
}

void COtherPlayerData::Show(const std::string& id, base::Callback<> onClose) {
    if (id.empty()) {
        base::log::warn("openOtherPlayerInfo sID null");
        return;
    }
    const bool own = id == core::CPlayerMgr::instance()._sID();
    // Leaves before the clicked id is noted or onClose is queued, so the call changes nothing.
    if (own && core::hooks().inSlotGame()) return;
    COtherPlayerData& m = instance();
    m.m_dataMgr.m_sClickPlayerID = id;
    if (m.m_dataMgr.isUsefulData(id))
        ui::DialogViewSetUp::openOtherPlayerInfo(nullptr);
    else
        sendAskPlayerInfo(id);
    if (onClose) m.AddDelegateFriendPictureData(std::move(onClose));
}

void COtherPlayerData::sendAskPlayerInfo(const std::string& id) {
    if (id == core::CPlayerMgr::instance()._sID()) {
        Lobby::CLobbyGameToolbar::openSlefInfoDialog(ui::EPriority::NONE, true);
        return;
    }
    ui::UILoading::ShowSimple(0);
    base::ByteArray message(base::Bytes{12, 15});
    message.writeS(id, false);
    flow::CClientToServer::sendMessage(message, flow::CClientToServer::showServiceBusy);
}

void COtherPlayerData::AddPlayerInfo(const std::shared_ptr<Public::CFriendInfo>& record) {
    if (record) instance().m_dataMgr.addItem(record->_sID(), record);
}

std::shared_ptr<Public::CFriendInfo> COtherPlayerData::_strPlayerInfo() {
    return instance().m_dataMgr.getClickPlayerData();
}

std::shared_ptr<Public::CFriendInfo> COtherPlayerData::cachedRecord(const std::string& id) {
    // Reads without creating the store; before first use, or after DoDestroy, the answer is null.
    return s_instance ? s_instance->m_dataMgr.get(id) : nullptr;
}

bool COtherPlayerData::isUseful(const std::string& id) {
    return instance().m_dataMgr.isUsefulData(id);
}

const std::string& COtherPlayerData::clickedId() {
    return instance().m_dataMgr.m_sClickPlayerID;
}

void COtherPlayerData::CheckRemoveID(const std::string& id, bool active) {
    COtherPlayerData& m = instance();
    if (id != m.m_dataMgr.m_sClickPlayerID) return;
    if (active)
        ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kMessageNoLongerFriend), "", nullptr, nullptr,
                           ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, ui::EExcutedScene::All, true);
    // With the entry gone, the next Show for this id has to ask the server again.
    m.m_dataMgr.removeItem(id);
    UIOtherPlayerInfoPage::closeUIPage();
}

void COtherPlayerData::Refresh() {
    UIOtherPlayerInfoPage::RefreshUI();
}

void COtherPlayerData::closePageAck() {
    if (!s_instance || s_instance->m_eventClose.empty()) return;
    // The list is moved out before the calls, so a callback that registers another one or destroys
    // the store does not disturb this loop.
    const std::vector<base::Callback<>> callbacks = std::move(s_instance->m_eventClose);
    s_instance->m_eventClose.clear();
    for (const auto& callback : callbacks) callback();
}

}  // namespace Social
