#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "social/chat/ChatItemData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Social {

/// The small popup beside a touched chat bubble: the sender's name and four buttons (add friend, private chat,
/// profile, report). It opens upward when opening downward would pass the bottom of the screen.
class ChatInfoView : public engine::Component {
public:
    using Action = std::function<void(const ChatItemPtr&)>;
    static constexpr float SCREEN_BOTTOM = -360;
    static constexpr glm::vec2 _v2ViewSize{380, 182};
    static constexpr float kSeconds = 0.1f;

    static void describe(engine::Type<ChatInfoView>& type);

    void Init();
    void SetButtonCallback(Action onInvite, Action onPrivateChat, Action onProfile, Action onBlackList);
    /// Opens at a point in the popup parent's space.
    void OpenView(glm::vec2 position, const ChatItemPtr& message);
    /// Add friend is usable exactly while the sender may be invited, whatever `on`; the others follow `on`.
    void SetButtonsEnable(bool on);
    void Open(std::function<void()> onEnd);
    void Close(std::function<void()> onEnd);
    void CloseView(std::function<void()> onEnd = nullptr);
    void OnClickCloseMask();

    /// The pivot the popup takes at a point: opening upward (0, 0) near the bottom, else downward (0, 1).
    static glm::vec2 pivotAt(glm::vec2 position);
    const ChatItemPtr& message() const { return m_NowChatItemData; }
    bool isOpen() const;

protected:
    void Awake() override;

private:
    void hideMask();

    engine::Ref<engine::Transform> m_rtfSelf;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Object> m_BtnCillect;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Button> m_btnInvite;
    engine::Ref<engine::Button> m_btnPrivateChat;
    engine::Ref<engine::Button> m_btnProfile;
    engine::Ref<engine::Button> m_btnBlackList;
    ChatItemPtr m_NowChatItemData;
    engine::Tween m_tween;
};

}  // namespace Social
