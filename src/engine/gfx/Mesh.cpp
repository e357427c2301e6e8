/*
 * Stores triangle geometry as parallel arrays and checks them as they are set. Positions come
 * first, because triangles and the other vertex arrays are checked against their count. Setting
 * positions again drops whatever no longer matches, while a bad list given to another setter
 * throws and leaves the mesh as it was.
 */
#include "engine/gfx/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::gfx {

template <class T>
void Mesh::checkLength(const std::vector<T>& values, const char* what) const {
    if (!values.empty() && values.size() != m_positions.size())
        throw std::invalid_argument(
            fmt::format("mesh {}: {} {} for {} vertices", m_name, values.size(), what, m_positions.size()));
}

// One index out of range drops the whole triangle list: with triangles 0 1 2 and 0 2 3, going from
// 4 vertices to 3 clears both. Arrays of an unchanged length are kept, so their values then belong
// to the new positions.
void Mesh::setVertices(std::vector<glm::vec3> positions) {
    m_positions = std::move(positions);
    const size_t n = m_positions.size();
    if (std::any_of(m_indices.begin(), m_indices.end(), [n](uint32_t i) { return i >= n; })) m_indices.clear();
    if (m_uvs.size() != n) m_uvs.clear();
    if (m_colors.size() != n) m_colors.clear();
    if (m_normals.size() != n) m_normals.clear();
}

void Mesh::setTriangles(std::vector<uint32_t> indices) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(fmt::format("mesh {}: {} indices are not whole triangles", m_name, indices.size()));
    const size_t n = m_positions.size();
    for (uint32_t i : indices)
        if (i >= n) throw std::invalid_argument(fmt::format("mesh {}: index {} beyond {} vertices", m_name, i, n));
    m_indices = std::move(indices);
}

void Mesh::setUVs(std::vector<glm::vec2> uvs) {
    checkLength(uvs, "texture coordinates");
    m_uvs = std::move(uvs);
}

void Mesh::setColors(std::vector<glm::vec4> colors) {
    checkLength(colors, "colours");
    m_colors = std::move(colors);
}

void Mesh::setNormals(std::vector<glm::vec3> normals) {
    checkLength(normals, "normals");
    m_normals = std::move(normals);
}

void Mesh::recalculateNormals() {
    std::vector<glm::vec3> sums(m_positions.size(), glm::vec3(0.0f));
    for (size_t t = 0; t + 2 < m_indices.size(); t += 3) {
        const uint32_t a = m_indices[t], b = m_indices[t + 1], c = m_indices[t + 2];
        // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so
        // larger faces weigh more in a shared vertex's normal.
        const glm::vec3 face = glm::cross(m_positions[b] - m_positions[a], m_positions[c] - m_positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // A vertex in no triangle, or only in flat ones, has a zero sum, which cannot be normalised;
    // it gets -Z instead.
    for (glm::vec3& n : sums) n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f, 0.0f, -1.0f);
    m_normals = std::move(sums);
}

void Mesh::clear() {
    m_positions.clear();
    m_indices.clear();
    m_uvs.clear();
    m_colors.clear();
    m_normals.clear();
}

std::pair<glm::vec3, glm::vec3> Mesh::bounds() const {
    if (m_positions.empty()) return {glm::vec3(0.0f), glm::vec3(0.0f)};
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    glm::vec3 lo = m_positions.front(), hi = lo;
    for (const glm::vec3& p : m_positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi};
}

}  // namespace engine::gfx
