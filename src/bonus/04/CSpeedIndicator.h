#pragma once
#include "bonus/IBonusPause.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// The power meter: a filled bar and an arrow beside it that swing between 0 and 0.999, one sweep in `m_fRunTime`.
class CSpeedIndicator : public engine::Component, public Bonus::IBonusPause {
public:
    static constexpr float kTop = 0.999f;
    static void describe(engine::Type<CSpeedIndicator>& type);

    void initIndicator();
    /// From where the value stands to `_fTo` in one sweep, then back, until stopped.
    void valuePingPong(float _fFrom, float _fTo);
    void playIndicatorAni() { valuePingPong(0, kTop); }
    void continueIndicatorAni() { valuePingPong(0, kTop); }
    void stopIndicatorAni() { m_tweValueTweener.kill(); }
    float getIndicatorValue() const { return m_fIndicatorValue; }
    void updateIndicator();

    void pauseAnimation() override { m_tweValueTweener.pause(); }
    void unPauseAnimation() override { m_tweValueTweener.play(); }

protected:
    void OnDestroy() override { m_tweValueTweener.kill(); }

private:
    engine::Ref<engine::Image> m_imgForceValue;
    engine::Ref<engine::Transform> m_rtfFoeceArrow;
    float m_fStartForce = 0.1f;
    float m_fEndForce = 1.0f;
    float m_fStartArrowPositionY = -70;
    float m_fEndArrowPositionY = 110;
    float m_fRunTime = 5;
    float m_fIndicatorValue = 0;
    float m_fDeltaForce = 0;
    float m_fDeltaArrowPositionY = 0;
    float m_fArrowPositionX = 0;
    engine::Tween m_tweValueTweener;
};

}  // namespace BonusGame04
