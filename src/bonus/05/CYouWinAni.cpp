#include "bonus/05/CYouWinAni.h"

#include <utility>

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

void CYouWinAni::describe(engine::Type<CYouWinAni>& type) {
    type.required("m_aniYouWin", &CYouWinAni::m_aniYouWin)
        .field("m_canvasBG", &CYouWinAni::m_canvasBG)
        .required("m_uiMCGScore", &CYouWinAni::m_uiMCGScore)
        .method("onTitleShowIn", &CYouWinAni::onTitleShowIn);
}

void CYouWinAni::initWinAni() {
    object().setActive(false);
    if (m_aniYouWin) m_aniYouWin->setEnabled(false);
    if (m_canvasBG) m_canvasBG->setEnabled(false);
}

void CYouWinAni::show(int64_t value) {
    m_iScore = value;
    if (m_uiMCGScore) m_uiMCGScore->ShowWords(base::formatNumber(value, "N0"));
}

void CYouWinAni::showTotalWinAni(int win, base::Callback<> callback) {
    m_iWashScore = win;
    m_uaEndCallback = std::move(callback);
    if (m_aniYouWin) m_aniYouWin->setEnabled(true);
    if (m_canvasBG) m_canvasBG->setEnabled(true);
    object().setActive(true);
    if (m_uiMCGScore) m_uiMCGScore->ShowWords("");
    if (!m_aniYouWin) {
        onTitleShowIn();
        return;
    }
    m_aniYouWin->Play("Youwin", -1, 0);
}

void CYouWinAni::onTitleShowIn() {
    m_twWinAni.kill();
    m_iScore = 0;
    m_twWinAni = engine::tween::to(
                     *this, [this] { return m_iScore; }, [this](int64_t v) { show(v); },
                     static_cast<int64_t>(m_iWashScore), kCountSeconds)
                     .setEase(engine::Ease::Linear)
                     .onComplete([this] { onWashScoreEnd(); });
}

void CYouWinAni::onWashScoreEnd() {
    show(m_iWashScore);
    if (m_aniYouWin) m_aniYouWin->SetTrigger("ScoreWashEnd");
    engine::tween::delayedCall(
        *this, kHoldSeconds, [this] { std::exchange(m_uaEndCallback, {})(); }, engine::TweenClock::Unscaled);
}

void CYouWinAni::pauseAnimation() {
    m_twWinAni.togglePause();
}

void CYouWinAni::unPauseAnimation() {
    m_twWinAni.togglePause();
}

void CYouWinAni::OnDestroy() {
    m_twWinAni.kill();
}

}  // namespace BonusGame05
