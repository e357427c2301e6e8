/*
 * Shows a won amount in a popup that counts up, holds and fades, then calls back. A single
 * sequence sets the timing, and its completion hides the popup, stops the looping sound and runs
 * the caller's action. m_bRunMoney marks a show in progress and is cleared only there. The
 * fireworks variant changes nothing but the showExtras hook, called with true at the start and
 * false at the end.
 */
#include "slot/show/CGameControlWinEffect.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "slot/show/CoinEruption.h"

namespace slot {

void CGameControlWinEffect::describe(engine::Type<CGameControlWinEffect>& type) {
    type.field("m_cCanvasGroup", &CGameControlWinEffect::m_cCanvasGroup)
        .field("m_uiScore", &CGameControlWinEffect::m_uiScore)
        .field("m_audioclip", &CGameControlWinEffect::m_audioclip);
}

void CGameControlWinEffect::showEarnMoney(int64_t _iMoney, base::Callback<> _action, float _fDuration) {
    // Tested before the running check, so an empty win calls back at once even during a show.
    if (_iMoney <= 0) {
        _action();
        return;
    }
    if (m_bRunMoney) return;
    m_action = std::move(_action);
    m_bRunMoney = true;
    UITools::UIModifiedCharGenerator* score = m_uiScore.get();
    engine::CanvasGroup* group = m_cCanvasGroup.get();
    if (score) {
        score->ShowWords(base::formatNumber(_iMoney, "N0"));
        score->transform().setLocalScale({0, 0, 0});
    }
    if (group) group->setAlpha(1);
    object().setActive(true);
    showExtras(true);

    const float d = _fDuration;
    // The count tween reads its start value from here.
    m_iShown = 0;
    m_sequence.kill();
    m_sequence = engine::tween::sequence(*this);
    const auto alpha = [this](float to, float seconds) {
        return engine::tween::to(
            *this, [this] { return m_cCanvasGroup ? m_cCanvasGroup->alpha() : 0.0f; },
            [this](float a) {
                if (m_cCanvasGroup) m_cCanvasGroup->setAlpha(a);
            },
            to, seconds);
    };
    // With d = 4 the popup scales in during the first second, counts until 2, holds until 3 and is
    // gone at 4.
    m_sequence.append(alpha(1, d / 4));
    if (score) m_sequence.join(engine::tween::scale(score->transform(), 1.0f, d / 4).setEase(engine::Ease::OutBack));
    m_sequence.join(engine::tween::to(
                        *this, [this] { return m_iShown; },
                        [this](int64_t v) {
                            m_iShown = v;
                            if (m_uiScore) m_uiScore->ShowWords(base::formatNumber(v, "N0"));
                        },
                        _iMoney, d / 2)
                        .setEase(engine::Ease::OutQuad));
    m_sequence.appendInterval(d / 4);
    m_sequence.append(alpha(0, d / 4));
    if (score) m_sequence.join(engine::tween::scale(score->transform(), 0.0f, d / 4).setEase(engine::Ease::InBack));
    m_sequence.onComplete([this] {
        showExtras(false);
        object().setActive(false);
        // The flag is cleared and the action moved out before the call, so the action may start
        // the next show itself.
        m_bRunMoney = false;
        if (m_audioWinEffectBGM) m_audioWinEffectBGM->Stop();
        auto action = std::exchange(m_action, {});
        action();
    });

    ui::SoundPlayer::PlayLoopSound(m_audioclip.shared(), m_audioWinEffectBGM);
    // 0.75 d is the moment the fade-out begins.
    eruptGameCoins(_iMoney, 0.75f * d, transform());
}

// Drops a pending action without running it.
void CGameControlWinEffect::OnDestroy() {
    if (m_audioWinEffectBGM) m_audioWinEffectBGM->Stop();
    m_audioWinEffectBGM.reset();
    m_action = {};
    m_sequence.kill();
}

void CSlotWinWithFireWork::describe(engine::Type<CSlotWinWithFireWork>& type) {
    type.base<CGameControlWinEffect>();
    type.field("m_winParticle", &CSlotWinWithFireWork::m_winParticle);
}

void CSlotWinWithFireWork::showExtras(bool show) {
    if (engine::Object* particle = m_winParticle.get()) particle->setActive(show);
}

}  // namespace slot
