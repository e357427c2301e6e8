#include "engine/ui/RadialMesh.h"

#include <functional>

#include "engine/gfx/RadialShape.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace engine {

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

namespace {

/// Replaces the one axis-aligned quad of a whole simple picture (lower-left, upper-left, upper-right, lower-right)
/// with the convex polygons `shapesFor` gives in the square from -1 to 1 that the quad fills, for the margin of
/// its picture at its size (`gfx::radialMargin`), texture coordinates following the positions. A filled or tiled
/// image's quad, which can show a part of its picture, a mesh another modifier changed, and no polygons leave the
/// quad as it is.
void fitQuad(const Component& owner, UiMesh& mesh,
             const std::function<std::vector<std::vector<glm::vec2>>(float margin)>& shapesFor) {
    const Graphic* graphic = owner.object().getComponent<Graphic>();
    if (const auto* image = dynamic_cast<const Image*>(graphic); image && image->imageType() != ImageType::Simple)
        return;
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6 || !mesh.parts.empty()) return;
    const gfx::Vertex corner = mesh.vertices[0];
    const glm::vec2 lo(corner.position), hi(mesh.vertices[2].position);
    if (glm::vec2(mesh.vertices[1].position) != glm::vec2(lo.x, hi.y) ||
        glm::vec2(mesh.vertices[3].position) != glm::vec2(hi.x, lo.y))
        return;
    const glm::vec2 half = (hi - lo) * 0.5f;
    if (!(half.x > 0 && half.y > 0)) return;
    const glm::vec2 centre = (lo + hi) * 0.5f;
    const glm::vec2 uvCentre = (corner.uv + mesh.vertices[2].uv) * 0.5f;
    const glm::vec2 uvHalf = (mesh.vertices[2].uv - corner.uv) * 0.5f;
    const std::shared_ptr<gfx::Texture> texture = graphic ? graphic->mainTexture() : nullptr;
    const glm::vec2 texels =
        texture ? glm::abs(uvHalf) * 2.0f * glm::vec2(float(texture->width()), float(texture->height())) : glm::vec2(0);
    const auto shapes = shapesFor(gfx::radialMargin(texels, half * 2.0f));
    if (shapes.empty()) return;

    mesh.clear();
    for (const auto& cut : shapes) {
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

void verticesDirty(const Component& owner) {
    if (Graphic* graphic = owner.object().getComponent<Graphic>()) graphic->setVerticesDirty();
}

}  // namespace

void RadialMesh::rebuild() {
    verticesDirty(*this);
}

void RadialMesh::modifyMesh(UiMesh& mesh) {
    fitQuad(*this, mesh,
            [this](float margin) { return gfx::radialPolygons({m_rays, m_angle, m_width, m_radius}, margin); });
}

void RingMesh::describe(Type<RingMesh>& type) {
    type.field("m_inner", &RingMesh::m_inner).field("m_outer", &RingMesh::m_outer);
}

void RingMesh::setRadii(float inner, float outer) {
    m_inner = inner;
    m_outer = outer;
    verticesDirty(*this);
}

void RingMesh::modifyMesh(UiMesh& mesh) {
    fitQuad(*this, mesh, [this](float margin) { return gfx::ringPolygons(m_inner, m_outer, margin); });
}

}  // namespace engine
