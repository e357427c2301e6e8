/*
 * Binds click and long-press actions to buttons and repeats the long-press action on every Update
 * while the hold lasts. The hold flag and the action belong to the component, so buttons bound
 * through the same one share a single hold.
 */
#include "slot/show/CButtonClick.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "ui/buttons/UIButtonLongPress.h"

namespace slot {

void CButtonClick::describe(engine::Type<CButtonClick>&) {}

void CButtonClick::SetButtonOnClick(engine::Button* _btn, Action _actionOnClick, bool _bRemoveAllListeners) {
    if (!_btn) return;
    if (_bRemoveAllListeners) _btn->onClick().removeAllListeners();
    // Tied to the button's lifetime, unlike the long-press listeners, which use this component's.
    // An empty action adds nothing, so it can serve to clear the listeners.
    if (_actionOnClick) _btn->onClick().addListener(base::Callback<>(_btn->lifetime(), std::move(_actionOnClick)));
}

void CButtonClick::SetButtonOnButtonLongPress(engine::Button* _btn, Action _actionOnLongPress,
                                              Action _actionOnCancelLongPress, bool _bRemoveAllListeners,
                                              float _fHoldTime, TimedAction _actionTiming, Action _actionTimingStart,
                                              TimedAction _actionTimingEnd) {
    if (!_btn) return;
    auto* press = _btn->object().getComponent<ui::UIButtonLongPress>();
    if (!press) press = &_btn->object().addComponent<ui::UIButtonLongPress>();
    if (_bRemoveAllListeners) {
        press->_onLongPress().removeAllListeners();
        press->_onCancelLongPress().removeAllListeners();
    }
    // Captured as a Ref in place of the raw pointer, so that onBtnLongPress can test for a button
    // that is gone.
    engine::Ref<engine::Button> button(_btn);
    press->_onLongPress().addListener(base::Callback<>(
        lifetime(), [this, button, _actionOnLongPress] { onBtnLongPress(button.get(), true, _actionOnLongPress); }));
    press->_onCancelLongPress().addListener(base::Callback<>(lifetime(), [this, button, _actionOnCancelLongPress] {
        onBtnLongPress(button.get(), false, _actionOnCancelLongPress);
    }));
    if (_actionTimingStart) press->_onTimingStrat().addListener(base::Callback<>(lifetime(), _actionTimingStart));
    if (_actionTiming) press->_onTiming().addListener(base::Callback<float>(lifetime(), _actionTiming));
    if (_actionTimingEnd) press->_onTimingEnd().addListener(base::Callback<float>(lifetime(), _actionTimingEnd));
    // Zero or less keeps the hold time the component already has.
    if (_fHoldTime > 0) press->fHoldTime(_fHoldTime);
}

void CButtonClick::onBtnLongPress(engine::Button* _btn, bool bPress, const Action& _action) {
    if (bPress) {
        // Just the press depends on the button; a cancel goes through even if it was disabled or
        // destroyed meanwhile, so the repeat still ends.
        if (!_btn || !_btn->isInteractable()) return;
        m_bLongPress = true;
        if (_action) m_onLongPress = _action;
        return;
    }
    m_bLongPress = false;
    m_onLongPress = nullptr;
    if (_action) _action();
}

void CButtonClick::_bLongPress(bool on) {
    // Switching on repeats nothing unless an action is stored; switching off also forgets it.
    m_bLongPress = on;
    if (!on) m_onLongPress = nullptr;
}

void CButtonClick::Update() {
    if (m_bLongPress && m_onLongPress) {
        auto action = m_onLongPress;  // the action may clear the repeat
        action();
    }
}

}  // namespace slot
