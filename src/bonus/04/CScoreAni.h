/*
 * Declares the blinking total: initScore sets the number at once, while playScoreAni keeps it back
 * until the blinking ends and then reports through its callback.
 */
#pragma once
#include <string>
#include <vector>

#include "base/Callback.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace BonusGame04 {

/// The running total: it blinks `m_iFadeTimes` times and shows the new total as the last blink comes back.
class CScoreAni : public Bonus::TweenAnimator {
public:
    using ScoreAniEndCallBack = base::Callback<>;
    static void describe(engine::Type<CScoreAni>& type);

    void initScore(int _iScore);
    void playScoreAni(int _iScore, ScoreAniEndCallBack _CallBack);

protected:
    // Both handles are listed because a play alternates between them: the timer holds the waits at
    // the start and the end, the other the fades.
    std::vector<engine::Tween*> tweens() override { return {&m_AniTweener, &m_twTimer}; }

private:
    void fadeOut();
    void fadeIn();
    engine::Tween fadeTo(float alpha);

    engine::Ref<UITools::UIModifiedCharGenerator> m_textScoreValue;
    engine::Ref<engine::CanvasGroup> m_canvGroupTextScoreValue;
    // The count is raised before it is compared, so 0 still gives one blink.
    int m_iFadeTimes = 2;
    float m_fFadeTime = 0.25f;
    float m_fDelayTime = 0.5f;
    // The formatted total, held here until the last fade in puts it on the label.
    std::string m_sScore;
    int m_iFadeCounter = 0;
    ScoreAniEndCallBack m_CallBack;
    engine::Tween m_AniTweener;
    engine::Tween m_twTimer;
};

}  // namespace BonusGame04
