/*
 * Counts a win up on a label and can then send it to a target, shrinking and fading. playScoreAni
 * reports when the count ends; moveScoreToTarget reports as the flight starts, so the caller
 * carries on while the number is still moving. After the flight the object is hidden and put back
 * as it was, ready for the next count.
 */
#include "bonus/04/CWinScore.h"

#include "base/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

void CWinScore::describe(engine::Type<CWinScore>& type) {
    type.field("m_rtfScore", &CWinScore::m_rtfScore)
        .field("m_tfMoveTarget", &CWinScore::m_tfMoveTarget)
        .field("m_fRunTime", &CWinScore::m_fRunTime)
        .field("m_fMoveTime", &CWinScore::m_fMoveTime)
        .field("m_fMoveDelay", &CWinScore::m_fMoveDelay)
        .required("m_UIWord", &CWinScore::m_UIWord)
        .field("m_cg", &CWinScore::m_cg)
        .field("m_SoundMgr", &CWinScore::m_SoundMgr);
}

namespace {
constexpr const char* kCountingSound = "ngCounting";
}

void CWinScore::updateScore() {
    // The label starts empty; a 0 leaves it so.
    if (m_UIWord && m_iScore != 0) m_UIWord->show(m_iScore);
}

void CWinScore::resetScore() {
    m_iScore = 0;
    object().setActive(true);
}

void CWinScore::setPositionY(float _fPosY) {
    // The score's own transform is optional; this component's transform is moved in its place.
    engine::Transform* t = m_rtfScore ? m_rtfScore.get() : &transform();
    const glm::vec3 at = t->localPosition();
    t->setLocalPosition({at.x, _fPosY, at.z});
}

void CWinScore::playScoreAni(int _iScore, ScoreAniEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    object().setActive(true);
    m_iScore = _iScore;
    // Without a label the callback runs at once, before this method returns, so the caller's chain
    // does not stall.
    if (!m_UIWord) {
        auto done = std::exchange(m_CallBack, {});
        if (done) done();
        return;
    }
    m_UIWord->setSound(m_SoundMgr.get(), kCountingSound);
    // Clears the number of the previous count, so the label starts again from 0.
    m_UIWord->show(0);
    m_UIWord->countTo(_iScore, m_fRunTime, engine::Ease::InCubic, base::Callback<>(lifetime(), [this] {
                          auto done = std::exchange(m_CallBack, {});
                          if (done) done();
                      }));
}

void CWinScore::moveScoreToTarget(ScoreAniEndCallBack _CallBack) {
    m_CallBack = std::move(_CallBack);
    engine::Transform* t = m_rtfScore ? m_rtfScore.get() : &transform();
    m_seqMoveAndScale.kill();
    m_seqMoveAndScale = engine::tween::sequence(*this);
    // The callback sits between the delay and the flight: with the defaults it runs at 0.5 s, and
    // the flight ends at 1.5 s.
    m_seqMoveAndScale.appendInterval(m_fMoveDelay).appendCallback([this] {
        auto done = std::exchange(m_CallBack, {});
        if (done) done();
    });
    // Either branch appends a step of m_fMoveTime, which gives the shrink and the fade below a
    // step to run beside. With no target the number shrinks on the spot.
    if (m_tfMoveTarget)
        m_seqMoveAndScale.append(engine::tween::move(*t, m_tfMoveTarget->position(), m_fMoveTime));
    else
        m_seqMoveAndScale.appendInterval(m_fMoveTime);
    m_seqMoveAndScale.join(engine::tween::scale(*t, 0.0f, m_fMoveTime).setEase(engine::Ease::InCubic));
    if (engine::CanvasGroup* group = m_cg.get())
        m_seqMoveAndScale.join(
            engine::tween::to(
                *group, [group] { return group->alpha(); }, [group](float a) { group->setAlpha(a); }, 0.0f, m_fMoveTime)
                .setEase(engine::Ease::InQuad));
    // Read before the sequence moves anything, so it holds the resting place. setPositionY
    // therefore has to come before this call, or the old height is restored.
    const glm::vec3 home = t->localPosition();
    m_seqMoveAndScale.appendCallback([this, t, home] {
        // Hidden first, so the jump back to full size, full alpha and the resting place is not
        // seen.
        object().setActive(false);
        t->setLocalPosition(home);
        t->setLocalScale(glm::vec3(1));
        if (m_cg) m_cg->setAlpha(1);
    });
}

}  // namespace BonusGame04
