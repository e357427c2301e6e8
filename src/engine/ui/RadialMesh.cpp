#include "engine/ui/RadialMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

// How far the shape grows past the picture's drawn edge: its soft edge and the filtered texels next to it, at its
// own resolution and at a smaller mipmap level.
constexpr float kMarginTexels = 2.0f;
constexpr float kMarginUnits = 2.0f;
// The disc's sides: a polygon round the circle, 5 % larger than it.
constexpr int kDiscSides = 32;
// More rays than this are drawn as the plain quad.
constexpr int kMaxRays = 256;

using Polygon = std::vector<glm::vec2>;

// Keeps the part of a convex polygon where `p[axis] * side <= 1`.
Polygon clipTo(const Polygon& polygon, int axis, float side) {
    Polygon out;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
        const float da = a[axis] * side - 1.0f, db = b[axis] * side - 1.0f;
        if (da <= 0) out.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// The part of a convex polygon inside the square from -1 to 1. Points inside are kept exactly as they are, so a
// point two polygons share stays shared.
Polygon clipToSquare(Polygon polygon) {
    for (int axis = 0; axis < 2; ++axis)
        for (float side : {-1.0f, 1.0f}) polygon = clipTo(polygon, axis, side);
    return polygon;
}

glm::vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void RadialMesh::describe(Type<RadialMesh>& type) {
    type.field("m_rays", &RadialMesh::m_rays)
        .field("m_angle", &RadialMesh::m_angle)
        .field("m_width", &RadialMesh::m_width)
        .field("m_radius", &RadialMesh::m_radius);
}

void RadialMesh::setRays(int rays) {
    m_rays = rays;
    rebuild();
}
void RadialMesh::setAngle(float degrees) {
    m_angle = degrees;
    rebuild();
}
void RadialMesh::setWidth(float width) {
    m_width = width;
    rebuild();
}
void RadialMesh::setRadius(float radius) {
    m_radius = radius;
    rebuild();
}

void RadialMesh::rebuild() {
    if (Graphic* graphic = object().getComponent<Graphic>()) graphic->setVerticesDirty();
}

void RadialMesh::modifyMesh(UiMesh& mesh) {
    // Only the one axis-aligned quad of a simple picture (lower-left, upper-left, upper-right, lower-right).
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6 || !mesh.parts.empty()) return;
    const gfx::Vertex corner = mesh.vertices[0];
    const glm::vec2 lo(corner.position), hi(mesh.vertices[2].position);
    if (glm::vec2(mesh.vertices[1].position) != glm::vec2(lo.x, hi.y) ||
        glm::vec2(mesh.vertices[3].position) != glm::vec2(hi.x, lo.y))
        return;
    const glm::vec2 half = (hi - lo) * 0.5f;
    if (!(half.x > 0 && half.y > 0) || !(m_radius > 0) || !(m_width >= 0) || m_rays < 0 || m_rays == 1 ||
        m_rays > kMaxRays)
        return;
    const glm::vec2 centre = (lo + hi) * 0.5f;
    const glm::vec2 uvCentre = (corner.uv + mesh.vertices[2].uv) * 0.5f;
    const glm::vec2 uvHalf = (mesh.vertices[2].uv - corner.uv) * 0.5f;

    // The margin in the square's units: the larger of the two axes', so it is at least as wide everywhere.
    float margin = 0;
    const Graphic* graphic = object().getComponent<Graphic>();
    const std::shared_ptr<gfx::Texture> texture = graphic ? graphic->mainTexture() : nullptr;
    for (int axis = 0; axis < 2; ++axis) {
        float m = kMarginUnits / half[axis];
        const float texels =
            texture ? std::abs(uvHalf[axis]) * 2.0f * float(axis ? texture->height() : texture->width()) : 0.0f;
        if (texels > 0) m += kMarginTexels * 2.0f / texels;
        margin = std::max(margin, m);
    }

    std::vector<Polygon> shapes;
    const float pi = std::numbers::pi_v<float>;
    const float start = m_angle * pi / 180.0f;
    if (m_rays == 0) {
        const float reach = (m_radius + margin) / std::cos(pi / kDiscSides);
        Polygon disc;
        for (int i = 0; i < kDiscSides; ++i)
            disc.push_back(direction(start + 2.0f * pi * float(i) / kDiscSides) * reach);
        shapes.push_back(std::move(disc));
    } else {
        // A ray is the triangle from the centre to its two far corners, grown by the margin: its sides move out
        // by the margin, its far end too. Each slice of the turn keeps the part of its ray inside it; near the
        // centre, where a grown ray spills into its neighbours' slices, the whole slice is kept, up to the point on
        // the slice's edge where the grown sides cross it. That point is worked out once for both slices beside it.
        const int n = m_rays;
        const float halfSlice = pi / float(n);
        const float w = m_width;
        const float grow = margin * std::sqrt(1.0f + w * w);  // How far a side moves across the ray's axis.
        const float far = m_radius + margin;
        const float across = std::sin(halfSlice) - w * std::cos(halfSlice);
        const float cross = across > 0 ? grow / across : 0;  // Along the slice's edge to the crossing.
        // Rays too wide for their slices, or too short for their margin, have no room between them.
        if (across <= 0 || cross * std::cos(halfSlice) >= far) return;
        std::vector<glm::vec2> edges(static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) edges[size_t(j)] = direction(start + float(2 * j + 1) * halfSlice) * cross;
        for (int k = 0; k < n; ++k) {
            const glm::vec2 axis = direction(start + float(2 * k) * halfSlice), side(-axis.y, axis.x);
            const float reach = w * far + grow;
            shapes.push_back({glm::vec2(0.0f), edges[size_t((k + n - 1) % n)], axis * far - side * reach,
                              axis * far + side * reach, edges[size_t(k)]});
        }
    }

    mesh.clear();
    for (Polygon& shape : shapes) {
        const Polygon cut = clipToSquare(std::move(shape));
        if (cut.size() < 3) continue;
        const auto first = uint32_t(mesh.vertices.size());
        for (glm::vec2 p : cut) {
            gfx::Vertex v = corner;
            v.position = glm::vec3(centre + half * p, corner.position.z);
            v.uv = uvCentre + uvHalf * p;
            mesh.vertices.push_back(v);
        }
        for (uint32_t i = 1; i + 1 < cut.size(); ++i) mesh.addTriangle(first, first + i, first + i + 1);
    }
}

}  // namespace engine
