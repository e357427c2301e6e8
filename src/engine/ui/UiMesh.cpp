/*
 * Appends flat geometry to a mesh's vertex and index lists, with quads built from the vertex and
 * triangle steps.
 */
#include "engine/ui/UiMesh.h"

namespace engine {

void UiMesh::addVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color) {
    gfx::Vertex v;
    v.position = glm::vec3(position, 0.0f);
    v.uv = uv;
    v.color = color;
    vertices.push_back(v);
}

void UiMesh::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::addQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color) {
    // Indices count from the start of the whole mesh. With 4 vertices present, a new quad gets
    // triangles 4, 5, 6 and 6, 7, 4, sharing two corners.
    const auto first = uint32_t(vertices.size());
    for (int i = 0; i < 4; ++i) addVertex(corners[i], uvs[i], color);
    addTriangle(first, first + 1, first + 2);
    addTriangle(first + 2, first + 3, first);
}

void UiMesh::addQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    const glm::vec2 corners[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    const glm::vec2 uvs[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    addQuad(corners, uvs, color);
}

}  // namespace engine
