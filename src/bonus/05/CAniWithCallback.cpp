/*
 * Runs one animator clip at a time and holds the caller's callback until the clip ends. Control
 * leaves through play and comes back through the clip's event, which switches the animator off
 * again. With no animator the callback runs at once, so a caller's chain goes on.
 */
#include "bonus/05/CAniWithCallback.h"

#include <utility>

#include "engine/scene/Type.h"

namespace BonusGame05 {

void CAniWithCallback::describe(engine::Type<CAniWithCallback>& type) {
    type.required("m_callbackAnimator", &CAniWithCallback::m_callbackAnimator)
        .method("onAniEnd", &CAniWithCallback::onAniEnd);
}

void CAniWithCallback::Awake() {
    if (m_callbackAnimator) m_callbackAnimator->setEnabled(false);
}

void CAniWithCallback::play(std::string_view state, base::Callback<> callback) {
    m_uaEndCallback = std::move(callback);
    if (!m_callbackAnimator) {
        onAniEnd();
        return;
    }
    m_callbackAnimator->setEnabled(true);
    // A pause leaves the speed at 0; without this reset the next clip would stand still and never
    // reach its end event.
    m_callbackAnimator->setSpeed(1);
    m_callbackAnimator->Play(state, -1, 0);
}

void CAniWithCallback::onAniEnd() {
    if (m_callbackAnimator) m_callbackAnimator->setEnabled(false);
    // The slot is emptied before the call, so the callback may start another play without its new
    // callback being wiped.
    std::exchange(m_uaEndCallback, {})();
}

void CAniWithCallback::pauseAnimation() {
    if (m_callbackAnimator) m_callbackAnimator->setSpeed(0);
}

void CAniWithCallback::unPauseAnimation() {
    if (m_callbackAnimator) m_callbackAnimator->setSpeed(1);
}

}  // namespace BonusGame05
