#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace Social {

/// The popping mark of unread private messages on the toolbar's chat entrance; it registers itself with the chat.
class ChatEnteranceMark : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.1f;

    static void describe(engine::Type<ChatEnteranceMark>& type);
    void ShowMark();
    void HideMark();
    bool showing() const { return m_bShowing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> m_rtfChatMark;
    engine::Tween m_tweenMark;
    bool m_bShowing = false;
};

}  // namespace Social
