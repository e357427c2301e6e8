#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace BonusGame05 {

/// The plane: one hop at a time from cell to cell, turning to face where it flies and growing as it rises. Every
/// step of a hop reports the plane's position, which the board follows.
class CPlaneMove : public Bonus::TweenAnimator {
public:
    static void describe(engine::Type<CPlaneMove>& type);

    /// Stands the plane on `point`, at rest.
    void initPlane(glm::vec2 point);
    void showMovePlane(glm::vec2 from, glm::vec2 to, base::Callback<> callback);
    void setTweenUpdate(base::Callback<glm::vec2> update) { m_tweenUpdate = std::move(update); }

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_seqPlaneMoveAni}; }

private:
    float restScale() const;

    engine::Ref<engine::Transform> m_rtfPlane;
    float m_fMoveTime = 1.0f;
    std::string m_easeMove = "InCubic";
    float m_fMaxScale = 0.5f;
    engine::Curve m_aniCurveScale = engine::Curve::linear(0, 0, 1, 1);
    engine::Sequence m_seqPlaneMoveAni;
    base::Callback<glm::vec2> m_tweenUpdate;
};

}  // namespace BonusGame05
