#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Canvas;
class Graphic;
class Object;
class Transform;

/// One graphic under the pointer.
struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // Its root.
    glm::vec3 worldPosition{0.0f};
    glm::vec2 localPosition{0.0f};  // In the graphic's rectangle.
};

/// Every graphic under a screen point (pixels from the bottom-left), the topmost first: canvases in the order they
/// are drawn, last drawn first. A graphic counts when it is an enabled raycast target whose canvas groups block
/// the pointer, and the point falls inside its shape and inside every mask above it. Transparent graphics count.
std::vector<RaycastHit> raycastAll(glm::vec2 screenPoint);

/// The screen point in the local space of a rectangle (canvas units from its pivot), cast from the camera of its
/// root canvas; none when the rectangle lies on no canvas or edge-on.
std::optional<glm::vec2> screenToLocal(const Transform& rect, glm::vec2 screenPoint);
/// Where a local point of a rectangle lies on the screen (pixels from the bottom-left); none without a canvas.
std::optional<glm::vec2> localToScreen(const Transform& rect, glm::vec2 local);

}  // namespace engine
