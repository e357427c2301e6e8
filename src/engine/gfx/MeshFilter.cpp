#include "engine/gfx/MeshFilter.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/Object.h"

namespace engine {

const std::shared_ptr<gfx::Mesh>& MeshFilter::mesh() {
    if (!m_mesh) m_mesh = std::make_shared<gfx::Mesh>(object().name());
    return m_mesh;
}

void MeshFilter::Awake() {
    if (m_vertices.empty()) return;
    auto built = std::make_shared<gfx::Mesh>(object().name());
    try {
        built->setVertices(m_vertices);
        std::vector<uint32_t> indices;
        for (int32_t i : m_triangles) {
            if (i < 0) throw std::invalid_argument("negative triangle index " + std::to_string(i));
            indices.push_back(uint32_t(i));
        }
        built->setTriangles(std::move(indices));
        built->setUVs(m_uvs);
        built->setColors(m_colors);
        built->recalculateNormals();
    } catch (const std::exception& e) {
        base::log::error("{}: mesh not built: {}", object().path(), e.what());
        return;
    }
    m_mesh = std::move(built);
}

}  // namespace engine
