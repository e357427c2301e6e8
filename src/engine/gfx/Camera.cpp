/*
 * Turns a camera component's fields and its object's placement into a CameraView, which the
 * conversions between world and screen rest on. While enabled, a camera stands both in RenderWorld
 * and in a list kept here; allCameras() sorts a copy of that list, and main() searches the sorted
 * copy.
 */
#include "engine/gfx/Camera.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

void Camera::describe(Type<Camera>& type) {
    type.field("m_projection", &Camera::m_projection)
        .field("m_orthographicSize", &Camera::m_orthographicSize)
        .field("m_fieldOfView", &Camera::m_fieldOfView)
        .field("m_nearClip", &Camera::m_nearClip)
        .field("m_farClip", &Camera::m_farClip)
        .field("m_depth", &Camera::m_depth)
        .field("m_cullingMask", &Camera::m_cullingMask)
        .field("m_clearFlags", &Camera::m_clearFlags)
        .field("m_backgroundColor", &Camera::m_backgroundColor)
        .field("m_viewport", &Camera::m_viewport)
        .field("m_targetTexture", &Camera::m_targetTexture);
}

namespace {

// Enabled cameras in the order they were enabled. Engine thread.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

gfx::CameraView Camera::view() const {
    gfx::CameraView v;
    v.position = transform().position();
    v.rotation = transform().rotation();
    v.projection = m_projection;
    v.orthographicSize = m_orthographicSize;
    v.fieldOfView = m_fieldOfView;
    v.nearClip = m_nearClip;
    v.farClip = m_farClip;
    // The field holds a corner and a size: (0.5, 0, 0.5, 1) is the right half of the target.
    v.viewport = gfx::Rect::fromSize({m_viewport.x, m_viewport.y}, {m_viewport.z, m_viewport.w});
    v.clear = m_clearFlags;
    v.background = m_backgroundColor;
    v.cullingMask = m_cullingMask;
    return v;
}

glm::ivec2 Camera::pixelSize() const {
    return m_target ? m_target->size() : gfx::screen::current().pixelSize();
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    return view().worldToScreen(world, pixelSize());
}

glm::vec3 Camera::screenToWorldPoint(glm::vec3 screen) const {
    return view().screenToWorld(screen, pixelSize());
}

void Camera::render() {
    if (gfx::Renderer* renderer = gfx::Renderer::current()) gfx::RenderWorld::instance().renderCamera(*renderer, *this);
}

std::span<gfx::IImageEffect* const> Camera::imageEffects() const {
    // The returned span looks into this member, so a later call on the same camera invalidates
    // spans handed out before.
    m_effects.clear();
    object().getComponents(m_effects);
    return m_effects;
}

void Camera::Awake() {
    // A target set through setTargetTexture() before waking takes precedence over the one named by
    // content.
    if (m_targetTexture && !m_target) m_target = m_targetTexture.shared();
}

void Camera::OnEnable() {
    m_registration = gfx::RenderWorld::instance().add(*this);
    enabledCameras().push_back(this);
}

void Camera::OnDisable() {
    m_registration.reset();
    // The list holds plain pointers, so a camera must leave it before it is destroyed or
    // allCameras() would read a dead object.
    std::erase(enabledCameras(), this);
}

std::vector<Camera*> Camera::allCameras() {
    // By depth, equal depths in the order enabled.
    std::vector<std::pair<size_t, Camera*>> order;
    // Each camera is paired with its place in the list because std::sort does not keep equal
    // elements in order. Depths 0, -1, 0 thus come out as second, first, third.
    for (Camera* camera : enabledCameras()) order.emplace_back(order.size(), camera);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.second->m_depth != b.second->m_depth ? a.second->m_depth < b.second->m_depth : a.first < b.first;
    });
    std::vector<Camera*> cameras;
    for (auto& [index, camera] : order) cameras.push_back(camera);
    return cameras;
}

Camera* Camera::main() {
    for (Camera* camera : allCameras())
        if (!camera->m_target) return camera;
    return nullptr;
}

void Camera::compensateOrthographicSizes(World& world, float aspect) {
    // An aspect of zero or less is ignored too, as no width can be worked out from it.
    if (aspect <= 0.0f || aspect >= gfx::kReferenceAspect) return;
    // The size starts from the constant, not from each camera's present size, so repeated calls do
    // not widen further. It also replaces any other orthographic size set before.
    const float size = gfx::widenedOrthographicSize(gfx::kOrthographicSize, aspect);
    for (Camera* camera : world.findObjectsOfType<Camera>(true))
        if (camera->orthographic()) camera->m_orthographicSize = size;
}

}  // namespace engine
