/*
 * Runs a win amount through one tween sequence and calls back at its end. `m_bRunMoney` is set
 * from an accepted call until the sequence completes, and the callback waits in `m_action` for
 * that time.
 */
#include "slot/show/SpeedUpWinEffect.h"

#include "base/NumberFormat.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "ui/sound/SoundPlayer.h"

namespace slot {

void SpeedUpWinEffect::describe(engine::Type<SpeedUpWinEffect>& type) {
    type.field("m_cCanvasGroup", &SpeedUpWinEffect::m_cCanvasGroup)
        .field("m_uichargenerator", &SpeedUpWinEffect::m_uichargenerator)
        .field("m_audioclip", &SpeedUpWinEffect::m_audioclip);
}

void SpeedUpWinEffect::showEarnMoney(int64_t _iMoney, base::Callback<> _action, float) {
    // Tested before the running flag, so an empty win calls back at once even while another amount
    // is showing.
    if (_iMoney <= 0) {
        _action();
        return;
    }
    // The dropped call's callback is neither kept nor run; a caller that waits for it can ask
    // `running()` first.
    if (m_bRunMoney) return;
    m_bRunMoney = true;
    m_action = std::move(_action);
    if (auto* number = m_uichargenerator.get()) number->ShowWork(base::formatNumber(_iMoney, "N0"));
    object().setActive(true);
    engine::CanvasGroup* group = m_cCanvasGroup.get();
    if (group) group->setAlpha(1);
    const auto alpha = [this](float to) {
        // The group is looked up again at each step: if it is gone, the sequence still runs its
        // length and the callback still comes.
        return engine::tween::to(
            *this, [this] { return m_cCanvasGroup ? m_cCanvasGroup->alpha() : 0.0f; },
            [this](float a) {
                if (m_cCanvasGroup) m_cCanvasGroup->setAlpha(a);
            },
            to, kFade);
    };
    m_sequence.kill();
    m_sequence = engine::tween::sequence(*this);
    m_sequence.append(alpha(1)).appendInterval(kHold).append(alpha(0)).onComplete([this] {
        // The object is off, the flag clear and `m_action` empty before the callback runs, so the
        // callback can itself start the next display.
        object().setActive(false);
        m_bRunMoney = false;
        auto action = std::exchange(m_action, {});
        action();
    });
    ui::SoundPlayer::PlaySound(m_audioclip.shared());
}

// Destroying the display midway drops the callback without calling it.
void SpeedUpWinEffect::OnDestroy() {
    m_action = {};
    m_sequence.kill();
}

}  // namespace slot
