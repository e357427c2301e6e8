#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace Social {

/// The blinking tip of unread world messages, on the chat room's world tab and on the toolbar's entrance (the one
/// with `m_bRegistToMgr` registers itself with the chat).
class ChatTip : public engine::Component {
public:
    static constexpr float kBlinkSeconds = 0.8f;

    static void describe(engine::Type<ChatTip>& type);
    void ShowTip();
    void HideTip();
    bool showing() const { return m_bIsShowing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void setAlpha(float alpha);

    engine::Ref<engine::Image> m_imgChatTip;
    bool m_bRegistToMgr = false;
    engine::Tween m_tweenMark;
    bool m_bIsShowing = false;
};

}  // namespace Social
