#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/Texture.h"
#include "engine/gfx/Vertex.h"

namespace engine {

/// The geometry of one graphic in its own rectangle's space (canvas units, origin at the pivot, y up). Parts name
/// the texture of a run of indices; a part without one draws with the graphic's main texture.
struct UiMesh {
    struct Part {
        std::shared_ptr<gfx::Texture> texture;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<gfx::Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;  // Empty: one part over all indices.
    bool opaque = false;      // It shows only fully opaque pixels of its picture (one quad of an opaque sprite).

    void clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
        opaque = false;
    }
    bool empty() const { return indices.empty(); }
    /// A quad from its lower-left and upper-right corners and UVs.
    void addQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
    /// A quad of four corners in the order lower-left, upper-left, upper-right, lower-right.
    void addQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color);
    void addVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color);
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
};

}  // namespace engine
