/*
 * Keeps a timed list of places the object has passed and draws it as a ribbon facing the camera.
 * `LateUpdate` advances the trail's clock, drops expired points and adds the current position when
 * it is far enough away. `submit` then rebuilds the line from the object back to the oldest point,
 * measures it, and places two vertices at each point, using the share of the length covered for
 * width, colour and texture.
 */
#include "engine/fx/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/FxTypes.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

void TrailRenderer::describe(Type<TrailRenderer>& type) {
    type.base<BaseRenderer>()
        .field("m_time", &TrailRenderer::m_time)
        .field("m_minVertexDistance", &TrailRenderer::m_minVertexDistance)
        .field("m_widthCurve", &TrailRenderer::m_widthCurve)
        .field("m_widthMultiplier", &TrailRenderer::m_widthMultiplier)
        .field("m_colorGradient", &TrailRenderer::m_colorGradient)
        .field("m_emitting", &TrailRenderer::m_emitting)
        .field("m_autodestruct", &TrailRenderer::m_autodestruct)
        .field("m_sprite", &TrailRenderer::m_sprite)
        .field("m_textureMode", &TrailRenderer::m_textureMode);
    type.method("Clear", &TrailRenderer::clear);
}

// With `m_autodestruct` on and emitting off, clearing a trail that has shown makes the next
// `LateUpdate` destroy the object.
void TrailRenderer::clear() {
    m_points.clear();
}

float TrailRenderer::widthAt(float t) const {
    // The fixed blend makes the width depend on `t` alone, so it doesn't flicker between frames.
    // Negative curve values count as 0.
    return std::max(0.0f, m_widthCurve.evaluate(t, 0.5f) * m_widthMultiplier) * unitScale();
}

float TrailRenderer::unitScale() const {
    // A mirrored object has a negative scale, which must not turn widths and distances negative.
    return std::abs(transform().lossyScale().x);
}

gfx::RenderSpace TrailRenderer::renderSpace() const {
    return fxdetail::renderSpaceOf(*this);
}

void TrailRenderer::OnEnable() {
    BaseRenderer::OnEnable();
    m_points.clear();
    // Makes `m_autodestruct` wait for a first point again.
    m_shown = false;
}

void TrailRenderer::LateUpdate() {
    m_clock += world().clock().deltaTime();
    const float oldest = m_clock - m_time;
    // Comes before adding, so an emitting object that stands still gets a new point once its last
    // one expires. While emitting, the list is therefore not empty at the destroy test below.
    std::erase_if(m_points, [oldest](const Point& p) { return p.born < oldest; });
    if (m_emitting) {
        const glm::vec3 head = transform().position();
        if (m_points.empty() || glm::distance(head, m_points.back().position) >= m_minVertexDistance * unitScale())
            m_points.push_back({head, m_clock});
    }
    if (!m_points.empty()) m_shown = true;
    if (m_autodestruct && m_shown && m_points.empty()) world().destroy(object());
}

void TrailRenderer::submit(const gfx::RenderContext& context) {
    // Newest first: the object, then the kept points back to the oldest.
    m_line.clear();
    if (m_emitting) m_line.push_back(transform().position());
    // Skips points that coincide with the one before, such as a point stored at the object's
    // present place, as they would give a segment without direction.
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it)
        if (m_line.empty() || glm::distance(it->position, m_line.back()) > 1e-5f) m_line.push_back(it->position);
    if (m_line.size() < 2) return;

    std::vector<float> along(m_line.size(), 0.0f);
    // Points at 0, 3 and 4 units give t = 0, 0.75 and 1.
    for (size_t i = 1; i < m_line.size(); ++i) along[i] = along[i - 1] + glm::distance(m_line[i - 1], m_line[i]);
    const float length = along.back();
    if (length <= 0.0f) return;

    const std::shared_ptr<gfx::Sprite>& own = m_sprite.shared();
    const gfx::Sprite& picture = own && own->texture ? *own : *fx::softLight();
    const gfx::Rect uv = picture.uv();
    const glm::vec3 forward = context.camera.forward();
    m_vertices.clear();
    m_indices.clear();
    for (size_t i = 0; i < m_line.size(); ++i) {
        const glm::vec3 before = m_line[i > 0 ? i - 1 : i];
        const glm::vec3 after = m_line[i + 1 < m_line.size() ? i + 1 : i];
        // Across both the view and the line through the two neighbours, which evens out the bend
        // at a corner. The ends use themselves as the absent neighbour. A line running along the
        // view gives no side, hence the fallback.
        glm::vec3 side = glm::cross(forward, after - before);
        const float sideLength = glm::length(side);
        side = sideLength > 1e-6f ? side / sideLength : glm::vec3(0.0f, 1.0f, 0.0f);
        const float t = along[i] / length;
        const float half = widthAt(t) * 0.5f;
        const glm::vec4 color = m_colorGradient.evaluate(t);
        float u = t;
        // Measured in widths at the object's end: 1.25 units along a trail 0.5 wide gives u = 2.5.
        // The lower bound keeps a zero width from dividing.
        if (m_textureMode == TrailTextureMode::Tile) u = along[i] / std::max(widthAt(0.0f), 1e-3f);
        const float x = uv.min.x + (uv.max.x - uv.min.x) * u;
        for (int edge = 0; edge < 2; ++edge) {
            gfx::Vertex v;
            v.position = m_line[i] + side * (edge == 0 ? -half : half);
            v.uv = {x, edge == 0 ? uv.min.y : uv.max.y};
            v.color = color;
            m_vertices.push_back(v);
        }
        if (i == 0) continue;
        // Joins this pair of vertices to the one before: i = 1 gives triangles 0, 1, 3 and 0, 3,
        // 2. It relies on each point adding exactly two vertices.
        const uint32_t a = uint32_t(i * 2 - 2), b = a + 1, c = a + 2, d = a + 3;
        for (uint32_t index : {a, b, d, a, d, c}) m_indices.push_back(index);
    }
    context.list.add(sortKey(context), {drawMaterial(), picture.texture}, m_vertices, m_indices);
}

}  // namespace engine
