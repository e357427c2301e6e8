#include "engine/gfx/RadialShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::gfx {
namespace {

constexpr float kMarginTexels = 2.0f;
constexpr float kMarginUnits = 2.0f;
constexpr int kMaxRays = 256;
constexpr int kRingSides = 48;  // the outer polygon lies within 0.3 % of the radius beyond the circle

using Polygon = std::vector<glm::vec2>;

// Where the edge from `a` to `b` crosses the line `p[axis] * side == 1`, worked out the same whichever way the edge
// runs, so that two polygons sharing the edge are cut at the very same point.
glm::vec2 crossing(glm::vec2 a, glm::vec2 b, int axis, float side) {
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
    const float da = a[axis] * side - 1.0f, db = b[axis] * side - 1.0f;
    return a + (b - a) * (da / (da - db));
}

// Keeps the part of a convex polygon where `p[axis] * side <= 1`.
Polygon clipTo(const Polygon& polygon, int axis, float side) {
    Polygon out;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
        const float da = a[axis] * side - 1.0f, db = b[axis] * side - 1.0f;
        if (da <= 0) out.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(crossing(a, b, axis, side));
    }
    return out;
}

// Points inside are kept exactly as they are, so a point two polygons share stays shared.
Polygon clipToSquare(Polygon polygon) {
    for (int axis = 0; axis < 2; ++axis)
        for (float side : {-1.0f, 1.0f}) polygon = clipTo(polygon, axis, side);
    return polygon;
}

glm::vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

float radialMargin(glm::vec2 texels, glm::vec2 units) {
    float margin = 0;
    for (int axis = 0; axis < 2; ++axis) {
        float m = units[axis] > 0 ? kMarginUnits * 2.0f / units[axis] : 0.0f;
        if (texels[axis] > 0) m += kMarginTexels * 2.0f / texels[axis];
        margin = std::max(margin, m);
    }
    return margin;
}

std::vector<std::vector<glm::vec2>> radialPolygons(const RadialShape& shape, float margin) {
    std::vector<Polygon> shapes;
    if (!(shape.radius > 0) || !(shape.width >= 0) || !(margin >= 0) || shape.rays < 2 || shape.rays > kMaxRays)
        return shapes;
    const float pi = std::numbers::pi_v<float>;
    const float start = shape.angle * pi / 180.0f;
    // A ray is the triangle from the centre to its two far corners, grown by the margin: its sides move out
    // by the margin, its far end too. Each slice of the turn keeps the part of its ray inside it; near the
    // centre, where a grown ray spills into its neighbours' slices, the whole slice is kept, up to the point on
    // the slice's edge where the grown sides cross it. That point is worked out once for both slices beside it.
    const int n = shape.rays;
    const float halfSlice = pi / float(n);
    const float w = shape.width;
    const float grow = margin * std::sqrt(1.0f + w * w);  // How far a side moves across the ray's axis.
    const float far = shape.radius + margin;
    const float across = std::sin(halfSlice) - w * std::cos(halfSlice);
    const float cross = across > 0 ? grow / across : 0;  // Along the slice's edge to the crossing.
    if (across <= 0 || cross * std::cos(halfSlice) >= far) return shapes;
    std::vector<glm::vec2> edges(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) edges[size_t(j)] = direction(start + float(2 * j + 1) * halfSlice) * cross;
    for (int k = 0; k < n; ++k) {
        const glm::vec2 axis = direction(start + float(2 * k) * halfSlice), side(-axis.y, axis.x);
        const float reach = w * far + grow;
        shapes.push_back({glm::vec2(0.0f), edges[size_t((k + n - 1) % n)], axis * far - side * reach,
                          axis * far + side * reach, edges[size_t(k)]});
    }
    std::vector<Polygon> cut;
    for (Polygon& p : shapes)
        if (Polygon c = clipToSquare(std::move(p)); c.size() >= 3) cut.push_back(std::move(c));
    return cut;
}

std::vector<std::vector<glm::vec2>> ringPolygons(float inner, float outer, float margin) {
    std::vector<Polygon> cut;
    if (!(outer > inner) || !(outer > 0) || !(margin >= 0)) return cut;
    const float pi = std::numbers::pi_v<float>;
    const float step = 2.0f * pi / float(kRingSides);
    // The outer polygon's sides touch the grown circle, so that it holds all of it; the inner one's corners lie on
    // the shrunk circle, so that it holds nothing of the ring.
    const float far = (outer + margin) / std::cos(step * 0.5f);
    const float near = inner - margin;
    std::vector<glm::vec2> around(static_cast<size_t>(kRingSides));
    for (int k = 0; k < kRingSides; ++k) around[size_t(k)] = direction(float(k) * step);
    for (int k = 0; k < kRingSides; ++k) {
        const glm::vec2 a = around[size_t(k)], b = around[size_t((k + 1) % kRingSides)];
        Polygon p =
            near > 0 ? Polygon{a * near, a * far, b * far, b * near} : Polygon{glm::vec2(0.0f), a * far, b * far};
        if (Polygon c = clipToSquare(std::move(p)); c.size() >= 3) cut.push_back(std::move(c));
    }
    return cut;
}

}  // namespace engine::gfx
