/*
 * Draws a trapezoid showing one rectangle of a texture, either as a 3D mesh or by replacing the
 * mesh of an interface image. `Sector` is the front: it remembers material and sprite and forwards
 * calls to the drawer found on its own object. Geometry is built once by `Create`; afterwards only
 * the texture coordinates and the material change. `MapMesh` builds the same 3D shape without a
 * `Sector` in front.
 */
#include "lobbymap/wheel/Sector.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace LobbyMap {

namespace {

constexpr float kTopInset = 0.005f;    // keeps the row above from bleeding in at the top edge
constexpr float kLeftEdge = 0.0005f;   // 3D quads: a cell at the texture's left edge starts just inside it
constexpr float kRightEdge = 0.9996f;  // and one reaching the right edge ends just inside it
// A right edge from here on counts as the texture's edge, which allows for rounding in x + width.
// On a grid of 12 columns the last inner edge, 11/12 = 0.917, stays well below it.
constexpr float kRightReach = 0.99f;

}  // namespace

// Order is bottom left, bottom right, top right, top left, and the texture coordinates and
// triangle indices below depend on it. Widths 240 and 300 with height 720 give x of -120 and 120
// at y -360, and -150 and 150 at y 360.
std::array<glm::vec3, 4> sectorCorners(float lower, float upper, float height, float z) {
    return {glm::vec3(-lower / 2, -height / 2, z), glm::vec3(lower / 2, -height / 2, z),
            glm::vec3(upper / 2, height / 2, z), glm::vec3(-upper / 2, height / 2, z)};
}

void ASectorMesh::describe(engine::Type<ASectorMesh>& type) {
    type.field("m_Sprite", &ASectorMesh::m_Sprite).field("m_Material", &ASectorMesh::m_Material);
}

void Sector::describe(engine::Type<Sector>& type) {
    type.base<ASectorMesh>();
}

// Searches again on later calls as long as no drawer has been found, so the drawer may be added
// after the sector.
ISectorMesh* Sector::mesh() {
    if (!m_Mesh) m_Mesh = object().getComponent<ISectorMesh>();
    return m_Mesh;
}

void Sector::SetUVByIndex(glm::vec4 rect) {
    if (ISectorMesh* drawer = mesh()) drawer->SetUVByIndex(rect);
}

void Sector::SetUVByIndex(const MapMassData& cell) {
    if (ISectorMesh* drawer = mesh()) drawer->SetUVByIndex(cell);
}

void Sector::Create(engine::Object& object, float lower, float upper, float height, const MapMassData& cell, float z) {
    if (ISectorMesh* drawer = mesh()) drawer->Create(object, lower, upper, height, cell, z);
}

void Sector::setMaterial(std::shared_ptr<engine::gfx::Material> material) {
    // Skipping an unchanged material loses nothing when its texture was swapped, since that
    // happens inside the shared material.
    if (m_Material.shared() == material) return;
    m_Material.set({}, material);
    if (ISectorMesh* drawer = mesh()) drawer->SetMaterial(std::move(material));
}

void Sector::setSprite(std::shared_ptr<engine::gfx::Sprite> sprite) {
    m_Sprite.set({}, sprite);
    if (ISectorMesh* drawer = mesh()) drawer->SetSprite(std::move(sprite));
}

void SectorMesh2D::describe(engine::Type<SectorMesh2D>& type) {
    type.field("m_image", &SectorMesh2D::m_image);
}

engine::Image* SectorMesh2D::image() {
    if (!m_image) m_image = object().getComponent<engine::Image>();
    return m_image.get();
}

// The object argument isn't needed, as the image is looked up on the component's own object. The
// corners are only stored here; `modifyMesh` turns them into vertices, hence the dirty mark.
void SectorMesh2D::Create(engine::Object&, float lower, float upper, float height, const MapMassData& cell, float z) {
    m_vertices = sectorCorners(lower, upper, height, z);
    const glm::vec4 r = cell.m_rectTexture;
    m_uv = {glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y), glm::vec2(r.x + r.z, r.y + r.w), glm::vec2(r.x, r.y + r.w)};
    if (engine::Image* picture = image()) picture->setVerticesDirty();
}

void SectorMesh2D::SetUVByIndex(glm::vec4 r) {
    // A cell at y 0.5 with height 0.25 ends at 0.745 instead of 0.75. The sides get no inset here,
    // unlike in `SectorMesh`.
    const float top = r.y + r.w - kTopInset;
    m_uv = {glm::vec2(r.x, r.y), glm::vec2(r.x + r.z, r.y), glm::vec2(r.x + r.z, top), glm::vec2(r.x, top)};
    if (engine::Image* picture = image()) picture->setVerticesDirty();
}

void SectorMesh2D::SetMaterial(std::shared_ptr<engine::gfx::Material> material) {
    // The image draws the sector's material: its texture is the atlas the cell lies on.
    engine::Image* picture = image();
    if (!picture) return;
    // Tested before the pointer is moved away in the next call.
    picture->setEnabled(material != nullptr);  // a cell whose texture is not resident shows nothing
    picture->setMaterial(std::move(material));
}

void SectorMesh2D::SetSprite(std::shared_ptr<engine::gfx::Sprite> sprite) {
    m_Sprite = sprite;
    if (!m_image && image()) m_image->setSprite(std::move(sprite));
}

void SectorMesh2D::modifyMesh(engine::UiMesh& mesh) {
    const glm::vec4 white(1.0f);
    glm::vec4 color = white;
    // Has to be read before `clear`, which drops the vertices that carry it. White is used when
    // the image supplied none.
    if (!mesh.vertices.empty()) color = mesh.vertices.front().color;  // the image's colour and tint
    mesh.clear();
    // Interface vertices are flat, so the stored z is dropped.
    for (size_t i = 0; i < m_vertices.size(); ++i) mesh.addVertex(glm::vec2(m_vertices[i]), m_uv[i], color);
    for (size_t i = 0; i < m_trangles.size(); i += 3)
        mesh.addTriangle(m_trangles[i], m_trangles[i + 1], m_trangles[i + 2]);
}

void SectorMesh::describe(engine::Type<SectorMesh>& type) {
    type.field("m_oMeshRenderer", &SectorMesh::m_oMeshRenderer).field("m_oMeshFilter", &SectorMesh::m_oMeshFilter);
}

// Meant to run once per object, since it adds a filter and a renderer each time.
void SectorMesh::Create(engine::Object& object, float lower, float upper, float height, const MapMassData& cell,
                        float z) {
    m_oMeshFilter = &object.addComponent<engine::MeshFilter>();
    m_oMeshRenderer = &object.addComponent<engine::MeshRenderer>();
    // Each sector gets its own mesh, because `SetUVByIndex` rewrites the coordinates in place and
    // would otherwise change other sectors too.
    auto mesh = std::make_shared<engine::gfx::Mesh>(object.name());
    const auto corners = sectorCorners(lower, upper, height, z);
    mesh->setVertices({corners.begin(), corners.end()});
    // Two triangles sharing the diagonal from bottom left to top right, wound to face -z like the
    // normals.
    mesh->setTriangles({0, 2, 1, 0, 3, 2});
    mesh->setNormals(std::vector<glm::vec3>(4, glm::vec3(0.0f, 0.0f, -1.0f)));
    const glm::vec4 r = cell.m_rectTexture;
    mesh->setUVs({{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}});
    m_oMeshFilter->setMesh(std::move(mesh));
    // Picks up a material that arrived before the renderer existed.
    if (m_Material) m_oMeshRenderer->setSharedMaterial(m_Material);
}

// Does nothing before `Create`. A cell at x 0 with width 0.125 spans 0.0005 to 0.125; one at x
// 0.875 ends at 0.9996 instead of 1.
void SectorMesh::SetUVByIndex(glm::vec4 r) {
    if (!m_oMeshFilter || !m_oMeshFilter->sharedMesh()) return;
    const float x0 = r.x == 0.0f ? kLeftEdge : r.x;
    const float x1 = r.x + r.z >= kRightReach ? kRightEdge : r.x + r.z;
    const float top = r.y + r.w - kTopInset;
    m_oMeshFilter->sharedMesh()->setUVs({{x0, r.y}, {x1, r.y}, {x1, top}, {x0, top}});
}

void SectorMesh::SetMaterial(std::shared_ptr<engine::gfx::Material> material) {
    m_Material = material;
    if (m_oMeshRenderer) m_oMeshRenderer->setSharedMaterial(std::move(material));
}

void MapMesh::describe(engine::Type<MapMesh>& type) {
    type.field("m_Material", &MapMesh::m_Material);
}

// Adds the components to its own object and takes the material from its field, which must
// therefore be set beforehand to have an effect here.
void MapMesh::Create(float lower, float upper, float height, const MapMassData& cell, float z) {
    m_oMeshFilter = &object().addComponent<engine::MeshFilter>();
    m_oMeshRenderer = &object().addComponent<engine::MeshRenderer>();
    auto mesh = std::make_shared<engine::gfx::Mesh>(object().name());
    const auto corners = sectorCorners(lower, upper, height, z);
    mesh->setVertices({corners.begin(), corners.end()});
    mesh->setTriangles({0, 2, 1, 0, 3, 2});
    mesh->setNormals(std::vector<glm::vec3>(4, glm::vec3(0.0f, 0.0f, -1.0f)));
    const glm::vec4 r = cell.m_rectTexture;
    mesh->setUVs({{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}});
    m_oMeshFilter->setMesh(std::move(mesh));
    if (m_Material) m_oMeshRenderer->setSharedMaterial(m_Material.shared());
}

void MapMesh::SetUVByIndex(glm::vec4 r) {
    if (!m_oMeshFilter || !m_oMeshFilter->sharedMesh()) return;
    // Only the top edge is pulled in; the left and right edges are used exactly as given.
    const float top = r.y + r.w - kTopInset;
    m_oMeshFilter->sharedMesh()->setUVs({{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, top}, {r.x, top}});
}

}  // namespace LobbyMap
