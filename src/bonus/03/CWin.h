#pragma once
#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "bonus/common/CountUpLabel.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace Bonus03 {

/// The count on the total-win panel: from 0 to the score over `m_fRunTime` with an in-cubic ease.
class CWinScore : public engine::Component, public Bonus::IBonusPause {
public:
    using ScoreAniEndCallBack = base::Callback<>;
    static void describe(engine::Type<CWinScore>& type);

    void playScore(int32_t score, ScoreAniEndCallBack done);
    void blank();
    void pauseAnimation() override;
    void unPauseAnimation() override;

private:
    engine::Ref<Bonus::CountUpLabel> m_uiWord;
    float m_fRunTime = 2.0f;
    int32_t m_iScore = 0;
};

/// The total-win display: the table dims, the panel scales in, its count runs, then it pulses until the game ends;
/// its end comes `m_fScaleTime` after the count.
class CWin : public Bonus::TweenAnimator {
public:
    using WinScoreEndCallback = base::Callback<>;
    static void describe(engine::Type<CWin>& type);

    void init();
    void playWinScore(int32_t score, WinScoreEndCallback done);
    void pauseAnimation() override;
    void unPauseAnimation() override;

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_AniTweener, &m_seqWaitAni}; }

private:
    void onCounted();

    engine::Ref<engine::Object> m_goBlackBG;
    engine::Ref<engine::Object> m_rtfWin;
    float m_fScaleTime = 1.0f;
    engine::Ref<CWinScore> m_winScore;
    int32_t m_iWinScore = 0;
    WinScoreEndCallback m_Callback;
    engine::Tween m_AniTweener;
    engine::Tween m_seqWaitAni;
};

}  // namespace Bonus03
