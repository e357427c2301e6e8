#include "ui/tween/EasesMgr.h"

#include "ui/tween/CAcTweenCore.h"

namespace AcTween {

const std::shared_ptr<const engine::Curve>& EasesMgr::CAcTweenCoreLinear() {
    return CAcTweenCore::linearCurve();
}

}  // namespace AcTween
