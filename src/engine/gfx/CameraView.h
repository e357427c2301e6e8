#pragma once
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/gfx/ScreenMapping.h"
#include "engine/gfx/Vertex.h"

namespace engine::gfx {

enum class Projection { Orthographic, Perspective };
enum class ClearMode { Color, DepthOnly, Nothing };

/// Everything a camera needs to draw, as plain values: the camera component fills one from its object each frame,
/// and tests or tools may make one directly.
///
/// The world is left-handed as content expects: x right, y up, and a camera with no rotation looks along +z (the
/// default camera stands at z = -10). Screen coordinates are pixels of the target, origin bottom-left; a screen
/// point's z is the distance in front of the camera.
struct CameraView {
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Projection projection = Projection::Orthographic;
    float orthographicSize = kOrthographicSize;  // Half the view height, world units.
    bool widenNarrowScreens = false;             // Widen at draw time to keep the 16:9 width below 16:9.
    float fieldOfView = 60.0f;                   // Vertical, degrees.
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect viewport{{0.0f, 0.0f}, {1.0f, 1.0f}};  // Part of the target, normalised.
    ClearMode clear = ClearMode::Color;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 1.0f};
    uint32_t cullingMask = ~0u;  // Bit n draws objects of layer n.

    /// A camera for a canvas: orthographic, one unit per canvas unit, centred on the origin, showing the whole
    /// canvas of `mapping`; it clears nothing.
    static CameraView forCanvas(const ScreenMapping& mapping);

    bool draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    /// The orthographic size in effect on a target of `aspect` (widened below 16:9 when asked).
    float effectiveOrthographicSize(float aspect) const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    glm::mat4 viewProjection(float aspect) const { return projectionMatrix(aspect) * viewMatrix(); }
    glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    /// Distance of a world point in front of the camera; what the draw order of world objects compares.
    float depthOf(glm::vec3 world) const { return glm::dot(world - position, forward()); }

    /// The viewport in pixels of a target of `targetSize`.
    Rect pixelViewport(glm::ivec2 targetSize) const;
    glm::vec3 worldToScreen(glm::vec3 world, glm::ivec2 targetSize) const;
    glm::vec3 screenToWorld(glm::vec3 screen, glm::ivec2 targetSize) const;
};

}  // namespace engine::gfx
