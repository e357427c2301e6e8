/*
 * Runs the chat panel and passes calls between the manager and the parts of the room. Data goes
 * down to the world or private channel view, while page changes and closing go up through stored
 * callbacks. `Awake` places the canvas and wires the close buttons; then the callbacks are set,
 * `InitView` prepares the tabs and the popup, and `ShowViewOpen` slides the panel in. The open
 * flag follows the request and not the position, so it changes when a slide starts.
 */
#include "social/chat/ChatRoomView.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycast.h"
#include "social/chat/ChatTip.h"
#include "social/chat/PrivateChannelView.h"
#include "social/chat/PrivateChatMark.h"
#include "social/chat/WorldChannelView.h"
#include "ui/Hooks.h"
#include "ui/SortingOrders.h"
#include "ui/lists/UIBookMark.h"
#include "ui/sound/CPublicSoundPlayMgr.h"

namespace Social {

void ChatRoomView::describe(engine::Type<ChatRoomView>& type) {
    // The two entries given as plain fields, the canvas and the mask button, are tested for null
    // in `Awake`; the required ones are used without a test.
    type.required("m_worldChannelView", &ChatRoomView::m_worldChannelView)
        .required("m_privateChannelView", &ChatRoomView::m_privateChannelView)
        .required("m_chatInfoView", &ChatRoomView::m_chatInfoView)
        .required("m_bookMark", &ChatRoomView::m_bookMark)
        .required("m_rtfViewRoot", &ChatRoomView::m_rtfViewRoot)
        .field("m_canvas", &ChatRoomView::m_canvas)
        .required("m_closeBtn", &ChatRoomView::m_closeBtn)
        .field("m_closeBtn_mask", &ChatRoomView::m_closeBtn_mask)
        .required("m_Mark", &ChatRoomView::m_Mark)
        .required("m_ChatTip", &ChatRoomView::m_ChatTip);
}

WorldChannelView* ChatRoomView::worldPage() const {
    return m_worldChannelView.get();
}

PrivateChannelView* ChatRoomView::privatePage() const {
    return m_privateChannelView.get();
}

void ChatRoomView::Awake() {
    if (!m_canvas) m_canvas = object().getComponent<engine::Canvas>();
    // Drawn by the lobby's camera, which lives on through the machines, else by the scene's main camera; over the
    // bars, under the dialogs it opens. Placed at once, so that the channels' lists measure their views before the
    // first frame lays them out.
    if (engine::Canvas* canvas = m_canvas.get()) {
        engine::Component* camera = ui::hooks().lobbyCamera();
        // The main camera is asked for only when there is no lobby camera. With neither, the
        // canvas keeps its own render mode but still gets its sorting order and placement.
        if (!camera)
            if (engine::Object* main = ui::hooks().mainCamera()) camera = main->getComponent<engine::Camera>();
        if (camera) {
            canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->setWorldCamera(camera);
        }
        canvas->setSortingOrder(ui::sorting::kChatRoom);
        canvas->updatePlacement();
    }
    // Shared by the close button and the optional mask. The Ref turns a click into nothing once
    // the view is gone.
    const auto close = [self = engine::Ref<ChatRoomView>(this)] {
        if (!self) return;
        ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
        self->OnClose();
    };
    m_closeBtn->onClick().addListener(base::Callback<>(lifetime(), close));
    if (m_closeBtn_mask) m_closeBtn_mask->onClick().addListener(base::Callback<>(lifetime(), close));
}

// Call it after the page callbacks are set. The private tab starts locked; `SetPrivatePageActive`
// unlocks it.
void ChatRoomView::InitView(std::function<void()> onViewClose) {
    m_OnViewClose = std::move(onViewClose);
    m_bookMark->InitBookMark([self = engine::Ref<ChatRoomView>(this)](int page) {
        if (self) self->OnPageOn(page);
    });
    m_chatInfoView->Init();
    m_bookMark->SetBookMarkInteractable(static_cast<int>(EPage::PRIVATE), false);
}

int ChatRoomView::page() const {
    return m_bookMark->nowPage();
}

void ChatRoomView::slide(float x, std::function<void()> done) {
    // The running slide is stopped first, so that two tweens never pull the panel in different
    // directions. The duration does not depend on the distance: closing from x = -350 also takes
    // 0.3 s to reach -700.
    m_slide.kill();
    m_slide = engine::tween::moveAnchoredAxis(*m_rtfViewRoot, 0, x, kSlideSeconds).onComplete(std::move(done));
}

// The panel counts as open from the first moment of the slide, so the back key can already close
// it, while the close button works only once the panel has arrived.
void ChatRoomView::ShowViewOpen() {
    m_bIsViewOpen = true;
    slide(kShownX, [self = engine::Ref<ChatRoomView>(this)] {
        if (self) self->m_closeBtn->setInteractable(true);
    });
}

void ChatRoomView::OnClose() {
    m_closeBtn->setInteractable(false);
    // Cleared before the slide, so a world message that arrives while the panel leaves stays
    // unread.
    m_bIsViewOpen = false;
    slide(kHiddenX, [self = engine::Ref<ChatRoomView>(this)] {
        // Told only at the end, because the manager's handler deactivates the object and would cut
        // the slide short.
        if (self && self->m_OnViewClose) self->m_OnViewClose();
    });
}

bool ChatRoomView::CloseByBackKey() {
    // The popup lies over the panel, so one press closes only the popup and the next one closes
    // the panel. During the slide out the flag is already false and the key is left to others.
    if (m_chatInfoView->isOpen()) {
        m_chatInfoView->OnClickCloseMask();
        return true;
    }
    if (!m_bIsViewOpen) return false;
    ui::CPublicSoundPlayMgr::playSound(ui::CPublicSoundPlayMgr::E_PUBLIC_SOUND::CLOSE_BUTTON);
    OnClose();
    return true;
}

// Does the work of `OnClose` without a tween: x jumps to -700, y is kept, and the close handler
// runs before this returns.
void ChatRoomView::CloseChatRoomImmediately() {
    m_slide.kill();
    m_closeBtn->setInteractable(false);
    glm::vec2 at = m_rtfViewRoot->anchoredPosition();
    m_rtfViewRoot->setAnchoredPosition({kHiddenX, at.y});
    m_bIsViewOpen = false;
    if (m_OnViewClose) m_OnViewClose();
}

// A page whose callback is not set yet is ignored.
void ChatRoomView::OnPageOn(int page) {
    if (page == static_cast<int>(EPage::WORLD) && m_OnWorldPageOn) m_OnWorldPageOn();
    if (page == static_cast<int>(EPage::PRIVATE) && m_OnPrivatePageOn) m_OnPrivatePageOn();
}

void ChatRoomView::OpenPage(EPage page) {
    m_bookMark->ChangePage(static_cast<int>(page));
}

void ChatRoomView::SetWorldPageCallback(std::function<void()> onPageOn,
                                        std::function<void(const std::string&)> onSubmit) {
    m_OnWorldPageOn = std::move(onPageOn);
    m_worldChannelView->Init(std::move(onSubmit));
}

void ChatRoomView::SetWorldChannelData(const ChatRoomData::Messages& messages) {
    m_worldChannelView->InitWorldChart(messages);
}

bool ChatRoomView::AddWorldChannelData(const ChatItemPtr& message) {
    // The order matters: the message is handed to the channel view even when the panel is closed.
    // The result is true only if that view returns true and the panel is open, and the manager
    // then marks the world channel read.
    return m_worldChannelView->AddNewWorldChat(message) && m_bIsViewOpen;
}

void ChatRoomView::SetWorldMsgTip(bool on) {
    if (on)
        m_ChatTip->ShowTip();
    else
        m_ChatTip->HideTip();
}

void ChatRoomView::SetPrivatePageActive() {
    m_bookMark->SetBookMarkInteractable(static_cast<int>(EPage::PRIVATE), true);
}

void ChatRoomView::SetPrivatePageCallback(std::function<void()> onPageOn,
                                          std::function<void(const std::string&, const std::string&)> onSubmit,
                                          std::function<void(const std::string&)> onTargetSelect) {
    m_OnPrivatePageOn = std::move(onPageOn);
    m_privateChannelView->SetChatSubmitCallback(std::move(onSubmit));
    m_privateChannelView->SetTargetSelectCallback(std::move(onTargetSelect));
}

void ChatRoomView::SetPrivateTargetData(const ChatRoomData::Targets& table) {
    m_privateChannelView->SetTargetList(table);
}

void ChatRoomView::SetPrivateTargetDataRead(const std::string& id, const std::shared_ptr<PrivateChatTarget>& target) {
    m_privateChannelView->SetTargetState(id, target);
}

void ChatRoomView::SetPrivateChannelData(const std::string& id, const ChatRoomData::Messages& messages) {
    m_privateChannelView->SetPrivateChatData(id, messages);
}

bool ChatRoomView::AddPrivateChannelData(const ChatItemPtr& message) {
    // A first private message must unlock the tab that `InitView` locked, otherwise the
    // conversation could not be reached by tapping it.
    SetPrivatePageActive();
    return m_privateChannelView->AddNewPrivateChat(message);
}

void ChatRoomView::SelectTarget(const std::string& id) {
    m_privateChannelView->SelectTarget(id);
}

void ChatRoomView::SetPrivateMsgMark(bool on) {
    if (on)
        m_Mark->ShowMark();
    else
        m_Mark->HideMark();
}

void ChatRoomView::SetChatInfoViewCallback(ChatInfoView::Action onInvite, ChatInfoView::Action onPrivateChat,
                                           ChatInfoView::Action onProfile, ChatInfoView::Action onBlackList) {
    m_chatInfoView->SetButtonCallback(std::move(onInvite), std::move(onPrivateChat), std::move(onProfile),
                                      std::move(onBlackList));
}

void ChatRoomView::ShowChatInfoView(glm::vec2 screenPosition, const ChatItemPtr& message) {
    engine::Object* parent = m_chatInfoView->object().parent();
    if (!parent) return;
    // The popup is placed within its parent, so the screen point is converted to the parent's
    // space. When the conversion gives no point, the popup does not open.
    const std::optional<glm::vec2> local = engine::screenToLocal(parent->transform(), screenPosition);
    if (!local) return;
    m_chatInfoView->OpenView(*local, message);
}

void ChatRoomView::CloseChatInfoView() {
    m_chatInfoView->CloseView();
}

}  // namespace Social
