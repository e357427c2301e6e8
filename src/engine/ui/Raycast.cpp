/*
 * Turns screen points into rays and tests them against the planes of canvas rectangles.
 * `raycastAll` ranks the root canvases, then `castInto` walks the elements of each from the top
 * down and drops those that a flag, a clip or a mask rules out. `screenToLocal` uses the same ray
 * and plane test for a single rectangle, and `localToScreen` goes the other way. Without a camera,
 * canvas coordinates serve as world coordinates, except for world-space canvases, which then give
 * no result.
 */
#include "engine/ui/Raycast.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// Overlay rays start this far behind the canvas plane, so a rectangle at z 0 is met at t = 10000
// and one tilted or moved towards negative z still has a t above 0.
constexpr float kFarAway = 1.0e4f;

// The ray of a screen point through a root canvas's world.
std::optional<Ray> rayFor(Canvas& root, glm::vec2 screenPoint) {
    gfx::IRenderCamera* camera = root.renderCamera();
    if (!camera) {
        if (root.renderMode() == RenderMode::WorldSpace) return std::nullopt;
        const glm::vec2 p = gfx::screen::current().screenToCanvas(screenPoint);
        return Ray{{p, -kFarAway}, {0, 0, 1}};
    }
    const gfx::CameraView view = camera->cameraView();
    // Pixels are counted on the surface the camera draws to: its own target if it has one, else
    // the screen.
    const glm::ivec2 target =
        camera->cameraTarget() ? camera->cameraTarget()->size() : gfx::screen::current().pixelSize();
    const glm::vec3 nearPoint = view.screenToWorld({screenPoint, view.nearClip}, target);
    const glm::vec3 farPoint = view.screenToWorld({screenPoint, view.farClip}, target);
    // The direction is not normalised: t is 0 on the near plane and 1 on the far plane. `hitPlane`
    // refuses what lies before the near plane but sets no limit at the far one.
    return Ray{nearPoint, farPoint - nearPoint};
}

// Where the ray meets the plane of a rectangle, in its local space.
std::optional<glm::vec2> hitPlane(const Transform& rect, const Ray& ray) {
    // In local space the rectangle lies in the plane z = 0, so one division finds the hit. The
    // origin takes w = 1 and the direction w = 0, which keeps the translation out of the
    // direction.
    const glm::mat4 toLocal = rect.worldToLocal();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    // A ray parallel to the plane has no single meeting point, and the division below would blow
    // up.
    if (std::abs(d.z) < 1e-9f) return std::nullopt;
    const float t = -o.z / d.z;
    if (t < 0) return std::nullopt;
    return glm::vec2(o + d * t);
}

// The draw order of root canvases, lowest first: cameras by depth, then overlays; then sorting layer and order.
auto drawRank(Canvas& root) {
    gfx::IRenderCamera* camera = root.renderCamera();
    const bool overlay = root.renderSpace() == gfx::RenderSpace::Overlay;
    const float cameraDepth = camera ? camera->cameraDepth() : 0.0f;
    // Negated so that the nearer canvas ranks higher: distance 50 gives -50, above -100 for
    // distance 100. It comes last in the tuple and so only settles ties.
    const float distance = camera ? -root.planeDistance() : 0.0f;
    return std::make_tuple(overlay ? 1 : 0, cameraDepth, gfx::sortingLayers::value(root.sortingLayerName()),
                           root.sortingOrder(), distance);
}

void castInto(Canvas& root, glm::vec2 screenPoint, std::vector<RaycastHit>& hits) {
    // Must come before the ray and the hit tests, which read the transforms.
    root.updatePlacement();
    const std::optional<Ray> ray = rayFor(root, screenPoint);
    if (!ray) return;
    std::vector<CanvasElement> elements;
    root.collect(elements);
    // Stable, so elements with equal layer and order keep the order `collect` gave them; the
    // backward walk then meets the last of them first.
    std::stable_sort(elements.begin(), elements.end(), [](const CanvasElement& a, const CanvasElement& b) {
        return std::tie(a.key.layer, a.key.order) < std::tie(b.key.layer, b.key.order);
    });
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const CanvasElement& e = *it;
        if (e.maskShape || !e.blocksRaycasts || !e.graphic->raycastTarget()) continue;
        const Transform& t = e.graphic->transform();
        const std::optional<glm::vec2> local = hitPlane(t, *ray);
        if (!local || !e.graphic->hitsLocal(*local)) continue;
        const glm::vec3 world = t.transformPoint(glm::vec3(*local, 0.0f));
        // The clip is compared in world x and y, so the local hit has to be carried back to world
        // space first.
        if (e.clip && !e.clip->contains(glm::vec2(world))) continue;
        // Each mask is hit in its own plane, as it may be turned or set at another depth than the
        // graphic. The test is against its rectangle, not its picture, and missing one mask is
        // enough to drop the hit.
        const bool outsideMask = std::any_of(e.maskedBy.begin(), e.maskedBy.end(), [&](const Object* mask) {
            const std::optional<glm::vec2> inMask = hitPlane(mask->transform(), *ray);
            return !inMask || !mask->transform().rect().contains(*inMask);
        });
        if (outsideMask) continue;
        hits.push_back({e.graphic, &root, world, *local});
    }
}

}  // namespace

std::vector<RaycastHit> raycastAll(glm::vec2 screenPoint) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::all()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    }
    // Of canvases of equal rank the later one is drawn over the earlier, so it is asked first.
    std::reverse(roots.begin(), roots.end());
    // The swapped arguments sort the highest rank first. Canvases A, B and C with ranks 0, 0 and 1
    // were reversed to C, B, A and stay so, as the sort is stable.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return drawRank(*b) < drawRank(*a); });
    std::vector<RaycastHit> hits;
    for (Canvas* root : roots) castInto(*root, screenPoint, hits);
    return hits;
}

// The result may lie outside the rectangle, as no bounds are checked; a drag can thus be followed
// past the edge.
std::optional<glm::vec2> screenToLocal(const Transform& rect, glm::vec2 screenPoint) {
    Canvas* canvas = nullptr;
    // Stops at the nearest enabled canvas, starting with the object itself; disabled ones are
    // passed over.
    for (Object* at = &rect.object(); at && !canvas; at = at->parent()) {
        if (Canvas* c = at->getComponent<Canvas>(); c && c->enabled()) canvas = c;
    }
    if (!canvas) return std::nullopt;
    Canvas* root = canvas->rootCanvas();
    const std::optional<Ray> ray = rayFor(*root, screenPoint);
    if (!ray) return std::nullopt;
    return hitPlane(rect, *ray);
}

std::optional<glm::vec2> localToScreen(const Transform& rect, glm::vec2 local) {
    Canvas* canvas = nullptr;
    for (Object* at = &rect.object(); at && !canvas; at = at->parent()) {
        if (Canvas* c = at->getComponent<Canvas>(); c && c->enabled()) canvas = c;
    }
    if (!canvas) return std::nullopt;
    Canvas* root = canvas->rootCanvas();
    const glm::vec3 world = rect.transformPoint(glm::vec3(local, 0.0f));
    if (gfx::IRenderCamera* camera = root->renderCamera()) {
        const glm::ivec2 target =
            camera->cameraTarget() ? camera->cameraTarget()->size() : gfx::screen::current().pixelSize();
        return glm::vec2(camera->cameraView().worldToScreen(world, target));
    }
    if (root->renderMode() == RenderMode::WorldSpace) return std::nullopt;
    return gfx::screen::current().canvasToScreen(glm::vec2(world));
}

}  // namespace engine
