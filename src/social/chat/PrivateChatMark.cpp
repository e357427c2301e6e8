#include "social/chat/PrivateChatMark.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace Social {

void PrivateChatMark::describe(engine::Type<PrivateChatMark>& type) {
    type.field("m_rtfChatMark", &PrivateChatMark::m_rtfChatMark);
}

void PrivateChatMark::Awake() {
    if (!m_rtfChatMark) m_rtfChatMark = &object().transform();
    m_rtfChatMark->setLocalScale(glm::vec3(0));
    m_rtfChatMark->object().setActive(false);
}

void PrivateChatMark::ShowMark() {
    m_tweenMark.kill();
    m_rtfChatMark->object().setActive(true);
    m_tweenMark = engine::tween::scale(*m_rtfChatMark, 1.0f, kPopSeconds).setEase(engine::Ease::OutBack);
}

void PrivateChatMark::HideMark() {
    m_tweenMark.kill();
    engine::Ref<engine::Transform> mark = m_rtfChatMark;
    m_tweenMark =
        engine::tween::scale(*m_rtfChatMark, 0.0f, kPopSeconds).setEase(engine::Ease::InBack).onComplete([mark] {
            if (mark) mark->object().setActive(false);
        });
}

}  // namespace Social
