#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "ui/tween/CAcTweenCore.h"

namespace Bonus06 {

/// A stepped tween that moves a rectangle from where it stands to a target point (anchored positions) along the
/// tween's curve.
class CAcMoveTween_v2 : public AcTween::CAcTweenCore {
public:
    CAcMoveTween_v2& setMoveTarget(engine::Object* rect, glm::vec2 target);

protected:
    void onTweenValueUpdate() override;

private:
    engine::Ref<engine::Object> m_rtfMoveObject;
    glm::vec2 m_v2StartPoint{0, 0};
    glm::vec2 m_v2TargetPoint{0, 0};
    glm::vec2 m_v2DeltaMove{0, 0};
};

}  // namespace Bonus06
