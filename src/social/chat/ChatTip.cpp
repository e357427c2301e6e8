/*
 * Blinks an unread sign by fading its image in an endless loop; hiding pauses the fade, so the
 * next show can restart it.
 */
#include "social/chat/ChatTip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "social/chat/ChatRoomMgr.h"

namespace Social {

void ChatTip::describe(engine::Type<ChatTip>& type) {
    type.required("m_imgChatTip", &ChatTip::m_imgChatTip).field("m_bRegistToMgr", &ChatTip::m_bRegistToMgr);
}

void ChatTip::setAlpha(float alpha) {
    m_imgChatTip->setColor({1, 1, 1, alpha});
}

void ChatTip::Awake() {
    setAlpha(0);
    m_bIsShowing = false;
    // Comes last, because registering may call `ShowTip` at once and the reset above would undo
    // it.
    if (m_bRegistToMgr) ChatRoomMgr::_instance().RegisterEntranceTip(this);
}

void ChatTip::OnDestroy() {
    m_tweenMark.kill();
    // Asks `exists()` first, as `_instance()` would create a new manager during the per-login
    // reset.
    if (m_bRegistToMgr && ChatRoomMgr::exists()) ChatRoomMgr::_instance().RegisterEntranceTip(nullptr);
}

void ChatTip::ShowTip() {
    if (m_bIsShowing) return;
    if (m_tweenMark.active()) {
        m_tweenMark.restart();
    } else {
        setAlpha(0);
        engine::Image& image = *m_imgChatTip;
        m_tweenMark = engine::tween::fade(
                          *this, [&image] { return image.color(); }, [&image](glm::vec4 c) { image.setColor(c); }, 1.0f,
                          kBlinkSeconds)
                          .setEase(engine::Ease::OutSine)
                          .setLoops(-1, engine::LoopType::Yoyo)
                          .setAutoKill(false);
    }
    m_bIsShowing = true;
}

void ChatTip::HideTip() {
    if (!m_bIsShowing) return;
    // Alpha is set to 0 by hand, since pausing would leave the image half faded.
    setAlpha(0);
    m_tweenMark.pause();
    m_bIsShowing = false;
}

}  // namespace Social
