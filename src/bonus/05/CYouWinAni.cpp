/*
 * Shows the total win as a chain in which each stage starts the next. showTotalWinAni plays the
 * title, the title's event starts the count, and the count's end sets a trigger and a hold, after
 * which the stored callback runs. With the constants here, the callback comes 1.5 + 1.2 = 2.7
 * seconds after the title event if nothing pauses the count.
 */
#include "bonus/05/CYouWinAni.h"

#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

void CYouWinAni::describe(engine::Type<CYouWinAni>& type) {
    type.required("m_aniYouWin", &CYouWinAni::m_aniYouWin)
        .field("m_canvasBG", &CYouWinAni::m_canvasBG)
        .required("m_uiMCGScore", &CYouWinAni::m_uiMCGScore)
        .required("m_twWinAni", &CYouWinAni::m_twWinAni)
        .method("onTitleShowIn", &CYouWinAni::onTitleShowIn);
}

void CYouWinAni::initWinAni() {
    object().setActive(false);
    if (m_aniYouWin) m_aniYouWin->setEnabled(false);
    if (m_canvasBG) m_canvasBG->setEnabled(false);
}

void CYouWinAni::showTotalWinAni(int win, base::Callback<> callback) {
    m_iWashScore = win;
    m_uaEndCallback = std::move(callback);
    if (m_aniYouWin) m_aniYouWin->setEnabled(true);
    if (m_canvasBG) m_canvasBG->setEnabled(true);
    object().setActive(true);
    // Blanks the amount so that no earlier win shows while the title comes in.
    if (m_uiMCGScore) m_uiMCGScore->ShowWords("");
    if (!m_aniYouWin) {
        onTitleShowIn();
        return;
    }
    m_aniYouWin->Play("Youwin", -1, 0);
}

void CYouWinAni::onTitleShowIn() {
    // Without a count label the chain skips straight to the hold, so the callback still comes.
    if (!m_twWinAni) return onWashScoreEnd();
    m_twWinAni->show(0);
    m_twWinAni->countTo(m_iWashScore, kCountSeconds, engine::Ease::Linear,
                        base::Callback<>::member(this, &CYouWinAni::onWashScoreEnd));
}

void CYouWinAni::onWashScoreEnd() {
    if (m_aniYouWin) m_aniYouWin->SetTrigger("ScoreWashEnd");
    m_twHold = engine::tween::delayedCall(
        *this, kHoldSeconds, [this] { std::exchange(m_uaEndCallback, {})(); }, engine::TweenClock::Unscaled);
}

void CYouWinAni::pauseAnimation() {
    if (m_twWinAni) m_twWinAni->pauseAnimation();
}

void CYouWinAni::unPauseAnimation() {
    if (m_twWinAni) m_twWinAni->unPauseAnimation();
}

void CYouWinAni::OnDestroy() {
    // The pending hold captures this object, so it must not outlive it.
    m_twHold.kill();
}

}  // namespace BonusGame05
