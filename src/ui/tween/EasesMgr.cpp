/*
 * Registers the curve list as a field and passes on the tween core's shared straight line.
 */
#include "ui/tween/EasesMgr.h"

#include "engine/scene/Type.h"
#include "ui/tween/CAcTweenCore.h"

namespace AcTween {

void EasesMgr::describe(engine::Type<EasesMgr>& type) {
    type.field("m_aniCurve", &EasesMgr::m_aniCurve);
}

const std::shared_ptr<const engine::Curve>& EasesMgr::CAcTweenCoreLinear() {
    return CAcTweenCore::linearCurve();
}

}  // namespace AcTween
