/*
 * Declares the chat room's panel: its slide, its two pages and the signs on its tabs. The manager
 * pushes messages and unread states in through the setters and gets user actions back through the
 * callbacks it installs. The two `Add...ChannelData` methods also answer whether the new message
 * counts as read, which decides if the manager lights a sign.
 */
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "social/chat/ChatInfoView.h"
#include "social/chat/ChatRoomData.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine
namespace UITools {
class UIBookMark;
}

namespace Social {

class ChatTip;
class PrivateChannelView;
class PrivateChatMark;
class WorldChannelView;

/// The chat room: a panel that slides in from the left with a world and a private tab, the sender popup and the
/// unread signs of the tabs. The root of "preChatRoom", driven by `ChatRoomMgr`.
class ChatRoomView : public engine::Component {
public:
    enum class EPage { WORLD = 0, PRIVATE = 1 };
    // Anchored x of the panel's root in the open and closed position; y is left alone.
    static constexpr float kShownX = 0;
    static constexpr float kHiddenX = -700;
    static constexpr float kSlideSeconds = 0.3f;

    static void describe(engine::Type<ChatRoomView>& type);

    void InitView(std::function<void()> onViewClose);
    void ShowViewOpen();
    // Slides out and calls the close handler when the slide ends; `CloseChatRoomImmediately` calls
    // it before returning.
    void OnClose();
    void CloseChatRoomImmediately();
    void OpenPage(EPage page);
    bool isOpen() const { return m_bIsViewOpen; }
    /// The back key: closes the sender popup when it is up, else slides the open panel out; false when neither.
    bool CloseByBackKey();
    int page() const;

    void SetWorldPageCallback(std::function<void()> onPageOn, std::function<void(const std::string&)> onSubmit);
    void SetWorldChannelData(const ChatRoomData::Messages& messages);
    bool AddWorldChannelData(const ChatItemPtr& message);
    void SetWorldMsgTip(bool on);

    void SetPrivatePageActive();
    void SetPrivatePageCallback(std::function<void()> onPageOn,
                                std::function<void(const std::string&, const std::string&)> onSubmit,
                                std::function<void(const std::string&)> onTargetSelect);
    void SetPrivateTargetData(const ChatRoomData::Targets& table);
    // Passes on the partner's record in either state: the manager also calls it for a partner who
    // has just become unread.
    void SetPrivateTargetDataRead(const std::string& id, const std::shared_ptr<PrivateChatTarget>& target);
    void SetPrivateChannelData(const std::string& id, const ChatRoomData::Messages& messages);
    bool AddPrivateChannelData(const ChatItemPtr& message);
    void SelectTarget(const std::string& id);
    void SetPrivateMsgMark(bool on);

    void SetChatInfoViewCallback(ChatInfoView::Action onInvite, ChatInfoView::Action onPrivateChat,
                                 ChatInfoView::Action onProfile, ChatInfoView::Action onBlackList);
    void ShowChatInfoView(glm::vec2 screenPosition, const ChatItemPtr& message);
    void CloseChatInfoView();

    WorldChannelView* worldPage() const;
    PrivateChannelView* privatePage() const;

protected:
    void Awake() override;

private:
    void OnPageOn(int page);
    void slide(float x, std::function<void()> done);

    engine::Ref<WorldChannelView> m_worldChannelView;
    engine::Ref<PrivateChannelView> m_privateChannelView;
    engine::Ref<ChatInfoView> m_chatInfoView;
    engine::Ref<UITools::UIBookMark> m_bookMark;
    engine::Ref<engine::Transform> m_rtfViewRoot;
    // May be left unset; `Awake` then looks for a canvas on the view's own object.
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Button> m_closeBtn;
    engine::Ref<engine::Button> m_closeBtn_mask;
    engine::Ref<PrivateChatMark> m_Mark;
    engine::Ref<ChatTip> m_ChatTip;
    std::function<void()> m_OnWorldPageOn;
    std::function<void()> m_OnPrivatePageOn;
    // Called at the end of either way of closing; the manager uses it to deactivate the object.
    std::function<void()> m_OnViewClose;
    // True from the start of the slide in to the start of the slide out.
    bool m_bIsViewOpen = false;
    // The one slide in progress, kept so that the next slide or an immediate close can stop it.
    engine::Tween m_slide;
};

}  // namespace Social
