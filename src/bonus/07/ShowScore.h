#pragma once
#include <cstdint>

#include "base/Callback.h"
#include "bonus/common/CountUpLabel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Bonus07 {

/// The win display's amount: counted up from 0 with an in-cubic ease over `m_fRunTime`, then a breath before it
/// calls back. Counting goes on while the help is open.
class ShowScore : public engine::Component {
public:
    using ScoreAniEndCallBack = base::Callback<>;
    static constexpr float kAfterCount = 0.5f;

    static void describe(engine::Type<ShowScore>& type);

    /// Shows nothing.
    void initScoreAni();
    /// Shows 0.
    void resetScore();
    void playScoreAni(int32_t _iScore, ScoreAniEndCallBack _CallBack);

    int32_t iScore() const { return m_iScore; }

protected:
    void OnDestroy() override;

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiWord;
    engine::Ref<Bonus::CountUpLabel> m_count;
    int32_t m_iScore = 0;
    float m_fRunTime = 2.0f;
    ScoreAniEndCallBack m_CallBack;
    engine::TimerHandle m_AniTweener;
};

}  // namespace Bonus07
