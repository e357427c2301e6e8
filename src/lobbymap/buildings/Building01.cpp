/*
 * Slides a single landmark between two points and fades it on the way. Startup works out the way
 * between the points and has to run before a drag or a movement uses it. MoveDown and MoveUp only
 * record a target and a direction; Update then drives step until the target is passed. The base
 * class reads and writes the alpha through two virtual methods, which the subclasses answer from
 * an image or from a sprite material.
 */
#include "lobbymap/buildings/Building01.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace LobbyMap {

void StandaloneBuilding::describe(engine::Type<StandaloneBuilding>& type) {
    type.field("Point1", &StandaloneBuilding::Point1)
        .field("Point2", &StandaloneBuilding::Point2)
        .field("m_fColorAlphaSpeed", &StandaloneBuilding::m_fColorAlphaSpeed);
}

void StandaloneBuilding::Start() {
    Startup();
}

void StandaloneBuilding::Startup() {
    Distance = Point2 - Point1;
    // 0 means that the way down runs to the left. For a way of (-4, -6), overshooting by a tenth
    // gives dis (-0.4, -0.6), so step must look for a negative x.
    m_iStopMovingCondition = Distance.x < 0.0f && Distance.y < 0.0f ? 0 : 1;
    m_fSpeed = kRestSpeed;
    m_State = 0;
    currentPoint = Point1;
    object().transform().setLocalPosition(currentPoint);
}

void StandaloneBuilding::DragTarget(float fraction) {
    currentPoint = Point1 + Distance * fraction;
    object().transform().setLocalPosition(currentPoint);
    // At the default fade speed of 2 a quarter of the way leaves alpha 0.5, and from halfway on
    // the landmark is invisible.
    setAlpha(std::max(1.0f - m_fColorAlphaSpeed * fraction, 0.0f));
}

void StandaloneBuilding::begin(int32_t direction, glm::vec3 target) {
    m_fSpeed = kMoveSpeed;
    m_iDir = direction;
    TargetPoint = target;
    m_State = 1;
}

void StandaloneBuilding::MoveDown() {
    begin(1, Point2);
}

void StandaloneBuilding::MoveUp() {
    begin(-1, Point1);
}

void StandaloneBuilding::Update() {
    step(engine::World::current()->clock().deltaTime());
}

void StandaloneBuilding::step(float seconds) {
    if (m_State != 1) return;
    const float dir = static_cast<float>(m_iDir);
    currentPoint += Distance * (dir * m_fSpeed * seconds);
    const glm::vec3 dis = m_iDir > 0 ? currentPoint - TargetPoint : TargetPoint - currentPoint;
    // The direction is subtracted, so +1 (down) fades out and -1 (up) fades in.
    float a = std::clamp(alpha() - dir * m_fColorAlphaSpeed * seconds, 0.0f, 1.0f);
    const bool passedX = m_iStopMovingCondition == 0 ? dis.x < 0.0f : dis.x > 0.0f;
    if (dis.y < 0.0f && passedX) {
        m_State = 0;
        currentPoint = TargetPoint;
        // A landmark that arrives more than half visible settles at 0.8; a fainter one keeps its
        // alpha.
        if (a > 0.5f) a = kArrivalAlpha;
    }
    setAlpha(a);
    object().transform().setLocalPosition(currentPoint);
}

void Building01::describe(engine::Type<Building01>& type) {
    type.base<StandaloneBuilding>().field("m_Image", &Building01::m_Image);
}

float Building01::alpha() {
    // Looked up on first use and then kept; without an image the landmark counts as opaque.
    if (!m_Image) m_Image = object().getComponent<engine::Image>();
    return m_Image ? m_Image->color().a : 1.0f;
}

void Building01::setAlpha(float value) {
    if (!m_Image) m_Image = object().getComponent<engine::Image>();
    if (!m_Image) return;
    glm::vec4 colour = m_Image->color();
    colour.a = value;
    m_Image->setColor(colour);
}

void Building3D::describe(engine::Type<Building3D>& type) {
    type.base<StandaloneBuilding>()
        .field("m_SpriteRenderer", &Building3D::m_SpriteRenderer)
        .field("m_MeshRenderer", &Building3D::m_MeshRenderer);
}

float Building3D::alpha() {
    if (!m_SpriteRenderer) m_SpriteRenderer = object().getComponent<engine::SpriteRenderer>();
    auto material = m_SpriteRenderer ? m_SpriteRenderer->material() : nullptr;
    return material ? material->color().a : 1.0f;
}

void Building3D::setAlpha(float value) {
    if (!m_SpriteRenderer) m_SpriteRenderer = object().getComponent<engine::SpriteRenderer>();
    auto material = m_SpriteRenderer ? m_SpriteRenderer->material() : nullptr;
    if (!material) return;
    // Only the alpha changes; the material's other colour channels are read back and kept.
    glm::vec4 colour = material->color();
    colour.a = value;
    material->setColor(colour);
}

}  // namespace LobbyMap
