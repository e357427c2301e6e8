#pragma once
#include <memory>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/tween/CAcTweenCore.h"

namespace Bonus06 {

/// One cup: it rises (a little for the others, high for the picked one), comes down upright, and shows a tip over
/// itself while it can be picked.
class CupAni : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CupAni>& type);

    void showCupUp(base::Callback<> callback);
    void showCupSelect(base::Callback<> callback);
    /// Ignored until the cup has finished its first rise.
    void showCupDown(base::Callback<> callback);
    void showCupBtnTips();
    void speedUpTips();
    void closeCupBtnTips();
    void setCupPositionY(float y);
    void setCupRotationZ(float z);

    void pauseAnimation() override;
    void unPauseAnimation() override;

    bool cupInTop() const { return m_bCupInTop; }
    float height() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void rise(float height, base::Callback<> callback);
    engine::Animator* tips() const;

    engine::Ref<engine::Animator> m_aniCup;
    engine::Ref<engine::Animator> m_aniCupBtnTips;
    float m_fOtherShowHight = 100;
    float m_fSelectShowHight = 200;
    float m_fMoveTime = 0.5f;
    engine::Curve m_aniCurveMove;
    std::shared_ptr<AcTween::CAcTweenCore> m_CupMoveY;
    std::shared_ptr<AcTween::CAcTweenCore> m_CupRotationZ;
    base::Callback<> m_CupAniCallBack;
    bool m_bCupInTop = false;
    bool m_bRisen = false;
    bool m_bPauseUpdate = false;
};

}  // namespace Bonus06
