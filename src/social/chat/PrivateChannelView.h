#pragma once
#include <functional>
#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "social/chat/ChatRoomData.h"

namespace UITools {
class CScrollingMenu;
}

namespace Social {

class ChatInputView;
class DropdownWithMark;

/// The private channel's page: the partner selector (partners marked while unread), the conversation with the
/// partner on show, and the input line. Partners are told apart by their player ids, never by their nicknames.
class PrivateChannelView : public engine::Component {
public:
    static constexpr int kMessagePlaceholder = 1227;
    static constexpr int kMessageNoPartner = 1229;
    static void describe(engine::Type<PrivateChannelView>& type);

    /// Refills the selector from the partner table (in the order partners were first listed) and shows the first.
    void SetTargetList(const ChatRoomData::Targets& table);
    /// Marks a partner's option from its unread flag.
    void SetTargetState(const std::string& id, const std::shared_ptr<PrivateChatTarget>& target);
    /// Shows a conversation, when it is the partner on show.
    void SetPrivateChatData(const std::string& id, const ChatRoomData::Messages& messages);
    /// Appends an own message whoever is on show, another's only from the partner on show.
    bool AddNewPrivateChat(const ChatItemPtr& message);
    /// Selects a partner's option by id and shows that conversation.
    void SelectTarget(const std::string& id);
    void OnTargetSelect(int index);
    void OnChatInputSubmit(const std::string& text);
    void SetTargetSelectCallback(std::function<void(const std::string&)> callback) {
        m_uaOnPrivateTargetSelect = std::move(callback);
    }
    void SetChatSubmitCallback(std::function<void(const std::string&, const std::string&)> callback) {
        m_uaOnPrivateChatSubmit = std::move(callback);
    }
    void SaveChatInput();

    const std::string& shownTarget() const { return m_strNowSelectTarget; }
    DropdownWithMark* selector() const;

protected:
    void Awake() override;

private:
    void paint(const ChatItemPtr& message) const;

    engine::Ref<DropdownWithMark> m_PlayerSelector;
    engine::Ref<ChatInputView> m_chatInputView;
    engine::Ref<UITools::CScrollingMenu> m_chatView;
    engine::AssetRef<engine::gfx::Sprite> m_sprChatBG_Self;
    engine::AssetRef<engine::gfx::Sprite> m_sprChatBG_Other;
    std::function<void(const std::string&)> m_uaOnPrivateTargetSelect;
    std::function<void(const std::string&, const std::string&)> m_uaOnPrivateChatSubmit;
    std::string m_strNowSelectTarget;
    ChatRoomData::Targets m_dicTargetList;
    bool m_bSelecting = false;
};

}  // namespace Social
