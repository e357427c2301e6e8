#pragma once
#include <vector>
#include "base/Callback.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace BonusGame05 {

/// The running score of the walk (board values added and multiplied in; not coins): it blinks and changes.
class Score : public Bonus::TweenAnimator {
public:
    static void describe(engine::Type<Score>& type);

    /// Shows `score` at once.
    void setScore(int score);
    /// Blinks `m_iFadeTimes` times, the new score coming in on the last; a second later, the callback.
    void playWashPointAni(int score, base::Callback<> callback);

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_seqScoreAni}; }

private:
    engine::Tween fadeTo(float alpha);

    engine::Ref<UITools::UIModifiedCharGenerator> m_textScoreValue;
    engine::Ref<engine::CanvasGroup> m_canvasGroupScore;
    int m_iFadeTimes = 2;
    float m_fFadeTime = 0.5f;
    int m_iNewScore = 0;
    engine::Sequence m_seqScoreAni;
};

}  // namespace BonusGame05
