#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"

namespace engine {
class Button;
}

namespace slot {

/// Click and press-and-hold for the panel's buttons: once a button has been held for its hold time (and is
/// interactable then), the long-press action runs every frame until the finger is lifted, leaves the button, or a
/// panel clears `_bLongPress`.
class CButtonClick : public engine::Component {
public:
    using Action = std::function<void()>;
    using TimedAction = std::function<void(float)>;
    static void describe(engine::Type<CButtonClick>&);

    static void SetButtonOnClick(engine::Button* _btn, Action _actionOnClick, bool _bRemoveAllListeners);
    void SetButtonOnButtonLongPress(engine::Button* _btn, Action _actionOnLongPress, Action _actionOnCancelLongPress,
                                    bool _bRemoveAllListeners, float _fHoldTime, TimedAction _actionTiming = {},
                                    Action _actionTimingStart = {}, TimedAction _actionTimingEnd = {});
    void _bLongPress(bool on);
    bool longPressing() const { return m_bLongPress; }

protected:
    void Update() override;

private:
    void onBtnLongPress(engine::Button* _btn, bool bPress, const Action& _action);

    bool m_bLongPress = false;
    Action m_onLongPress;
};

}  // namespace slot
