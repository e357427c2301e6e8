#pragma once
#include <glm/glm.hpp>

#include "base/Event.h"

namespace engine::gfx {

/// The reference canvas that screens are designed for, in reference pixels.
inline constexpr glm::vec2 kReferenceSize{1280.0f, 720.0f};
/// Reference pixels to one world unit: an orthographic camera of size 5 shows 720 of them from top to bottom.
inline constexpr float kPixelsPerUnit = 72.0f;
/// Half the height of the world view of the default orthographic camera, in world units.
inline constexpr float kOrthographicSize = 5.0f;
/// The designed aspect ratio. Narrower screens widen orthographic cameras and grow the canvas in height.
inline constexpr float kReferenceAspect = 16.0f / 9.0f;

/// Maps the window's coordinates to drawable pixels and to the reference canvas. The canvas always contains the
/// whole 1280 x 720 reference: on a wider screen it grows in width (21:9 gives 1680 x 720), on a narrower one in height
/// (4:3 gives 1280 x 960). Drawing happens at the real pixel size; only coordinates are scaled.
///
/// Coordinate systems:
/// - window points: what SDL reports for the pointer, origin top-left, y down (may differ from pixels on high-DPI);
/// - screen pixels: drawable pixels, origin bottom-left, y up (as cameras use them);
/// - canvas units: reference pixels, origin at the centre of the screen, y up.
class ScreenMapping {
public:
    ScreenMapping() : ScreenMapping(glm::ivec2(kReferenceSize), glm::ivec2(kReferenceSize)) {}
    ScreenMapping(glm::ivec2 windowPoints, glm::ivec2 pixels);

    glm::ivec2 pixelSize() const { return m_pixels; }
    glm::ivec2 windowSize() const { return m_points; }
    float aspect() const { return float(m_pixels.x) / float(m_pixels.y); }
    /// Canvas units covered by the screen; at least the reference size in both directions.
    glm::vec2 canvasSize() const { return m_canvas; }
    /// Canvas units per screen pixel.
    float unitsPerPixel() const { return m_unitsPerPixel; }
    /// Screen pixels per canvas unit: the scale at which text and pictures of a canvas are sharp. It follows the
    /// width on screens narrower than 16:9 and the height on wider ones.
    float pixelsPerUnit() const { return 1.0f / m_unitsPerPixel; }

    glm::vec2 windowToScreen(glm::vec2 point) const;
    glm::vec2 screenToWindow(glm::vec2 pixel) const;
    glm::vec2 screenToCanvas(glm::vec2 pixel) const;
    glm::vec2 canvasToScreen(glm::vec2 canvas) const;
    glm::vec2 windowToCanvas(glm::vec2 point) const { return screenToCanvas(windowToScreen(point)); }

    friend bool operator==(const ScreenMapping&, const ScreenMapping&) = default;

private:
    glm::ivec2 m_points;
    glm::ivec2 m_pixels;
    glm::vec2 m_canvas;
    float m_unitsPerPixel;
};

/// The orthographic size that keeps the designed width visible on a screen of `aspect`: unchanged at 16:9 and wider.
float widenedOrthographicSize(float size, float aspect);

/// The mapping of the main window, for input, canvases and cameras. The window publishes it when it opens and on
/// every resize; before that it is the reference size itself.
namespace screen {
const ScreenMapping& current();
void publish(const ScreenMapping& mapping);
/// Raised after `publish` changed the mapping. Engine thread.
base::Event<>& changed();
}  // namespace screen

}  // namespace engine::gfx
