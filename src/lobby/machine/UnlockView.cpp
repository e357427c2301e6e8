/*
 * Shows what a locked machine costs and scales its panel in and out. SetData takes from bHasGame
 * whether the m_goForSale objects appear, and the click handler checks the same flag. OpenView and
 * CloseView mirror each other: an empty callback jumps to the end state, while a filled one waits
 * for a tween or, when m_bOpen already fits, is called at once. Both need m_unlockPanel and return
 * before the callback without it.
 */
#include "lobby/machine/UnlockView.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

void UnlockView::describe(engine::Type<UnlockView>& type) {
    type.field("m_textUnlockDia", &UnlockView::m_textUnlockDia)
        .field("m_unlockMessage", &UnlockView::m_unlockMessage)
        .field("m_unlock", &UnlockView::m_unlock)
        .required("m_unlockPanel", &UnlockView::m_unlockPanel)
        .field("m_goForSale", &UnlockView::m_goForSale)
        .field("m_fViewScaleTime", &UnlockView::m_fViewScaleTime);
}

void UnlockView::InitView(std::function<void()> onUnlock) {
    m_onUnlock = std::move(onUnlock);
    if (!m_unlock) return;
    // The old listeners go first, so that a second InitView does not make one click fire twice.
    m_unlock->onClick().removeAllListeners();
    m_unlock->onClick().addListener(base::Callback<>(lifetime(), [this] {
        // Both are read at the click, not at registration, because SetData may have changed the
        // machine since.
        if (m_onUnlock && m_bForSale) m_onUnlock();
    }));
}

void UnlockView::SetData(const MachineData& machine) {
    m_bForSale = machine.bHasGame;
    if (m_textUnlockDia) m_textUnlockDia->ShowWords(base::formatNumber(int64_t{machine.iUnLockDia}, "N0"));
    for (const engine::Ref<engine::Object>& shown : m_goForSale)
        if (shown) shown->setActive(m_bForSale);
    if (m_unlockMessage) m_unlockMessage->setText(machine.sUnlockLv);
}

void UnlockView::OpenView(std::function<void()> endCallback) {
    engine::Transform* panel = m_unlockPanel.get();
    if (!panel) return;
    if (!endCallback) {
        // A tween still running would go on changing the scale set here.
        m_tweenScale.kill();
        m_bOpen = true;
        panel->setLocalScale(glm::vec3(1.0f));
        panel->object().setActive(true);
        return;
    }
    if (m_bOpen) {
        endCallback();
        return;
    }
    m_tweenScale.kill();
    // Zero scale goes in before the activation, so that the panel does not appear at its old size
    // first.
    panel->setLocalScale(glm::vec3(0.0f));
    panel->object().setActive(true);
    engine::Ref<UnlockView> self(this);
    m_tweenScale = engine::tween::scale(*panel, 1.0f, m_fViewScaleTime)
                       .setEase(engine::Ease::OutBack)
                       .onComplete([self, endCallback] {
                           // The view counts as open from the end of the tween, not from its
                           // start. It may be gone by then, so it is checked; the callback runs
                           // either way.
                           if (self) self->m_bOpen = true;
                           endCallback();
                       });
}

void UnlockView::CloseView(std::function<void()> endCallback) {
    engine::Transform* panel = m_unlockPanel.get();
    if (!panel) return;
    if (!endCallback) {
        m_tweenScale.kill();
        m_bOpen = false;
        panel->setLocalScale(glm::vec3(0.0f));
        panel->object().setActive(false);
        return;
    }
    if (!m_bOpen) {
        endCallback();
        return;
    }
    m_tweenScale.kill();
    engine::Ref<UnlockView> self(this);
    // The panel is switched off after the shrinking, through a Ref that tells whether it still
    // exists by then.
    engine::Ref<engine::Transform> ref(panel);
    m_tweenScale = engine::tween::scale(*panel, 0.0f, m_fViewScaleTime)
                       .setEase(engine::Ease::InCubic)
                       .onComplete([self, ref, endCallback] {
                           if (self) self->m_bOpen = false;
                           if (ref) ref->object().setActive(false);
                           endCallback();
                       });
}

}  // namespace Lobby
