/*
 * Swings one value up and down and derives both the bar's fill and the arrow's height from it.
 * initIndicator has to run first, because it works out the spans and stores the arrow's x that
 * updateIndicator relies on. The swing keeps itself going by starting the opposite sweep on
 * completion, so it lasts until the tween is killed.
 */
#include "bonus/04/CSpeedIndicator.h"

#include <cmath>

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace BonusGame04 {

void CSpeedIndicator::describe(engine::Type<CSpeedIndicator>& type) {
    type.field("m_imgForceValue", &CSpeedIndicator::m_imgForceValue)
        .field("m_rtfFoeceArrow", &CSpeedIndicator::m_rtfFoeceArrow)
        .field("m_fStartForce", &CSpeedIndicator::m_fStartForce)
        .field("m_fEndForce", &CSpeedIndicator::m_fEndForce)
        .field("m_fStartArrowPositionY", &CSpeedIndicator::m_fStartArrowPositionY)
        .field("m_fEndArrowPositionY", &CSpeedIndicator::m_fEndArrowPositionY)
        .field("m_fRunTime", &CSpeedIndicator::m_fRunTime);
}

void CSpeedIndicator::initIndicator() {
    // The span is added to the start value later, so the start has to be the lower end, as in 0.1
    // to 1.0.
    m_fDeltaForce = std::fabs(m_fStartForce - m_fEndForce);
    m_fDeltaArrowPositionY = std::fabs(m_fStartArrowPositionY - m_fEndArrowPositionY);
    if (m_rtfFoeceArrow) m_fArrowPositionX = m_rtfFoeceArrow->localPosition().x;
    valuePingPong(m_fIndicatorValue, m_fIndicatorValue);
    stopIndicatorAni();
    updateIndicator();
}

void CSpeedIndicator::valuePingPong(float _fFrom, float _fTo) {
    m_tweValueTweener.kill();
    // Starts from the present value; _fFrom serves only as the target of the way back. Played
    // again from 0.6, the meter takes a whole m_fRunTime to reach 0.999, then sweeps down to 0.
    m_tweValueTweener = engine::tween::value(*this, m_fIndicatorValue, _fTo, m_fRunTime,
                                             [this](float v) {
                                                 m_fIndicatorValue = v;
                                                 updateIndicator();
                                             })
                            .setEase(engine::Ease::Linear)
                            .onComplete([this, _fFrom, _fTo] { valuePingPong(_fTo, _fFrom); });
}

void CSpeedIndicator::updateIndicator() {
    if (m_rtfFoeceArrow) {
        const glm::vec3 at = m_rtfFoeceArrow->localPosition();
        // At value 0.5 the default arrow stands at -70 + 180 x 0.5 = 20 and the fill is 0.1 + 0.9
        // x 0.5 = 0.55.
        m_rtfFoeceArrow->setLocalPosition(
            {m_fArrowPositionX, m_fStartArrowPositionY + m_fDeltaArrowPositionY * m_fIndicatorValue, at.z});
    }
    if (m_imgForceValue) m_imgForceValue->setFillAmount(m_fStartForce + m_fDeltaForce * m_fIndicatorValue);
}

}  // namespace BonusGame04
