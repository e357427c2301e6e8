#pragma once
#include <glm/glm.hpp>

namespace engine::gfx {

/// One vertex of everything that is drawn. Positions are in world units (or canvas units for a canvas camera),
/// already transformed: the draw list batches by concatenating vertices. Colours are floats and not clamped, so a
/// tint above 1 brightens. `extra` is a free channel for effect shaders (the dissolve reads its amount and sprite
/// rectangle from it).
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 extra{0.0f};
};

/// An axis-aligned rectangle; `min` is the lower-left corner.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect fromSize(glm::vec2 origin, glm::vec2 size) { return {origin, origin + size}; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    Rect intersect(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::gfx
