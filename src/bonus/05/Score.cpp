/*
 * Shows a score and blinks it when it changes. playWashPointAni chains fades from fadeTo into one
 * sequence and calls setScore while the number is faded out.
 */
#include "bonus/05/Score.h"

#include "base/NumberFormat.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame05 {

namespace {
constexpr float kHoldAfter = 1.0f;
}

void Score::describe(engine::Type<Score>& type) {
    type.required("m_textScoreValue", &Score::m_textScoreValue)
        .required("m_canvasGroupScore", &Score::m_canvasGroupScore)
        .field("m_iFadeTimes", &Score::m_iFadeTimes)
        .field("m_fFadeTime", &Score::m_fFadeTime);
}

void Score::setScore(int score) {
    m_iNewScore = score;
    if (m_textScoreValue) m_textScoreValue->ShowWords(base::formatNumber(static_cast<int64_t>(score), "N0"));
}

engine::Tween Score::fadeTo(float alpha) {
    // Without a canvas group the alpha reads as 1 and writes do nothing, but the tween still takes
    // its time, so the sequence keeps its length.
    return engine::tween::to(
               *this, [this] { return m_canvasGroupScore ? m_canvasGroupScore->alpha() : 1.0f; },
               [this](float a) {
                   if (m_canvasGroupScore) m_canvasGroupScore->setAlpha(a);
               },
               alpha, m_fFadeTime)
        .setEase(engine::Ease::InExpo);
}

void Score::playWashPointAni(int score, base::Callback<> callback) {
    m_iNewScore = score;
    m_seqScoreAni.kill();
    m_seqScoreAni = engine::tween::sequence(*this);
    // With 2 passes of 0.5-second fades: out, in, out, new number, in. That is 2 seconds, and the
    // hold brings the callback at 3.
    for (int pass = 0; pass < m_iFadeTimes; ++pass) {
        m_seqScoreAni.append(fadeTo(0));
        // Reads m_iNewScore when it runs, so a setScore made during the blink decides the number
        // shown.
        if (pass + 1 == m_iFadeTimes) m_seqScoreAni.appendCallback([this] { setScore(m_iNewScore); });
        m_seqScoreAni.append(fadeTo(1));
    }
    if (m_iFadeTimes <= 0) setScore(score);
    m_seqScoreAni.appendInterval(kHoldAfter).appendCallback([callback = std::move(callback)] { callback(); });
}

}  // namespace BonusGame05
