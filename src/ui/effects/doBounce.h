#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"

namespace Bounce {

/// Drops a transform to a height and bounces it twice, losing speed by the restitution at each bounce, then calls
/// back. Speeds are local units per frame, as the reels that use it were tuned.
class doBounce : public engine::Component {
public:
    enum class ESTATE { IDLE, FALLDOWN, BOUNCE_1, BOUNCE_2, FINISH };
    static void describe(engine::Type<doBounce>& type);

    /// With `relative` the target is that far from where the object stands. A restitution replaces the stored one
    /// while that is not negative; the acceleration is multiplied by `speed` (twice without a finished bounce
    /// in between: twice multiplied).
    void DoBounce(engine::Transform* obj, float targetY, float restitution, std::function<void()> callback,
                  bool relative, float speed);
    ESTATE state() const { return m_eState; }

protected:
    void Update() override;

private:
    /// One bounce upwards and back down; `next` is the state once the target is reached again.
    void bounce(ESTATE next, float dt);

    ESTATE m_eState = ESTATE::IDLE;
    engine::Ref<engine::Transform> m_ObjTrans;
    float m_fTargetY = 0;
    float m_fCoefficient_Of_Restitution = 0.2f;
    float m_fV0Speed = 0;
    float m_fVSpeed = 0;
    float m_fAcceleration = 40;
    float m_fTimer = 0;
    std::function<void()> m_BounceCallBack;
    glm::vec3 temp{0.0f};
};

}  // namespace Bounce
