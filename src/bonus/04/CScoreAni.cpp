/*
 * Blinks the total by fading its canvas group out and in, each fade starting the next from its
 * completion handler. A counter ends the chain, after which a short wait leads to the one-shot
 * callback. The new text is set while the group is faded out, so the number is not seen to jump.
 */
#include "bonus/04/CScoreAni.h"

#include "base/NumberFormat.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

namespace {
constexpr float kFirstFadeDelay = 0.1f;
}

void CScoreAni::describe(engine::Type<CScoreAni>& type) {
    type.required("m_textScoreValue", &CScoreAni::m_textScoreValue)
        .field("m_canvGroupTextScoreValue", &CScoreAni::m_canvGroupTextScoreValue)
        .field("m_iFadeTimes", &CScoreAni::m_iFadeTimes)
        .field("m_fFadeTime", &CScoreAni::m_fFadeTime)
        .field("m_fDelayTime", &CScoreAni::m_fDelayTime);
}

void CScoreAni::initScore(int _iScore) {
    m_sScore = base::formatNumber(_iScore, "N0");
    if (m_textScoreValue) m_textScoreValue->ShowWords(m_sScore);
}

engine::Tween CScoreAni::fadeTo(float alpha) {
    engine::CanvasGroup* group = m_canvGroupTextScoreValue.get();
    // With no group an empty call of the same length takes the fade's place, so the completion
    // handlers still fire and the callback is still reached.
    if (!group) return engine::tween::delayedCall(*this, m_fFadeTime, [] {}, engine::TweenClock::Game);
    return engine::tween::to(
        *group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, alpha, m_fFadeTime);
}

void CScoreAni::playScoreAni(int _iScore, ScoreAniEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    m_sScore = base::formatNumber(_iScore, "N0");
    m_iFadeCounter = 0;
    m_twTimer.kill();
    m_twTimer = engine::tween::delayedCall(*this, kFirstFadeDelay, [this] { fadeOut(); }, engine::TweenClock::Game);
}

void CScoreAni::fadeOut() {
    m_AniTweener.kill();
    m_AniTweener = fadeTo(0).onComplete([this] { fadeIn(); });
}

void CScoreAni::fadeIn() {
    ++m_iFadeCounter;
    // With 2 blinks the first pass counts 1 and fades out again; the second counts 2, sets the
    // text and ends the chain. By the default times that is 0.1 + 4 x 0.25 + 0.5 = 1.6 s from play
    // to callback.
    const bool last = m_iFadeCounter >= m_iFadeTimes;
    if (last && m_textScoreValue) m_textScoreValue->ShowWords(m_sScore);
    m_AniTweener.kill();
    m_AniTweener = fadeTo(1).onComplete([this, last] {
        if (!last) return fadeOut();
        m_twTimer = engine::tween::delayedCall(
            *this, m_fDelayTime,
            [this] {
                auto done = std::exchange(m_CallBack, {});
                if (done) done();
            },
            engine::TweenClock::Game);
    });
}

}  // namespace BonusGame04
