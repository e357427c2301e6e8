/*
 * Counts a win amount up on a label, then waits `kAfterCount` seconds on a timer before it calls
 * the stored callback. The score is stored before the count starts, so `iScore` already gives the
 * final amount while the label is still running.
 */
#include "bonus/07/ShowScore.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Ease.h"

namespace Bonus07 {

void ShowScore::describe(engine::Type<ShowScore>& type) {
    type.field("m_uiWord", &ShowScore::m_uiWord)
        .field("m_count", &ShowScore::m_count)
        .field("m_fRunTime", &ShowScore::m_fRunTime);
}

void ShowScore::initScoreAni() {
    if (m_count) m_count->stop();
    if (m_uiWord) m_uiWord->ShowWords("");
}

void ShowScore::resetScore() {
    m_iScore = 0;
    if (m_count) m_count->show(0);
}

void ShowScore::playScoreAni(int32_t _iScore, ScoreAniEndCallBack _CallBack) {
    m_iScore = _iScore;
    m_CallBack = std::move(_CallBack);
    object().setActive(true);
    auto afterCount = [this] {
        m_AniTweener = invoke(
            [this] {
                // Moved out and cleared before the call, so a callback that starts another
                // `playScoreAni` does not have its new callback wiped.
                ScoreAniEndCallBack done = std::move(m_CallBack);
                m_CallBack = {};
                done();
            },
            kAfterCount);
    };
    // Without a label the wait still runs, so the caller hears the end.
    if (!m_count) {
        afterCount();
        return;
    }
    m_count->show(0);
    m_count->countTo(_iScore, m_fRunTime, engine::Ease::InCubic, base::Callback<>(lifetime(), afterCount));
}

void ShowScore::OnDestroy() {
    m_AniTweener.cancel();
    if (m_count) m_count->stop();
}

}  // namespace Bonus07
