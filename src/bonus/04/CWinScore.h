#pragma once
#include <vector>
#include "base/Callback.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/common/CountUpLabel.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace BonusGame04 {

/// A counted win in the sprite font: counts up from 0 ticking, and for a slide's win flies off to the total
/// afterwards.
class CWinScore : public Bonus::TweenAnimator {
public:
    using ScoreAniEndCallBack = base::Callback<>;
    static void describe(engine::Type<CWinScore>& type);

    void initScoreAni() { updateScore(); }
    void resetScore();
    void setPositionY(float _fPosY);
    void playScoreAni(int _iScore, ScoreAniEndCallBack _CallBack);
    /// After `m_fMoveDelay` the callback runs, while the count flies to the target, shrinks and fades.
    void moveScoreToTarget(ScoreAniEndCallBack _CallBack);
    /// Shows the score held (nothing for 0).
    void updateScore();

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_seqMoveAndScale}; }

private:
    engine::Ref<engine::Transform> m_rtfScore;
    engine::Ref<engine::Transform> m_tfMoveTarget;
    float m_fRunTime = 2;
    float m_fMoveTime = 1;
    float m_fMoveDelay = 0.5f;
    engine::Ref<Bonus::CountUpLabel> m_UIWord;
    engine::Ref<engine::CanvasGroup> m_cg;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
    int m_iScore = 0;
    ScoreAniEndCallBack m_CallBack;
    engine::Sequence m_seqMoveAndScale;
};

}  // namespace BonusGame04
