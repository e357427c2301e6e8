/*
 * Turns a sprite and its object's transform into one textured quad in world space and queues it on
 * the context's draw list, making no GL calls itself.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/gfx/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {

void SpriteRenderer::describe(Type<SpriteRenderer>& type) {
    type.base<BaseRenderer>()
        .field("m_sprite", &SpriteRenderer::m_sprite)
        .field("m_color", &SpriteRenderer::m_color)
        .field("m_flipX", &SpriteRenderer::m_flipX)
        .field("m_flipY", &SpriteRenderer::m_flipY);
}

std::array<glm::vec3, 4> SpriteRenderer::worldCorners() const {
    const gfx::Rect local = m_sprite ? m_sprite->localBounds() : gfx::Rect{};
    const glm::vec2 corners[] = {local.min, {local.min.x, local.max.y}, local.max, {local.max.x, local.min.y}};
    std::array<glm::vec3, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = transform().transformPoint(glm::vec3(corners[i], 0.0f));
    return out;
}

void SpriteRenderer::submit(const gfx::RenderContext& context) {
    if (!m_sprite || !m_sprite->texture) return;
    const gfx::Sprite& sprite = *m_sprite;
    const gfx::Rect uv = sprite.uv();
    gfx::Rect local = sprite.localBounds();
    // A flip mirrors the picture about the pivot.
    if (m_flipX) local = {{-local.max.x, local.min.y}, {-local.min.x, local.max.y}};
    if (m_flipY) local = {{local.min.x, -local.max.y}, {local.max.x, -local.min.y}};
    // Only this copy is swapped by the flips; `uv` keeps min and max in order for `extra` below.
    gfx::Rect tex = uv;
    if (m_flipX) std::swap(tex.min.x, tex.max.x);
    if (m_flipY) std::swap(tex.min.y, tex.max.y);
    std::array<gfx::Vertex, 4> quad = gfx::makeQuad(local, tex, m_color);
    const glm::mat4& world = transform().localToWorld();
    for (gfx::Vertex& v : quad) {
        // Placed on the CPU because the shaders take `a_position` in world units, with no matrix
        // for the object.
        v.position = glm::vec3(world * glm::vec4(v.position, 1.0f));
        v.extra = {uv.min, uv.max};  // The sprite's rectangle, for effects that work inside it.
    }
    context.list.addQuad(sortKey(context), {drawMaterial(), sprite.texture}, quad, sprite.opaque);
}

}  // namespace engine
