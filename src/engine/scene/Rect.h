/*
 * Corners and centre are worked out from position and size at each call, so either field can be
 * written directly.
 */
#pragma once
#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle: `position` is its lower-left corner (y grows upwards).
struct Rect {
    glm::vec2 position{0, 0};
    glm::vec2 size{0, 0};

    float xMin() const { return position.x; }
    float yMin() const { return position.y; }
    float xMax() const { return position.x + size.x; }
    float yMax() const { return position.y + size.y; }
    glm::vec2 min() const { return position; }
    glm::vec2 max() const { return position + size; }
    glm::vec2 center() const { return position + size * 0.5f; }
    // All four edges count as inside: position (1, 1) with size (2, 2) contains (3, 3).
    bool contains(glm::vec2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
