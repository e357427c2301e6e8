#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::gfx {

/// Triangles over vertices with optional texture coordinates, colours and normals, built in content or at run time
/// (pay-line strips, the bonus lane). Arrays other than the positions are either empty or as long as the positions.
/// Shared through `shared_ptr` by mesh filters.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

    /// Setting new positions drops triangles that no longer fit, with the other arrays when their length differs.
    void setVertices(std::vector<glm::vec3> positions);
    /// Throws std::invalid_argument unless the count is a multiple of 3 and every index names a vertex.
    void setTriangles(std::vector<uint32_t> indices);
    /// Throw std::invalid_argument unless empty or as long as the positions.
    void setUVs(std::vector<glm::vec2> uvs);
    void setColors(std::vector<glm::vec4> colors);
    void setNormals(std::vector<glm::vec3> normals);
    /// Face normals averaged at each vertex.
    void recalculateNormals();
    void clear();

    std::span<const glm::vec3> vertices() const { return m_positions; }
    std::span<const uint32_t> triangles() const { return m_indices; }
    std::span<const glm::vec2> uvs() const { return m_uvs; }
    std::span<const glm::vec4> colors() const { return m_colors; }
    std::span<const glm::vec3> normals() const { return m_normals; }

    /// Lower and upper corners of the positions; zero for an empty mesh.
    std::pair<glm::vec3, glm::vec3> bounds() const;

private:
    template <class T>
    void checkLength(const std::vector<T>& values, const char* what) const;

    std::string m_name;
    std::vector<glm::vec3> m_positions;
    std::vector<uint32_t> m_indices;
    std::vector<glm::vec2> m_uvs;
    std::vector<glm::vec4> m_colors;
    std::vector<glm::vec3> m_normals;
};

}  // namespace engine::gfx
