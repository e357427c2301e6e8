#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/OrderedMap.h"
#include "social/chat/ChatItemData.h"

namespace Social {

/// The chat's data for one login: the world channel, one conversation per private partner (both directions), the
/// partners in the order they were first listed with their unread flags, the world unread flag, and the player's
/// own messages that wait for the server's verdict, oldest first. Nothing has a size limit.
class ChatRoomData {
public:
    using Messages = std::vector<ChatItemPtr>;
    using Targets = base::OrderedMap<std::string, std::shared_ptr<PrivateChatTarget>>;

    /// An own message was answered; a new message arrived; a partner was listed who was not.
    ChatRoomData(std::function<void(const ChatItemPtr&)> onVerify, std::function<void(const ChatItemPtr&)> onMessage,
                 std::function<void()> onNewTarget);

    /// Sends [242, 4, type, text]; a sent message waits for its verdict and shows when the server echoes it.
    void SendWorldChatMsg(const std::string& text, EMsgType type);
    /// Sends [242, 3, partner, type, text]; a sent message joins the conversation at once and waits for its verdict.
    void SendPrivateChatMsg(const std::string& partnerId, const std::string& text, EMsgType type);
    /// A received message 242; always true.
    bool UnpackChatData(const base::ByteArray& data);

    /// Lists a read partner unless the id is listed.
    void AddPrivateChatTarget(const std::string& id, const std::string& nickName);
    /// Clears the partner's unread flag; none when not listed.
    std::shared_ptr<PrivateChatTarget> SetPrivateChannelRead(const std::string& id);
    Messages GetWorldChatData() const { return m_worldChatDatas; }
    /// The conversation itself, made empty when absent: callers that keep it take a copy.
    Messages& GetPrivateChatData(const std::string& id);
    /// A copy of the table, sharing the partner records.
    Targets GetAllPrivateChatTargets() const { return m_keyValueChatTargets; }
    bool GetPrivateChatDataUnRead() const;
    void SetWorldChannelRead() { m_bWorldDataUnRead = false; }
    bool GetWorldChatDataUnRead() const { return m_bWorldDataUnRead; }
    size_t pending() const { return m_sendDataTemp.size(); }

    /// The text that replaces a refused message: the system message of a known code, else a red line with the code.
    static std::string errorText(int code, base::ByteArray& reader);

private:
    static void sortByDate(Messages& messages);
    ChatItemPtr localMessage(const std::string& text, EMsgType type, EChannelType channel) const;

    Messages m_worldChatDatas;
    bool m_bWorldDataUnRead = false;
    base::OrderedMap<std::string, Messages> m_ChatDatas;
    Targets m_keyValueChatTargets;
    std::deque<ChatItemPtr> m_sendDataTemp;
    std::function<void(const ChatItemPtr&)> m_usRevMsgVerify;
    std::function<void(const ChatItemPtr&)> m_eventRevMsg;
    std::function<void()> m_uaHaveNewTarget;
};

}  // namespace Social
