/*
 * Tracks whether a pop-up counts as open, and delays its deactivation so the closing clip can
 * play.
 */
#include "social/room/PopupShow.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Social {

void PopupShow::show(engine::Object& popup) {
    // A hide still pending from an earlier close would otherwise switch off the reopened pop-up.
    m_hiding.cancel();
    m_shown = true;
    popup.setActive(true);
}

void PopupShow::hide(engine::Component& owner, engine::Object& popup) {
    m_shown = false;
    auto* animator = popup.getComponent<engine::Animator>();
    // Without a clip that can play, the pop-up disappears at once.
    if (!popup.activeInHierarchy() || !animator || !animator->hasState(kCloseState)) {
        popup.setActive(false);
        return;
    }
    animator->Play(kCloseState, 0, 0.0f);
    engine::Ref<engine::Object> target(&popup);
    m_hiding = owner.invoke(
        [target] {
            if (target) target->setActive(false);
        },
        kCloseSeconds);
}

}  // namespace Social
