/*
 * Converts points between window, screen and canvas coordinates and holds the one shared mapping.
 * Conversions use sizes fixed at construction, so a resize takes a new mapping. Publishing stores
 * it, then notifies listeners.
 */
#include "engine/gfx/ScreenMapping.h"

#include <algorithm>

namespace engine::gfx {

// Sizes are raised to at least 1, so a zero-sized window cannot cause division by zero.
ScreenMapping::ScreenMapping(glm::ivec2 windowPoints, glm::ivec2 pixels)
    : m_points(glm::max(windowPoints, glm::ivec2(1))), m_pixels(glm::max(pixels, glm::ivec2(1))) {
    const glm::vec2 px(m_pixels);
    // The larger ratio wins so the whole reference fits: 1920 x 1200 gives max(0.667, 0.6), a 1280
    // x 800 canvas.
    m_unitsPerPixel = std::max(kReferenceSize.x / px.x, kReferenceSize.y / px.y);
    m_canvas = px * m_unitsPerPixel;
}

glm::vec2 ScreenMapping::windowToScreen(glm::vec2 point) const {
    const glm::vec2 scale = glm::vec2(m_pixels) / glm::vec2(m_points);
    return {point.x * scale.x, float(m_pixels.y) - point.y * scale.y};
}

glm::vec2 ScreenMapping::screenToWindow(glm::vec2 pixel) const {
    const glm::vec2 scale = glm::vec2(m_points) / glm::vec2(m_pixels);
    return {pixel.x * scale.x, (float(m_pixels.y) - pixel.y) * scale.y};
}

glm::vec2 ScreenMapping::screenToCanvas(glm::vec2 pixel) const {
    return (pixel - glm::vec2(m_pixels) * 0.5f) * m_unitsPerPixel;
}

glm::vec2 ScreenMapping::canvasToScreen(glm::vec2 canvas) const {
    return canvas / m_unitsPerPixel + glm::vec2(m_pixels) * 0.5f;
}

float widenedOrthographicSize(float size, float aspect) {
    if (aspect <= 0.0f || aspect >= kReferenceAspect) return size;
    // At 4:3, size 5 becomes about 6.67.
    return size * kReferenceAspect / aspect;
}

namespace screen {
namespace {
ScreenMapping& mapping() {
    static ScreenMapping current;
    return current;
}
}  // namespace

const ScreenMapping& current() {
    return mapping();
}

void publish(const ScreenMapping& next) {
    if (mapping() == next) return;
    mapping() = next;
    // Raised after the store, so handlers calling `current` see the new mapping.
    changed().raise();
}

base::Event<>& changed() {
    static base::Event<> event;
    return event;
}
}  // namespace screen

}  // namespace engine::gfx
