#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// A spark at every touch, at most one each 0.15 s, from a pool: a spark whose particle time passed 0.5 s is put away
/// and reused.
class CClickOnEffects : public engine::Component {
public:
    static constexpr float EFFGECT_TIME = 0.5f;
    static constexpr float COOLDOWN = 0.15f;
    static void describe(engine::Type<CClickOnEffects>& type);
    size_t poolSize() const { return m_psListGenerateEffect.size(); }
    void configure(engine::Object& effect) { m_goEffect = effect; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Object> m_goEffect;  // An inactive spark to copy.
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Transform> m_CamTransform;
    float m_fCooldown = COOLDOWN;
    glm::quat m_quaternion{0, 1, 1, 0};  // w, x, y, z: x 1, y 1, z 0, w 0.
    glm::vec3 m_v3Effect{0.0f};
    std::vector<engine::Ref<engine::ParticleSystem>> m_psListGenerateEffect;
    engine::Ref<engine::Object> m_goGenerateEffect;
};

}  // namespace ui
