/*
 * Pops a mark in and out by scaling it between 0 and 1. Awake hides the mark and hands the
 * component to ChatRoomMgr, and OnDestroy takes it back while that manager still exists.
 * m_bShowing records the wanted state, so repeated calls do not restart a running tween.
 */
#include "social/chat/ChatEnteranceMark.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "social/chat/ChatRoomMgr.h"

namespace Social {

void ChatEnteranceMark::describe(engine::Type<ChatEnteranceMark>& type) {
    type.field("m_rtfChatMark", &ChatEnteranceMark::m_rtfChatMark);
}

void ChatEnteranceMark::Awake() {
    if (!m_rtfChatMark) m_rtfChatMark = &object().transform();
    m_rtfChatMark->setLocalScale(glm::vec3(0));
    m_rtfChatMark->object().setActive(false);
    ChatRoomMgr::_instance().RegisterEntranceMark(this);
}

void ChatEnteranceMark::OnDestroy() {
    m_tweenMark.kill();
    if (ChatRoomMgr::exists()) ChatRoomMgr::_instance().RegisterEntranceMark(nullptr);
}

void ChatEnteranceMark::ShowMark() {
    if (m_bShowing) return;
    m_tweenMark.kill();
    m_rtfChatMark->object().setActive(true);
    m_bShowing = true;
    m_tweenMark = engine::tween::scale(*m_rtfChatMark, 1.0f, kPopSeconds).setEase(engine::Ease::OutBack);
}

void ChatEnteranceMark::HideMark() {
    if (!m_bShowing) return;
    m_tweenMark.kill();
    m_bShowing = false;
    // The mark must stay active until the shrink ends, so it is switched off on completion; the
    // Ref is tested there because the mark may be gone by then.
    engine::Ref<engine::Transform> mark = m_rtfChatMark;
    m_tweenMark =
        engine::tween::scale(*m_rtfChatMark, 0.0f, kPopSeconds).setEase(engine::Ease::InBack).onComplete([mark] {
            if (mark) mark->object().setActive(false);
        });
}

}  // namespace Social
