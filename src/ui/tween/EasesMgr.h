#pragma once
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace AcTween {

/// Names of the easing curves that content sets on an `EasesMgr`.
enum class Ease { LINEAR, QUAD_IN, CUBIC_IN, QUART_IN, SIN, COS, BOUNCE_OUT };

/// Holds easing curves set with a scene; the straight line every tween falls back on is `LinearCurve`.
class EasesMgr : public engine::Component {
public:
    static void describe(engine::Type<EasesMgr>& type);
    static const engine::Curve& LinearCurve() { return *CAcTweenCoreLinear(); }
    const std::vector<engine::Curve>& curves() const { return m_aniCurve; }

private:
    static const std::shared_ptr<const engine::Curve>& CAcTweenCoreLinear();
    std::vector<engine::Curve> m_aniCurve;
};

}  // namespace AcTween
