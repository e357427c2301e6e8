/*
 * Gives an object its mesh, either built from stored fields in `Awake`, handed in by code, or made
 * empty when `mesh` is first asked for. The stored lists pass through the checks of `gfx::Mesh`,
 * and a failure there is logged instead of leaving this component.
 */
#include "engine/gfx/MeshFilter.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace engine {

void MeshFilter::describe(Type<MeshFilter>& type) {
    type.field("m_vertices", &MeshFilter::m_vertices)
        .field("m_uvs", &MeshFilter::m_uvs)
        .field("m_colors", &MeshFilter::m_colors)
        .field("m_triangles", &MeshFilter::m_triangles);
}

const std::shared_ptr<gfx::Mesh>& MeshFilter::mesh() {
    if (!m_mesh) m_mesh = std::make_shared<gfx::Mesh>(object().name());
    return m_mesh;
}

void MeshFilter::Awake() {
    if (m_vertices.empty()) return;
    // Built aside and stored only at the end, so a list that throws halfway never leaves a partly
    // filled mesh in `m_mesh`.
    auto built = std::make_shared<gfx::Mesh>(object().name());
    try {
        built->setVertices(m_vertices);
        std::vector<uint32_t> indices;
        for (int32_t i : m_triangles) {
            // Checked before the cast, which would turn -1 into 4294967295 and hide the real
            // number from the log.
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
