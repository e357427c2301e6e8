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

/// The world channel's page: its bubbles and its input line.
class WorldChannelView : public engine::Component {
public:
    static constexpr int kMessagePlaceholder = 1227;
    static void describe(engine::Type<WorldChannelView>& type);

    void Init(std::function<void(const std::string&)> onSubmit);
    /// Shows these messages, scrolled to the last.
    void InitWorldChart(const ChatRoomData::Messages& messages);
    /// Appends a message; false while the page is not the selected one.
    bool AddNewWorldChat(const ChatItemPtr& message);
    void SaveChatInput();

protected:
    void Awake() override;

private:
    void setUp();
    void paint(const ChatItemPtr& message) const;

    engine::Ref<ChatInputView> m_chatInputView;
    engine::Ref<UITools::CScrollingMenu> m_chatView;
    engine::AssetRef<engine::gfx::Sprite> m_sprChatBG_Self;
    engine::AssetRef<engine::gfx::Sprite> m_sprChatBG_Other;
    bool m_bInit = false;
};

}  // namespace Social
