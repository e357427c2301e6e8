#pragma once
#include "engine/gfx/BaseRenderer.h"

namespace engine {

/// Draws the mesh of the object's `MeshFilter`, placed by the object's transform and tinted by `color`. Give it a
/// material with depth test (for instance of "Mesh/Lit") in a 3D view.
class MeshRenderer : public BaseRenderer {
public:
    static void describe(Type<MeshRenderer>& type);

    glm::vec4 color() const { return m_color; }
    void setColor(glm::vec4 color) { m_color = color; }

    void submit(const gfx::RenderContext& context) override;

private:
    glm::vec4 m_color{1.0f};
};

}  // namespace engine
