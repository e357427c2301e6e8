/*
 * Declares the two win displays, which take turns with the same score counter, callback slot and
 * tween handles, so one has to finish before the other starts.
 */
#pragma once
#include <vector>
#include "base/Callback.h"
#include "bonus/04/CWinScore.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// The win displays: a slide's win counted above the lane, and at the end the title dropping in over the counted
/// total, pulsing.
class CWinAni : public Bonus::TweenAnimator {
public:
    using WinAniEndCallBack = base::Callback<>;
    static void describe(engine::Type<CWinAni>& type);

    void initWinAni();
    void playWinAni(int _iScore, WinAniEndCallBack _CallBack);
    void playTotalWinAni(int _iScore, WinAniEndCallBack _CallBack);

protected:
    // The first handle carries the title's drop and later its pulse, the second the wait before
    // the callback.
    std::vector<engine::Tween*> tweens() override { return {&m_AniTweener, &m_twTimer}; }

private:
    void done();

    engine::Ref<engine::Image> m_imgWin;
    engine::Ref<engine::Transform> m_rtfWin;
    engine::Ref<engine::Object> m_goBlackBG;
    engine::Ref<CWinScore> m_ScoreAni;
    float m_fTargetHight = 10;
    float m_fFallInTime = 1.5f;
    float m_fCallBackDelay = 2;
    // The same counter serves both displays, so each play sets its own height before counting.
    float m_fWinScorePositionY = -780;
    float m_fTotalWinScorePositionY = -150;
    // Easing of the title's pulse, not of the score.
    engine::Curve m_aniCurveEndScale;
    int m_iScore = 0;
    // A new play overwrites a callback still waiting here, which then does not run.
    WinAniEndCallBack m_CallBack;
    engine::Tween m_AniTweener;
    engine::Tween m_twTimer;
};

}  // namespace BonusGame04
