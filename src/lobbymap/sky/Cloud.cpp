/*
 * Moves sky layers sideways by frame time. Cloud shifts the texture offset of its material, to
 * which Awake gives a repeating picture, while Sky_old moves its whole object and wraps its x.
 * Each has a pause flag that freezes the movement without resetting it.
 */
#include "lobbymap/sky/Cloud.h"

#include "engine/app/RepeatingPicture.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace LobbyMap {

namespace {
constexpr const char* kMainTex = "_MainTex";
}

void Cloud::describe(engine::Type<Cloud>& type) {
    type.field("scrollSpeed", &Cloud::scrollSpeed)
        .field("m_Picture", &Cloud::m_Picture)
        .field("m_bPause", &Cloud::m_bPause)
        .field("changeTime", &Cloud::changeTime);
}

engine::gfx::Material* Cloud::material() {
    // Fetched once and kept; a null result is looked up again on the next call, and callers test
    // for it.
    if (!m_Material)
        if (auto* renderer = object().getComponent<engine::MeshRenderer>()) m_Material = renderer->material();
    return m_Material.get();
}

void Cloud::Awake() {
    const engine::gfx::Sprite* picture = m_Picture.get();
    engine::gfx::Material* own = material();
    if (!picture || !own) return;
    if (auto texture = engine::RepeatingPicture::repeatingTexture(*picture)) own->setTexture(kMainTex, texture);
}

void Cloud::Start() {
    currentTime = 0.0f;
}

void Cloud::Update() {
    if (engine::World* world = engine::World::current()) advance(world->clock().deltaTime());
}

void Cloud::advance(float seconds) {
    if (m_bPause) return;
    currentTime += seconds;
    if (currentTime <= changeTime) return;
    // One call takes at most one step and keeps the surplus time. With the default values a step
    // adds 0.02 * 0.03 = 0.0006 to the offset.
    currentTime -= changeTime;
    uv.x += scrollSpeed * changeTime;
    if (uv.x > kWrap) uv.x -= kWrap;
    if (engine::gfx::Material* own = material()) own->setMainTextureOffset(uv);
}

void Sky_old::describe(engine::Type<Sky_old>& type) {
    type.field("m_MovementDistance", &Sky_old::m_MovementDistance)
        .field("m_fHalfWidth", &Sky_old::m_fHalfWidth)
        .field("height", &Sky_old::height)
        .field("bPause", &Sky_old::bPause)
        .field("m_fSpeed", &Sky_old::m_fSpeed)
        .field("m_fStartPos", &Sky_old::m_fStartPos)
        .field("m_fIntervalValue", &Sky_old::m_fIntervalValue);
}

void Sky_old::SetScreenRate(float /*rate*/, float scale) {
    object().transform().setLocalScale({4.0f, scale > 0.0f ? 4.0f * (scale + 1.0f) : 4.0f, 1.0f});
}

void Sky_old::Start() {
    // The height is read once here, so a later change to it does not move the strip.
    m_v3OffsetPosition = {m_MovementDistance, height, 105.0f};
}

void Sky_old::Update() {
    if (bPause) return;
    m_MovementDistance -= m_fSpeed * engine::World::current()->clock().deltaTime();
    // With the default values, an x just under 4.2 jumps to just under 35.0.
    if (m_MovementDistance < m_fStartPos) m_MovementDistance += m_fIntervalValue;
    object().transform().setLocalPosition({m_MovementDistance, m_v3OffsetPosition.y, m_v3OffsetPosition.z});
}

}  // namespace LobbyMap
