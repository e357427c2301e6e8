#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "base/ByteArray.h"
#include "base/Lifetime.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "social/chat/ChatItemData.h"
#include "social/chat/ChatRoomData.h"

namespace Social {

class ChatEnteranceMark;
class ChatRoomView;
class ChatTip;

/// The chat that the rest of the game uses: it opens the chat room (on the world page, or straight into a private
/// conversation), keeps the toolbar's floating entrance with its unread mark and tip, owns the chat data and speaks
/// main message 242 on the chat service. One per login (`ClearChatRoom`); the room's view is loaded once per login
/// from "preChatRoom", kept across scene changes and only deactivated when closed. Engine thread.
class ChatRoomMgr {
public:
    static constexpr const char* kBundle = "preChatRoom";

    static ChatRoomMgr& _instance();
    static bool exists();
    /// Destroys the view's object and drops the manager; the per-login reset.
    static void ClearChatRoom();

    ChatRoomMgr();
    ~ChatRoomMgr();

    /// Opens the room; with a target whose id and nickname are both set, straight into that conversation.
    void OpenChatRoom(const ChatTargetInfo& target = {});
    /// Closes an open view at once, without its slide.
    void CloseChatRoom();
    /// The toolbar's floating chat button.
    void RegisterEntrance(engine::Object* button) { m_btnEntrance = button; }
    void HideEntrance();
    void UnHideEntrance();
    /// The entrance's private mark and world tip register themselves (none forgets), and are brought up to date.
    void RegisterEntranceMark(ChatEnteranceMark* mark);
    void RegisterEntranceTip(ChatTip* tip);
    /// A received message 242; false only without chat data.
    bool OnRevChatRoomData(const base::ByteArray& data);
    /// The friends reader: an invitation to `id` went through; confirms it when it came from a chat line.
    static void OnInvideCheck(const std::string& id);
    /// Opens the sender popup of a message at a screen position.
    void ShowPlayerInfo(glm::vec2 screenPosition, const ChatItemPtr& item);

    ChatRoomData& data() { return m_ChatRoomData; }
    ChatRoomView* view() const;
    bool loading() const { return m_bLoading; }

    /// Text kept from a chat input, put back by the next input that sets itself up.
    std::string sChatInputTemp;

    // The view's handlers.
    void OnWorldPageSelect();
    void OnWorldChatSubmit(const std::string& text);
    void OnPrivatePageSelect();
    void OnPrivateChatTargetSelected(const std::string& id);
    void OnPrivateChatSubmit(const std::string& text, const std::string& id);
    void OnViewClose();
    void OnInvide(const ChatItemPtr& message);
    void OnPrivateChat(const ChatItemPtr& message);
    void OnProfile(const ChatItemPtr& message);
    void OnBlackList(const ChatItemPtr& message);

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    void OnRevChatVerify(const ChatItemPtr& message);
    void OnRevChat(const ChatItemPtr& message);
    void OnRevNewTarget();
    void onViewLoaded(engine::Object* created, const ChatTargetInfo& target);
    void OpenTargetChat(const ChatTargetInfo& target);
    void openPrivate(const std::string& id, const std::string& nickName);
    void UpdateMark();
    void UpdateTip();
    void setPrivateMark();

    base::Lifetime m_lifetime;
    ChatRoomData m_ChatRoomData;
    engine::Ref<ChatRoomView> m_chatRoomView;
    engine::Ref<engine::Object> m_btnEntrance;
    engine::Ref<ChatEnteranceMark> m_EntranceMark;
    engine::Ref<ChatTip> m_EnteranceTip;
    ChatItemPtr m_chatInvideData;
    bool m_bLoading = false;
};

}  // namespace Social
