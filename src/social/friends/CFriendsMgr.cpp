#include "social/friends/CFriendsMgr.h"
#include "social/ranking/CWorldRankMgr.h"

#include "base/Log.h"
#include "base/protocol/FriendMessages.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "flow/dispatch/MainService.h"
#include "lobby/notice/NotificationLogger.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "social/chat/ChatRoomMgr.h"
#include "social/friends/CLobbyPlayerInfoSocialMgr.h"
#include "social/profile/COtherPlayerData.h"
#include "social/room/RevSocialData.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Social {

namespace {

namespace wire = base::protocol::friends;
constexpr int kErrorLength = 3;
constexpr int kMessageAccepted = 1109;
constexpr int kMessageNewRequest = 1121;

// The keys of a change list ([12, 9]) and the width of their values.
enum ChangeKey : uint8_t {
    kOnline = 1,
    kDiamonds = 2,
    kCoins = 3,
    kLevel = 4,
    kMachine = 5,
    kMapLevel = 6,
    kCountry = 7,
    kNickname = 8,
    kHead = 16,
    kVip = 24,
    kLikes = 25,
};

const std::string& ownId() {
    return core::CPlayerMgr::instance()._sID();
}

}  // namespace

CFriendsMgr& CFriendsMgr::instance() {
    return core::CGameMgr::_instacne().slot<CFriendsMgr>();
}

base::Event<>& CFriendsMgr::viewsRefresh() {
    static base::Event<> event;
    return event;
}

base::Event<>& CFriendsMgr::historyArrived() {
    static base::Event<> event;
    return event;
}

E_FRIEND_INFO_TYPE CFriendsMgr::getFriendStatus(const std::string& id) {
    const CFriendsMgr& m = instance();
    if (m.m_dictFriendsList.contains(id)) return E_FRIEND_INFO_TYPE::TYPE_FRIEND;
    if (m.m_dictInvitedList.contains(id)) return E_FRIEND_INFO_TYPE::TYPE_INVITED;
    if (m.m_dictBeInvitedList.contains(id)) return E_FRIEND_INFO_TYPE::TYPE_BE_INVITED;
    if (m.m_dictSuggestionList.contains(id)) return E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND;
    if (id == ownId()) return E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF;
    return E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO;
}

bool CFriendsMgr::isIdCanAddFriend(const std::string& id) {
    const E_FRIEND_INFO_TYPE status = getFriendStatus(id);
    return status == E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND || status == E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO;
}

std::shared_ptr<CFriendInfo> CFriendsMgr::GetFriendInfoByID(const std::string& id) {
    CFriendsMgr& m = instance();
    for (Dictionary* d : {&m.m_dictFriendsList, &m.m_dictInvitedList, &m.m_dictBeInvitedList, &m.m_dictSuggestionList})
        if (auto* found = d->get(id)) return *found;
    return nullptr;
}

bool CFriendsMgr::standsAnywhere(const std::string& id) const {
    return m_dictFriendsList.contains(id) || m_dictSuggestionList.contains(id) || m_dictInvitedList.contains(id) ||
           m_dictBeInvitedList.contains(id);
}

void CFriendsMgr::SendAddFriend(const std::shared_ptr<CPlayerInfo>& info) {
    if (!info) return;
    const E_FRIEND_INFO_TYPE status = getFriendStatus(info->_sID());
    if (status != E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND && status != E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO) {
        base::log::warn("friends: {} cannot be invited (relation {})", info->_sID(), static_cast<int>(status));
        return;
    }
    std::shared_ptr<CFriendInfo> record = GetFriendInfoByID(info->_sID());
    if (!record) {
        record = std::make_shared<CFriendInfo>();
        record->SetPlayerInfo(info);
        record->set_eType(E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND);
    }
    SendAddFriend(record);
}

void CFriendsMgr::SendAddFriend(const std::shared_ptr<CFriendInfo>& record) {
    if (!record) return;
    const std::string id = record->_sID();
    const E_FRIEND_INFO_TYPE status = getFriendStatus(id);
    if (status != E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND && status != E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO)
        return;
    if (status == E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO) {
        // The record itself, not a copy: the answer moves it, nickname and head included, to the invited players.
        record->set_eType(E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND);
        instance().m_dictSuggestionList.set(id, record);
    }
    CLobbyPlayerInfoSocialMgr::SendFriendInfo(E_SOCIAL_SEND::ADD_ME, id);
}

void CFriendsMgr::setAllFriendGiftEnable() {
    for (auto& [id, record] : instance().m_dictFriendsList) record->_bEnableSendGift = true;
}

bool CFriendsMgr::onRevFriendInfo(const base::ByteArray& message) {
    instance().RevFriendInfo(message);
    return true;
}

void CFriendsMgr::RevFriendInfo(const base::ByteArray& message) {
    base::ByteArray reader(message.bytes());
    reader.setPosition(2);
    const uint8_t sub = message.length() > 1 ? message[1] : 0;
    const int result = message.length() > 2 ? message[2] : -1;
    switch (sub) {
        case wire::kAccept:
            reader.setPosition(3);
            ui::UILoading::Cancel();
            if (result == 0) {
                flow::MainService::ShowErrorMsg(reader, kErrorLength);
                break;
            }
            if (result == 1)
                ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kMessageAccepted), "", nullptr, nullptr,
                                   ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, ui::EExcutedScene::All, true);
            if (result == 1 || result == 2) {
                const std::string id = reader.readStringByLength();
                const bool gift = reader.readUnsignedByte() != 0;
                moveToFriends(id);
                if (auto* f = m_dictFriendsList.get(id)) (*f)->_bEnableSendGift = gift;
            }
            break;
        case wire::kInvite:
            reader.setPosition(3);
            ui::UILoading::Cancel();
            if (result == 0) {
                flow::MainService::ShowErrorMsg(reader, kErrorLength);
                break;
            }
            if (result == 1) {
                const std::string id = reader.readStringByLength();
                moveToInvited(id);
                ChatRoomMgr::OnInvideCheck(id);
            }
            break;
        case wire::kRemove:
        case wire::kRemovedByOther:
            ui::UILoading::Cancel();
            RemoveExistList(reader.readStringByLength(), sub == wire::kRemove);
            break;
        case wire::kGift:
            ui::UILoading::Cancel();
            reader.setPosition(3);
            if (result == 0) {
                flow::MainService::ShowErrorMsg(reader, kErrorLength);
                break;
            }
            if (auto* f = m_dictFriendsList.get(reader.readStringByLength())) (*f)->_bEnableSendGift = false;
            break;
        case wire::kChanges:
            changeFriendInfo(message);
            break;
        case wire::kSuggestions:
            m_bSuggestionListReceived = true;
            revAddFriendInfo(reader, E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND);
            break;
        case wire::kFriends:
            revAddFriendInfo(reader, E_FRIEND_INFO_TYPE::TYPE_FRIEND);
            break;
        case wire::kInvited:
            revAddFriendInfo(reader, E_FRIEND_INFO_TYPE::TYPE_INVITED);
            break;
        case wire::kInviting:
            revAddFriendInfo(reader, E_FRIEND_INFO_TYPE::TYPE_BE_INVITED);
            Lobby::NotificationLogger::_instance().addData(
                Lobby::NotificationLogger::Data(core::CMessageLibrary::GetSystemMsg(kMessageNewRequest),
                                                Lobby::NotificationLogger::E_PUSH_TYPE::MSG, nullptr, ""),
                Lobby::NotificationLogger::E_PUSH_TYPE::MSG);
            break;
        case wire::kProfiles: {
            // A page that cannot be read still ends the wait its request began; the reading's error goes on.
            try {
                revAddFriendInfo(reader, E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO);
            } catch (...) {
                ui::UILoading::Cancel();
                throw;
            }
            // The page ends the wait of its request (the dialog manager takes the overlay down at once when the
            // page must wait behind a dialog open, such as the lotto's hall).
            ui::DialogViewSetUp::openOtherPlayerInfo(nullptr);
            break;
        }
        case wire::kHistory:
            // Only the open own profile restarts the history's age: one that lands while it is closed is kept but
            // asked for again at the next opening.
            if (auto& own = core::CPlayerMgr::instance().m_friendInfo) CFriendInfo::revHistory(reader, own->history());
            historyArrived().raise();
            break;
        default:
            base::log::warn("friends: sub {} not known", sub);
            break;
    }
    RefreshUI();
}

void CFriendsMgr::revAddFriendInfo(base::ByteArray& reader, E_FRIEND_INFO_TYPE relation) {
    const int count = reader.readUnsignedByte();
    for (int i = 0; i < count; ++i) revFriendInfo(std::make_shared<CFriendInfo>(reader, relation));
}

void CFriendsMgr::revFriendInfo(const std::shared_ptr<CFriendInfo>& record) {
    const std::string id = record->_sID();
    const bool own = id == ownId();
    switch (record->_eType()) {
        case E_FRIEND_INFO_TYPE::TYPE_FRIEND:
            if (own || m_dictFriendsList.contains(id)) return;
            RemoveExistList(id, true);
            m_dictFriendsList.set(id, record);
            setFriendCount();
            return;
        case E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND:
            if (own || standsAnywhere(id)) return;
            m_dictSuggestionList.set(id, record);
            return;
        case E_FRIEND_INFO_TYPE::TYPE_INVITED:
            if (own || m_dictInvitedList.contains(id)) return;
            RemoveExistList(id, true);
            m_dictInvitedList.set(id, record);
            return;
        case E_FRIEND_INFO_TYPE::TYPE_BE_INVITED:
            if (own || m_dictBeInvitedList.contains(id)) return;
            RemoveExistList(id, true);
            m_dictBeInvitedList.set(id, record);
            Lobby::CLobbyToolbarPingingTipMgr::setToolBarUpTip(Lobby::E_LOBBY_PINYING::FRIEND_REUEST, true);
            return;
        case E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO:
            COtherPlayerData::AddPlayerInfo(record);
            for (Dictionary* d : {&m_dictFriendsList, &m_dictSuggestionList, &m_dictInvitedList, &m_dictBeInvitedList})
                if (auto* found = d->get(id)) {
                    (*found)->setUpdata(*record);
                    break;
                }
            return;
        default:
            return;
    }
}

void CFriendsMgr::RemoveExistList(const std::string& id, bool active) {
    m_dictSuggestionList.erase(id);
    if (m_dictFriendsList.erase(id)) {
        setFriendCount();
        COtherPlayerData::CheckRemoveID(id, active);
    }
    m_dictInvitedList.erase(id);
    m_dictBeInvitedList.erase(id);
}

void CFriendsMgr::moveToFriends(const std::string& id) {
    std::shared_ptr<CFriendInfo> from;
    if (auto* invited = m_dictInvitedList.get(id))
        from = *invited;
    else if (auto* inviting = m_dictBeInvitedList.get(id))
        from = *inviting;
    if (!from) return;
    auto record = std::make_shared<CFriendInfo>(*from);
    record->set_eType(E_FRIEND_INFO_TYPE::TYPE_FRIEND);
    revFriendInfo(record);
}

void CFriendsMgr::moveToInvited(const std::string& id) {
    std::shared_ptr<CFriendInfo> record;
    if (auto* suggested = m_dictSuggestionList.get(id)) {
        record = std::make_shared<CFriendInfo>(**suggested);
    } else {
        record = std::make_shared<CFriendInfo>();
        record->set_sID(id);
        record->set_iHeadNo(0);
    }
    record->set_eType(E_FRIEND_INFO_TYPE::TYPE_INVITED);
    revFriendInfo(record);
}

void CFriendsMgr::applyChanges(base::ByteArray& reader, CFriendInfo& record) {
    const int count = reader.readUnsignedByte();
    for (int i = 0; i < count; ++i) {
        const int key = reader.readUnsignedByte();
        switch (key) {
            case kOnline:
                record.set_byteOnlineStatus(static_cast<uint8_t>(reader.readUnsignedByte()));
                break;
            case kDiamonds:
                record.baseData().m_iDiamond = reader.readUInt(4);
                break;
            case kCoins:
                record.baseData().m_iMoney = reader.readUInt(4);
                break;
            case kLevel:
                record._iLevel = reader.readUInt(4);
                break;
            case kMachine:
                record._byteGameMachine = static_cast<uint8_t>(reader.readUnsignedByte());
                break;
            case kMapLevel:
                record.baseData().m_ushortLV = static_cast<uint16_t>(reader.readUInt(2));
                break;
            case kCountry:
                record._sCountry = reader.readStringByLength();
                break;
            case kNickname:
                record.set_sNickName(reader.readStringByLength());
                break;
            case kHead:
                record.set_iHeadNo(reader.readUnsignedByte());
                break;
            case kVip:
                record.set_VipLV(reader.readUnsignedByte());
                break;
            case kLikes:
                record.baseData().m_iLikeCount = reader.readUInt(3);
                break;
            default:
                // The layout carries no length: the next byte is read as the next key.
                base::log::warn("friends: change key {} not known", key);
                break;
        }
    }
}

void CFriendsMgr::changeFriendInfo(const base::ByteArray& message) {
    base::ByteArray reader(message.bytes());
    reader.setPosition(2);
    const std::string id = reader.readStringByLength();
    const int changesAt = reader.position();
    if (auto record = GetFriendInfoByID(id)) applyChanges(reader, *record);
    if (auto cached = COtherPlayerData::cachedRecord(id)) {
        base::ByteArray again(message.bytes());
        again.setPosition(changesAt);
        applyChanges(again, *cached);
    }
}

void CFriendsMgr::setFriendCount() {
    core::CPlayerMgr::instance().set_iFriendsCount(static_cast<uint32_t>(m_dictFriendsList.size()));
}

void CFriendsMgr::RefreshUI() {
    viewsRefresh().raise();
    RevSocialData::Instance().RevBeInvitedFrined();
    COtherPlayerData::Refresh();
    if (CWorldRankMgr::exists()) CWorldRankMgr::_instance().RefreshUI_Data();
}

}  // namespace Social
