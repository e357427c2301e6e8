/*
 * Plays two win displays over one shared score counter and one callback slot. A slide's win is
 * counted and then sent flying, and the callback runs as the flight begins. The total goes through
 * a longer chain: backdrop, title drop, count, then a pulse with a timer beside it that runs the
 * callback. Missing pieces are skipped so that the chain still reaches done.
 */
#include "bonus/04/CWinAni.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 2;
}  // namespace

void CWinAni::describe(engine::Type<CWinAni>& type) {
    type.field("m_imgWin", &CWinAni::m_imgWin)
        .field("m_rtfWin", &CWinAni::m_rtfWin)
        .field("m_goBlackBG", &CWinAni::m_goBlackBG)
        .required("m_ScoreAni", &CWinAni::m_ScoreAni)
        .field("m_fTargetHight", &CWinAni::m_fTargetHight)
        .field("m_fFallInTime", &CWinAni::m_fFallInTime)
        .field("m_fCallBackDelay", &CWinAni::m_fCallBackDelay)
        .field("m_fWinScorePositionY", &CWinAni::m_fWinScorePositionY)
        .field("m_fTotalWinScorePositionY", &CWinAni::m_fTotalWinScorePositionY)
        .field("m_aniCurveEndScale", &CWinAni::m_aniCurveEndScale);
}

void CWinAni::initWinAni() {
    if (m_goBlackBG) m_goBlackBG->setActive(false);
    if (m_rtfWin) m_rtfWin->object().setActive(false);
    if (m_ScoreAni) m_ScoreAni->initScoreAni();
}

// The slot is emptied first, so the callback may start another play and store a new one.
void CWinAni::done() {
    auto callback = std::exchange(m_CallBack, {});
    if (callback) callback();
}

void CWinAni::playWinAni(int _iScore, WinAniEndCallBack _CallBack) {
    m_iScore = _iScore;
    m_CallBack = std::move(_CallBack);
    CWinScore* score = m_ScoreAni.get();
    // With no counter there is nothing to wait for, so the callback runs before this method
    // returns.
    if (!score) return done();
    score->setPositionY(m_fWinScorePositionY);
    score->playScoreAni(_iScore, base::Callback<>(lifetime(), [this] {
                            if (m_ScoreAni)
                                m_ScoreAni->moveScoreToTarget(base::Callback<>(lifetime(), [this] { done(); }));
                        }));
}

void CWinAni::playTotalWinAni(int _iScore, WinAniEndCallBack _CallBack) {
    m_iScore = _iScore;
    m_CallBack = std::move(_CallBack);
    if (m_goBlackBG) m_goBlackBG->setActive(true);
    CWinScore* score = m_ScoreAni.get();
    if (score) {
        score->setPositionY(m_fTotalWinScorePositionY);
        // Switches on the score object, which the flight after a slide's win switches off at its
        // end, and sets the held score to 0.
        score->resetScore();
    }
    engine::Transform* title = m_rtfWin.get();
    // Captures only this and reads the score from m_iScore, so the copy kept by the title's tween
    // stays usable after this method has returned.
    const auto countUp = [this] {
        if (!m_ScoreAni) return done();
        m_ScoreAni->playScoreAni(m_iScore, base::Callback<>(lifetime(), [this] {
                                     if (m_rtfWin)
                                         m_AniTweener = engine::tween::scale(*m_rtfWin, kPulseScale, kPulseSeconds)
                                                            .setEase(m_aniCurveEndScale)
                                                            .setLoops(-1);
                                     // The pulse loops without end and so has no completion to
                                     // wait for; this timer runs the callback while the title goes
                                     // on pulsing.
                                     m_twTimer = engine::tween::delayedCall(
                                         *this, m_fCallBackDelay, [this] { done(); }, engine::TweenClock::Game);
                                 }));
    };
    // Without a title the count starts at once instead of after the drop.
    if (!title) return countUp();
    title->object().setActive(true);
    // An earlier pulse may have left the title enlarged, and the kill below stops it from scaling
    // on during the drop.
    title->setLocalScale(glm::vec3(1));
    m_AniTweener.kill();
    // Axis 1 is y; the drop begins at the height where the title stands now.
    m_AniTweener = engine::tween::moveLocalAxis(*title, 1, m_fTargetHight, m_fFallInTime)
                       .setEase(engine::Ease::OutBounce)
                       .onComplete(countUp);
}

}  // namespace BonusGame04
