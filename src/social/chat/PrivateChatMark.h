#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace Social {

/// The popping mark of unread private messages on the chat room's private tab.
class PrivateChatMark : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.1f;

    static void describe(engine::Type<PrivateChatMark>& type);
    void ShowMark();
    void HideMark();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> m_rtfChatMark;
    engine::Tween m_tweenMark;
};

}  // namespace Social
