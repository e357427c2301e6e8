/*
 * Offers either the add or the remove button for the viewed player, and neither for the own
 * record. Both stay hidden until initData receives a record; refresh then picks one from the
 * friend state and can be run again when that state changes.
 */
#include "social/profile/COtherPlayerButtonMgr.h"

#include "core/messages/CMessageLibrary.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "social/friends/CFriendsMgr.h"
#include "social/friends/CLobbyPlayerInfoSocialMgr.h"
#include "social/profile/COtherPlayerData.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Social {

void COtherPlayerButtonMgr::describe(engine::Type<COtherPlayerButtonMgr>& type) {
    type.required("m_btnAddFriend", &COtherPlayerButtonMgr::m_btnAddFriend)
        .required("m_btnRemove", &COtherPlayerButtonMgr::m_btnRemove);
}

void COtherPlayerButtonMgr::Awake() {
    m_btnAddFriend->onClick().addListener(base::Callback<>::member(this, &COtherPlayerButtonMgr::onAdd));
    m_btnRemove->onClick().addListener(base::Callback<>::member(this, &COtherPlayerButtonMgr::onRemove));
    m_btnAddFriend->object().setActive(false);
    m_btnRemove->object().setActive(false);
}

// A null record clears the id and hides both buttons. For another player both are switched on for
// a moment, and refresh then leaves one.
void COtherPlayerButtonMgr::initData(const std::shared_ptr<Public::CFriendInfo>& record) {
    m_friendInfo = record;
    m_PlayerId = record ? record->_sID() : std::string();
    const bool own = record && record->_eType() == E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF;
    m_btnAddFriend->object().setActive(record && !own);
    m_btnRemove->object().setActive(record && !own);
    refresh();
}

void COtherPlayerButtonMgr::refresh() {
    std::shared_ptr<CFriendInfo> record = CFriendsMgr::GetFriendInfoByID(m_PlayerId);
    // The friend manager's record is preferred; the one given to initData serves for a player it
    // does not hold.
    if (!record) record = m_friendInfo;
    if (!record || record->_eType() == E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF) return;
    const bool friends = record->_bAlreadyFrined();
    m_btnRemove->object().setActive(friends);
    m_btnAddFriend->object().setActive(!friends);
    // A player who is not a friend still sees the add button when adding is not possible, but
    // greyed out.
    if (!friends) m_btnAddFriend->setInteractable(record->_bCanAddFriend());
}

void COtherPlayerButtonMgr::onAdd() {
    CFriendsMgr::SendAddFriend(COtherPlayerData::_strPlayerInfo());
}

void COtherPlayerButtonMgr::onRemove() {
    // The id and button are copied because the answer comes later: the handler then needs nothing
    // from this component, which may be gone, and deletes the player who was asked about even if
    // another has been loaded since.
    const std::string id = m_PlayerId;
    engine::Ref<engine::Button> remove = m_btnRemove;
    ui::UIMsgBox::Show(
        core::CMessageLibrary::GetSystemMsg(kMessageAskRemove), "",
        [id, remove] {
            // Sent only on OK; the button is then disabled, if it still exists, so that a second
            // click cannot repeat the request.
            CLobbyPlayerInfoSocialMgr::SendFriendInfo(E_SOCIAL_SEND::DEL_FRIEND, id);
            if (remove) remove->setInteractable(false);
        },
        nullptr, ui::EMsgBoxType::MsgBoxType_OkCancel, ui::EPriority::NONE, ui::EExcutedScene::All, true);
}

}  // namespace Social
