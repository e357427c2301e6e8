/*
 * Runs the total-win display as a chain of callbacks. playWinScore keeps the caller's callback,
 * scales the panel in and starts the count; the end of the count leads to onCounted, which starts
 * the pulse and a delayed call that finally runs the kept callback. init must come first, since it
 * sets the panel to scale zero, from which it grows.
 */
#include "bonus/03/CWin.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace Bonus03 {

void CWinScore::describe(engine::Type<CWinScore>& type) {
    type.required("m_uiWord", &CWinScore::m_uiWord).field("m_fRunTime", &CWinScore::m_fRunTime);
}

void CWinScore::blank() {
    if (Bonus::CountUpLabel* label = m_uiWord.get()) {
        label->show(0);
        label->stop();
    }
}

void CWinScore::playScore(int32_t score, ScoreAniEndCallBack done) {
    m_iScore = score;
    Bonus::CountUpLabel* label = m_uiWord.get();
    if (!label) {
        done();
        return;
    }
    // Back to zero first, so the count starts there and not at a figure left on the label.
    label->show(0);
    label->countTo(score, m_fRunTime, engine::Ease::InCubic, std::move(done));
}

void CWinScore::pauseAnimation() {
    if (Bonus::CountUpLabel* label = m_uiWord.get()) label->pauseAnimation();
}

void CWinScore::unPauseAnimation() {
    if (Bonus::CountUpLabel* label = m_uiWord.get()) label->unPauseAnimation();
}

void CWin::describe(engine::Type<CWin>& type) {
    type.field("m_goBlackBG", &CWin::m_goBlackBG)
        .required("m_rtfWin", &CWin::m_rtfWin)
        .field("m_fScaleTime", &CWin::m_fScaleTime)
        .required("m_winScore", &CWin::m_winScore);
}

void CWin::init() {
    if (engine::Object* dim = m_goBlackBG.get()) dim->setActive(false);
    if (CWinScore* score = m_winScore.get()) score->blank();
    if (engine::Object* panel = m_rtfWin.get()) panel->transform().setLocalScale({0, 0, 0});
}

void CWin::playWinScore(int32_t score, WinScoreEndCallback done) {
    m_iWinScore = score;
    m_Callback = std::move(done);
    if (score <= 0) {
        // Nothing to show: the display ends at once.
        WinScoreEndCallback callback = std::move(m_Callback);
        // The member is emptied before the call, so a callback that starts another display can
        // store its own here without losing it.
        m_Callback = {};
        callback();
        return;
    }
    if (engine::Object* dim = m_goBlackBG.get()) dim->setActive(true);
    if (engine::Object* panel = m_rtfWin.get()) {
        panel->setActive(true);
        m_AniTweener = engine::tween::scale(panel->transform(), 1.0f, m_fScaleTime).setEase(engine::Ease::OutBack);
    }
    if (CWinScore* count = m_winScore.get())
        count->playScore(score, base::Callback<>::member(this, &CWin::onCounted));
    else
        onCounted();
}

// Runs when the count ends, or straight from playWinScore when there is no count. The end is timed
// even without a panel, so the caller still gets its callback.
void CWin::onCounted() {
    engine::Object* panel = m_rtfWin.get();
    if (panel) {
        // With the default m_fScaleTime of 1 s a step is 0.25 s: four steps take 1 s and the rest
        // another 1 s, so a loop lasts 2 s. The end call below, 1 s after the count, falls as the
        // first pulses finish.
        const float step = m_fScaleTime * 0.25f;
        auto pulse = engine::tween::sequence(*this);
        engine::Transform& t = panel->transform();
        pulse.append(engine::tween::scale(t, 1.1f, step).setEase(engine::Ease::InOutQuad))
            .append(engine::tween::scale(t, 1.0f, step).setEase(engine::Ease::InOutQuad))
            .append(engine::tween::scale(t, 1.1f, step).setEase(engine::Ease::InOutQuad))
            .append(engine::tween::scale(t, 1.0f, step).setEase(engine::Ease::InOutQuad))
            .appendInterval(m_fScaleTime);
        pulse.setLoops(-1);
        m_seqWaitAni = pulse;
    }
    // The delayed call holds a Ref and tests it, as the display may be gone by the time it fires.
    engine::Ref<CWin> self(this);
    m_AniTweener = engine::tween::delayedCall(
        *this, m_fScaleTime,
        [self] {
            if (!self) return;
            WinScoreEndCallback callback = std::move(self->m_Callback);
            self->m_Callback = {};
            callback();
        },
        engine::TweenClock::Game);
}

void CWin::pauseAnimation() {
    TweenAnimator::pauseAnimation();
    // The count runs on its label and is not among tweens(), so it has to be paused separately.
    if (CWinScore* count = m_winScore.get()) count->pauseAnimation();
}

void CWin::unPauseAnimation() {
    TweenAnimator::unPauseAnimation();
    if (CWinScore* count = m_winScore.get()) count->unPauseAnimation();
}

}  // namespace Bonus03
