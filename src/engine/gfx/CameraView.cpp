/*
 * Provides the matrices of a plain-value camera and the conversions between world points and
 * target pixels. Both conversions take the aspect from the rounded pixel viewport and measure z
 * with depthOf(), so a point taken to the screen can be taken back.
 */
#include "engine/gfx/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::gfx {

CameraView CameraView::forCanvas(const ScreenMapping& mapping) {
    CameraView view;
    // Looking along +z from -100 with clip planes at 0 and 200, the view covers canvas depths from
    // -100 to 100.
    view.position = {0.0f, 0.0f, -100.0f};
    view.orthographicSize = mapping.canvasSize().y * 0.5f;
    view.widenNarrowScreens = false;  // The canvas already grows in height on narrow screens.
    view.nearClip = 0.0f;
    view.farClip = 200.0f;
    view.clear = ClearMode::Nothing;
    return view;
}

float CameraView::effectiveOrthographicSize(float aspect) const {
    return widenNarrowScreens ? widenedOrthographicSize(orthographicSize, aspect) : orthographicSize;
}

glm::mat4 CameraView::viewMatrix() const {
    // The inverse of the camera's placement, with z mirrored: GL's eye space looks along -z.
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The mirror comes after the inverse: a point 10 units ahead has z = 10 in camera space and
    // becomes -10, as the glm projections expect.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
}

glm::mat4 CameraView::projectionMatrix(float aspect) const {
    if (projection == Projection::Perspective)
        return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
    const float h = effectiveOrthographicSize(aspect);
    const float w = h * aspect;
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
}

Rect CameraView::pixelViewport(glm::ivec2 targetSize) const {
    const glm::vec2 size(targetSize);
    const Rect clamped{glm::clamp(viewport.min, 0.0f, 1.0f), glm::clamp(viewport.max, 0.0f, 1.0f)};
    // Edges are rounded, not sizes, so viewports sharing an edge meet without a gap: at 0.3 of
    // 1001 pixels, one ends and the other begins at 300.
    return {glm::round(clamped.min * size), glm::round(clamped.max * size)};
}

glm::vec3 CameraView::worldToScreen(glm::vec3 world, glm::ivec2 targetSize) const {
    const Rect vp = pixelViewport(targetSize);
    // A viewport without height gets aspect 1 instead of a division by zero.
    const float aspect = vp.size().y > 0.0f ? vp.size().x / vp.size().y : 1.0f;
    const glm::vec4 clip = viewProjection(aspect) * glm::vec4(world, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / (clip.w != 0.0f ? clip.w : 1.0f);
    // Maps -1..1 to the viewport: 0.5 across one 800 pixels wide from 0 gives 600.
    const glm::vec2 px = vp.min + (glm::vec2(ndc) * 0.5f + 0.5f) * vp.size();
    return {px, depthOf(world)};
}

glm::vec3 CameraView::screenToWorld(glm::vec3 screen, glm::ivec2 targetSize) const {
    const Rect vp = pixelViewport(targetSize);
    const float aspect = vp.size().y > 0.0f ? vp.size().x / vp.size().y : 1.0f;
    // The lower limit of 1 avoids dividing by an empty viewport's size.
    const glm::vec2 ndc = (glm::vec2(screen) - vp.min) / glm::max(vp.size(), glm::vec2(1.0f)) * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(viewProjection(aspect));
    // Two points on the ray through the pixel; the answer lies `screen.z` in front of the camera along it.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    const float da = depthOf(a), db = depthOf(b);
    // Depth grows evenly along the line, so with ends at 0 and 200 a depth of 50 gives t = 0.25. t
    // is not clamped, so depths outside the clip planes work too; equal end depths give the near
    // point.
    const float t = db != da ? (screen.z - da) / (db - da) : 0.0f;
    return a + (b - a) * t;
}

}  // namespace engine::gfx
