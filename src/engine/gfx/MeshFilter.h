#pragma once
#include <memory>
#include <vector>

#include "engine/gfx/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

/// Holds the mesh that a mesh renderer on the same object draws. Content may give it vertices, texture coordinates,
/// colours and triangles as stored fields; code builds or replaces meshes at run time (pay-line strips).
class MeshFilter : public Component {
public:
    static void describe(Type<MeshFilter>& type);

    /// The mesh, made empty on first use when there is none.
    const std::shared_ptr<gfx::Mesh>& mesh();
    const std::shared_ptr<gfx::Mesh>& sharedMesh() const { return m_mesh; }
    void setMesh(std::shared_ptr<gfx::Mesh> mesh) { m_mesh = std::move(mesh); }

protected:
    /// Builds the mesh from the stored fields when they hold vertices; a bad list is logged and leaves no mesh.
    void Awake() override;

private:
    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec2> m_uvs;
    std::vector<glm::vec4> m_colors;
    std::vector<int32_t> m_triangles;
    std::shared_ptr<gfx::Mesh> m_mesh;
};

}  // namespace engine
