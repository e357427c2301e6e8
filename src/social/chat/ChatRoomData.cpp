/*
 * Keeps the world messages, the private conversations by partner id and the list of partners, and
 * matches the server's answers to what was sent. Both send methods queue a message in
 * m_sendDataTemp once it has gone out. UnpackChatData files a new message and announces it through
 * m_eventRevMsg, while a verdict takes the oldest waiting message and reports it through
 * m_usRevMsgVerify. Messages are held by shared pointer, so a change made to one shows wherever it
 * is held.
 */
#include "social/chat/ChatRoomData.h"

#include <algorithm>
#include <ctime>

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "flow/dispatch/CClientToServer.h"

namespace Social {

namespace {

constexpr uint8_t kPrivate = 3;
constexpr uint8_t kNew = 2;
constexpr uint8_t kTaken = 1;
constexpr uint8_t kRefused = 0;

// The too-fast and silenced codes double as message numbers; code 98 is shown with message 1231
// instead.
constexpr int kCodeRefused = 98;
constexpr int kCodeTooFast = 1230;
constexpr int kCodeSilenced = 1232;
constexpr int kMessageRefused = 1231;

// A date as "dd/MM/yyyy H:mm", the server's clock taken as it stands.
std::string silenceEnd(std::chrono::sys_seconds date) {
    const std::time_t seconds = date.time_since_epoch().count();
    std::tm t{};
    gmtime_r(&seconds, &t);
    char text[32];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions. 5 March 2024, 9:07 gives
    // "05/03/2024 9:07".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour,
                  t.tm_min);
    return text;
}

}  // namespace

ChatRoomData::ChatRoomData(std::function<void(const ChatItemPtr&)> onVerify,
                           std::function<void(const ChatItemPtr&)> onMessage, std::function<void()> onNewTarget)
    : m_usRevMsgVerify(std::move(onVerify)),
      m_eventRevMsg(std::move(onMessage)),
      m_uaHaveNewTarget(std::move(onNewTarget)) {}

void ChatRoomData::sortByDate(Messages& messages) {
    // Dates are whole seconds, so ties can occur; the stable sort keeps tied messages in the order
    // they were added.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const ChatItemPtr& a, const ChatItemPtr& b) { return a->CompareTo(*b) < 0; });
}

ChatItemPtr ChatRoomData::localMessage(const std::string& text, EMsgType type, EChannelType channel) const {
    const core::CPlayerMgr& player = core::CPlayerMgr::instance();
    auto message = std::make_shared<ChatItemData>(player._sNickName(), text, true);
    message->eChannelType = channel;
    message->eMsgType = type;
    message->dateTime = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    message->playerData->set_sID(player._sID());
    return message;
}

void ChatRoomData::SendWorldChatMsg(const std::string& text, EMsgType type) {
    ChatItemPtr message = localMessage(text, type, EChannelType::WORLD);
    // Only a message that went out may join the queue: no id is read from a verdict, so an entry
    // with no verdict coming would shift the later matches by one.
    if (flow::CClientToServer::sendMessage(message->GetSendMsg(nullptr), flow::CClientToServer::showServiceBusy))
        m_sendDataTemp.push_back(message);
}

void ChatRoomData::SendPrivateChatMsg(const std::string& partnerId, const std::string& text, EMsgType type) {
    ChatItemPtr message = localMessage(text, type, EChannelType::PRIVATE);
    if (!flow::CClientToServer::sendMessage(message->GetSendMsg(&partnerId), flow::CClientToServer::showServiceBusy))
        return;
    Messages& conversation = GetPrivateChatData(partnerId);
    // A private message enters its conversation before the verdict, while a world message is only
    // queued at this point.
    conversation.push_back(message);
    sortByDate(conversation);
    m_sendDataTemp.push_back(message);
}

// The code's argument follows it in the packet, so the reader must stand just past the code. Code
// 1230 followed by a byte 5 puts "5" into message 1230.
std::string ChatRoomData::errorText(int code, base::ByteArray& reader) {
    switch (code) {
        case kCodeRefused:
            return core::CMessageLibrary::GetSystemMsg(kMessageRefused);
        case kCodeTooFast:
            return core::CMessageLibrary::GetSystemMsg(kCodeTooFast, std::to_string(reader.readUnsignedByte()), false);
        case kCodeSilenced:
            return core::CMessageLibrary::GetSystemMsg(kCodeSilenced, silenceEnd(reader.readDateTime()), false);
        default:
            return "<color=#ff0000>發送失敗。ErrorCode = " + std::to_string(code) + ".</color>";
    }
}

bool ChatRoomData::UnpackChatData(const base::ByteArray& data) {
    base::ByteArray reader(data.bytes());
    // Byte 0 is skipped; the channel and the result follow. The separate reader leaves the
    // caller's position untouched.
    reader.setPosition(1);
    const int channel = reader.readUnsignedByte();
    const int result = reader.readUnsignedByte();
    if (result == kNew) {
        auto message = std::make_shared<ChatItemData>(reader);
        if (channel == kPrivate) {
            message->eChannelType = EChannelType::PRIVATE;
            const std::string id = message->playerData->_sID();
            Messages& conversation = GetPrivateChatData(id);
            conversation.push_back(message);
            sortByDate(conversation);
            // A known partner keeps the stored nickname and only turns unread; a new one is added
            // and announced before the general message event.
            if (auto* target = m_keyValueChatTargets.get(id)) {
                (*target)->bUnReaded = true;
            } else {
                m_keyValueChatTargets.set(id, std::make_shared<PrivateChatTarget>(
                                                  PrivateChatTarget{true, message->playerData->_sNickName()}));
                if (m_uaHaveNewTarget) m_uaHaveNewTarget();
            }
        } else {
            message->eChannelType = EChannelType::WORLD;
            m_worldChatDatas.push_back(message);
            sortByDate(m_worldChatDatas);
            m_bWorldDataUnRead = true;
        }
        // Fired last, so the callback finds the message already filed and the unread flag set.
        if (m_eventRevMsg) m_eventRevMsg(message);
        return true;
    }
    if (result != kTaken && result != kRefused) return true;
    if (m_sendDataTemp.empty()) {
        base::log::warn("chat: a verdict with nothing waiting");
        return true;
    }
    ChatItemPtr message = m_sendDataTemp.front();
    m_sendDataTemp.pop_front();
    if (result == kRefused) {
        const int code = static_cast<int>(reader.readUInt(3));
        message->bSendSuccess = false;
        // The error replaces the player's own text. SetHtmlMsg is used because the fallback line
        // carries a colour tag that must not count towards the line width.
        message->SetHtmlMsg(errorText(code, reader));
        // A refused private message is already in its conversation from the send and changes there
        // through the shared pointer, so only the world list needs it added.
        if (channel == 4) {
            m_worldChatDatas.push_back(message);
            sortByDate(m_worldChatDatas);
        }
    }
    if (m_usRevMsgVerify) m_usRevMsgVerify(message);
    return true;
}

void ChatRoomData::AddPrivateChatTarget(const std::string& id, const std::string& nickName) {
    // An existing partner is left alone, so adding the same id again does not clear its unread
    // flag.
    if (m_keyValueChatTargets.contains(id)) return;
    m_keyValueChatTargets.set(id, std::make_shared<PrivateChatTarget>(PrivateChatTarget{false, nickName}));
}

std::shared_ptr<PrivateChatTarget> ChatRoomData::SetPrivateChannelRead(const std::string& id) {
    auto* target = m_keyValueChatTargets.get(id);
    if (!target) return nullptr;
    (*target)->bUnReaded = false;
    return *target;
}

ChatRoomData::Messages& ChatRoomData::GetPrivateChatData(const std::string& id) {
    // Returned by reference because the callers push onto the conversation and sort it in place.
    return m_ChatDatas[id];
}

bool ChatRoomData::GetPrivateChatDataUnRead() const {
    return std::any_of(m_keyValueChatTargets.begin(), m_keyValueChatTargets.end(),
                       [](const auto& entry) { return entry.second->bUnReaded; });
}

}  // namespace Social
