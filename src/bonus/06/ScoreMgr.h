#pragma once
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusPause.h"
#include "bonus/common/CountUpLabel.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tween/CAcTweenCore.h"
#include "ui/tween/CVirtualTween.h"

namespace Bonus06 {

class CAcMoveTween_v2;

/// The cup game's amounts: the bet counted up at the start, each round's reward popping up and flying into the
/// running total, and the final win counted up under the win banner.
class ScoreMgr : public engine::Component, public Bonus::IBonusPause {
public:
    static constexpr float kCountLead = 0.7f;   // the popup's count ends this much before its growth
    static constexpr float kTotalDelay = 1.5f;  // from the win banner to the final count
    static constexpr float kTotalCount = 1.3f;
    static constexpr float kAfterTotal = 1.0f;

    static void describe(engine::Type<ScoreMgr>& type);

    void init();
    void showBet(int32_t bet, base::Callback<> callback);
    /// A reward of 0 or less calls back at once.
    void showNomalScore(int32_t reward, base::Callback<> callback);
    void showTotalScore(int32_t total, base::Callback<> callback);

    void pauseAnimation() override;
    void unPauseAnimation() override;

    int32_t iNowScore() const { return m_iNowScore; }

protected:
    void Awake() override;
    void Update() override;

private:
    void flyToTotal();
    void finish();
    void setPopupScale(float s);
    static std::shared_ptr<const engine::Curve> curveOf(const engine::Curve& curve);

    engine::Ref<Bonus::CountUpLabel> m_textBet;
    engine::Ref<Bonus::CountUpLabel> m_textScore;
    engine::Ref<engine::CanvasGroup> m_canvGroupTextScore;
    engine::Ref<Bonus::CountUpLabel> m_uiMCGShowScore;
    engine::Ref<engine::Object> m_rtfShowScore;
    glm::vec2 m_v2ShowScoreInitValue{0, 0};
    engine::Ref<engine::Object> m_goBlackBG;
    engine::Ref<engine::Animator> m_aniYouWin;
    engine::Ref<engine::Object> m_rtfMoveTarget;
    float m_fShowBetTime = 1.0f;
    float m_fShowScoreTime = 2.0f;
    float m_fMoveScoreTime = 1.0f;
    float m_fUpdateScoreTime = 0.5f;
    engine::Curve m_aniCurveWashScore;
    engine::Curve m_aniCurveZoomIn;
    engine::Curve m_aniCurveZoomOut;
    engine::Curve m_aniCurveMove;
    std::shared_ptr<AcTween::CAcTweenCore> m_acTwScoreNum;
    std::shared_ptr<AcTween::CAcTweenCore> m_acTwScoreScale;
    std::shared_ptr<CAcMoveTween_v2> m_acTwScoreMove;
    AcTween::CVirtualTween m_acShowDelayTimer;
    int32_t m_iAddScore = 0;
    int32_t m_iNowScore = 0;
    base::Callback<> m_uaScoreAniCallback;
    engine::Ref<Bonus::BonusSoundMgr> m_soundMgr;
    bool m_bAcAniActive = true;
};

}  // namespace Bonus06
