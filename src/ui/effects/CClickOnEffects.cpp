/*
 * Places a spark at a pointer press and recycles the finished ones. Start picks the camera; Update
 * then counts the cooldown down, serves a press by waking an inactive pooled spark or cloning a
 * new one, and lastly switches off sparks that have run long enough. The pool grows only when a
 * press finds no inactive spark in it.
 */
#include "ui/effects/CClickOnEffects.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "ui/Hooks.h"

namespace ui {

namespace {
constexpr float kSparkDepth = 20;
}

void CClickOnEffects::describe(engine::Type<CClickOnEffects>& type) {
    type.field("m_goEffect", &CClickOnEffects::m_goEffect);
}

void CClickOnEffects::Start() {
    // The start-up object's camera; before start-up (a gallery) the scene's main camera.
    engine::Object* startUp = hooks().mainCamera();
    engine::Camera* camera = startUp ? startUp->getComponent<engine::Camera>() : nullptr;
    m_camera = camera ? camera : engine::Camera::main();
    if (engine::Camera* camera = m_camera.get()) m_CamTransform = &camera->transform();
}

void CClickOnEffects::Update() {
    // Unscaled time keeps the cooldown running at its normal pace when game time is slowed or
    // paused.
    if (m_fCooldown > 0) m_fCooldown -= world().clock().unscaledDeltaTime();
    engine::Camera* camera = m_camera.get();
    engine::Object* effect = m_goEffect.get();
    // A press during the cooldown is dropped, not queued. The cooldown starts out full, so this
    // also holds for the first 0.15 s.
    if (engine::Input::pointerDown() && m_fCooldown <= 0 && camera && effect) {
        const glm::vec2 screen = engine::Input::pointerPosition();
        m_v3Effect = camera->screenToWorldPoint({screen, kSparkDepth});
        engine::ParticleSystem* reused = nullptr;
        for (auto& spark : m_psListGenerateEffect) {
            if (spark && !spark->object().activeSelf()) {
                reused = spark.get();
                break;
            }
        }
        if (reused) {
            reused->object().setActive(true);
            reused->transform().setPosition(m_v3Effect);
            m_goGenerateEffect = reused->object();
        } else {
            engine::Object& spark = world().clone(*effect, m_CamTransform ? &m_CamTransform->object() : nullptr, false);
            spark.transform().setPosition(m_v3Effect);
            // The stored quaternion (0, 1, 1, 0) has length √2, and a rotation needs length 1.
            spark.transform().setRotation(glm::normalize(m_quaternion));
            spark.setActive(true);
            if (auto* system = spark.getComponentInChildren<engine::ParticleSystem>())
                m_psListGenerateEffect.emplace_back(system);
            m_goGenerateEffect = spark;
        }
        m_fCooldown = COOLDOWN;
    }
    // Runs after the press is served, so a spark that ends in this frame can be reused from the
    // next frame on.
    for (auto& spark : m_psListGenerateEffect) {
        if (spark && spark->object().activeSelf() && spark->time() > EFFGECT_TIME) spark->object().setActive(false);
    }
}

}  // namespace ui
