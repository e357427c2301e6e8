/*
 * Grows a popup from zero size at a given point, fills it from one chat message and hands that
 * message to the action of the button pressed. Init puts it in the shut state and
 * SetButtonCallback wires the four actions; after that OpenView and CloseView run the cycle. Both
 * directions share m_tween, so starting one stops the other. Button presses and the invite check
 * read m_NowChatItemData.
 */
#include "social/chat/ChatInfoView.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/friends/CFriendsMgr.h"

namespace Social {

void ChatInfoView::describe(engine::Type<ChatInfoView>& type) {
    type.field("m_rtfSelf", &ChatInfoView::m_rtfSelf)
        .required("m_btnClose", &ChatInfoView::m_btnClose)
        .field("m_BtnCillect", &ChatInfoView::m_BtnCillect)
        .required("m_textName", &ChatInfoView::m_textName)
        .required("m_btnInvite", &ChatInfoView::m_btnInvite)
        .required("m_btnPrivateChat", &ChatInfoView::m_btnPrivateChat)
        .required("m_btnProfile", &ChatInfoView::m_btnProfile)
        .required("m_btnBlackList", &ChatInfoView::m_btnBlackList);
}

void ChatInfoView::Awake() {
    if (!m_rtfSelf) m_rtfSelf = &transform();
    m_btnClose->onClick().addListener(base::Callback<>::member(this, &ChatInfoView::OnClickCloseMask));
}

void ChatInfoView::Init() {
    m_rtfSelf->setSizeDelta({0, 0});
    hideMask();
}

void ChatInfoView::hideMask() {
    m_btnClose->object().setActive(false);
    if (m_BtnCillect) m_BtnCillect->setActive(false);
}

bool ChatInfoView::isOpen() const {
    return m_btnClose->object().activeSelf();
}

// Each call adds listeners to the ones already there, so a second call would make one press run
// two actions.
void ChatInfoView::SetButtonCallback(Action onInvite, Action onPrivateChat, Action onProfile, Action onBlackList) {
    const auto bind = [this](engine::Button& button, Action action, bool lockFirst) {
        engine::Ref<engine::Button> self(&button);
        button.onClick().addListener(base::Callback<>(lifetime(), [this, self, action, lockFirst] {
            // The invite button goes dead before its action runs, so a second press does not
            // repeat the request; the next SetButtonsEnable decides its state again.
            if (lockFirst && self) self->setInteractable(false);
            if (action) action(m_NowChatItemData);
        }));
    };
    bind(*m_btnInvite, std::move(onInvite), true);
    bind(*m_btnPrivateChat, std::move(onPrivateChat), false);
    bind(*m_btnProfile, std::move(onProfile), false);
    bind(*m_btnBlackList, std::move(onBlackList), false);
}

glm::vec2 ChatInfoView::pivotAt(glm::vec2 position) {
    // Downward the popup needs 182 units under the point. At y = -178 it ends at exactly -360 and
    // still opens downward; at y = -200 it would reach -382, so it opens upward.
    return position.y - _v2ViewSize.y < SCREEN_BOTTOM ? glm::vec2(0, 0) : glm::vec2(0, 1);
}

void ChatInfoView::OpenView(glm::vec2 position, const ChatItemPtr& message) {
    m_rtfSelf->setPivot(pivotAt(position));
    m_rtfSelf->setLocalPosition({position.x, position.y, 0});
    m_textName->setText(message && message->playerData ? message->playerData->_sNickName() : std::string());
    m_NowChatItemData = message;
    // The message must be stored before this call, which reads its sender's id. The buttons that
    // follow the flag, the close mask among them, stay locked until the size tween ends.
    SetButtonsEnable(false);
    m_btnClose->object().setActive(true);
    if (m_BtnCillect) m_BtnCillect->setActive(true);
    Open([self = engine::Ref<ChatInfoView>(this)] {
        if (self) self->SetButtonsEnable(true);
    });
}

void ChatInfoView::SetButtonsEnable(bool on) {
    const std::string id =
        m_NowChatItemData && m_NowChatItemData->playerData ? m_NowChatItemData->playerData->_sID() : std::string();
    m_btnInvite->setInteractable(!id.empty() && CFriendsMgr::isIdCanAddFriend(id));
    m_btnPrivateChat->setInteractable(on);
    m_btnProfile->setInteractable(on);
    m_btnBlackList->setInteractable(on);
    m_btnClose->setInteractable(on);
}

void ChatInfoView::Open(std::function<void()> onEnd) {
    m_tween.kill();
    m_tween = engine::tween::size(*m_rtfSelf, _v2ViewSize, kSeconds)
                  .setEase(engine::Ease::OutBack)
                  .onComplete(std::move(onEnd));
}

void ChatInfoView::Close(std::function<void()> onEnd) {
    m_tween.kill();
    m_tween =
        engine::tween::size(*m_rtfSelf, {0, 0}, kSeconds).setEase(engine::Ease::InBack).onComplete(std::move(onEnd));
}

void ChatInfoView::CloseView(std::function<void()> onEnd) {
    // The mask goes only after the shrink, so isOpen stays true while the popup is closing.
    Close([self = engine::Ref<ChatInfoView>(this), onEnd = std::move(onEnd)] {
        if (self) self->hideMask();
        if (onEnd) onEnd();
    });
}

void ChatInfoView::OnClickCloseMask() {
    CloseView();
}

}  // namespace Social
