/*
 * Places a root canvas, flattens the object tree below it into an ordered element list and turns
 * that list into draw calls. Enabling a canvas enters it in a shared registry and in the render
 * world; submit then places it, collects its elements and adds their transformed meshes to the
 * draw list. Placement has to come before collection, because clip rectangles are taken from world
 * corners. Nested canvases register as well but submit nothing themselves, since the walk from
 * their root reaches their content.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/ScreenMapping.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

constexpr float kSame = 1e-5f;

// The tolerance grows with the length of `a`: 1e-5 up to length 1, but 0.01 at length 1000, where
// float rounding is coarser.
bool near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(kSame * std::max(1.0f, glm::length(a)))));
}

// The world bounds of an object's rectangle, in the plane of the canvas.
gfx::Rect worldBounds(const Transform& t) {
    // Takes the minimum and maximum over the corners, so a rotated rectangle yields the upright
    // box around it. World z is dropped.
    const auto corners = t.worldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo, hi};
}

}  // namespace

// Inherited state handed down the tree by reference. Each node saves what it may change and puts
// it back before its siblings are visited; `sequence` alone keeps counting across the whole walk.
struct Canvas::Walk {
    gfx::SortKey key;
    float alpha = 1.0f;
    bool blocks = true;
    std::optional<gfx::Rect> clip;
    uint8_t stencilDepth = 0;
    std::vector<const Object*> masks;
    uint32_t sequence = 0;
};

void Canvas::describe(Type<Canvas>& type) {
    type.field("m_renderMode", &Canvas::m_renderMode)
        .field("m_camera", &Canvas::m_camera)
        .field("m_planeDistance", &Canvas::m_planeDistance)
        .field("m_sortingLayerName", &Canvas::m_sortingLayerName)
        .field("m_sortingOrder", &Canvas::m_sortingOrder)
        .field("m_overrideSorting", &Canvas::m_overrideSorting);
}

// The span views the live registry, so enabling or disabling a canvas while holding it can
// invalidate it.
std::span<Canvas* const> Canvas::all() {
    return registry();
}

void Canvas::OnEnable() {
    registry().push_back(this);
    m_registration = gfx::RenderWorld::instance().add(*this);
}

void Canvas::OnDisable() {
    // The registry holds raw pointers, so a canvas has to leave it here or later loops over
    // `all()` would reach a stale one.
    std::erase(registry(), this);
    m_registration.reset();
}

bool Canvas::isRootCanvas() const {
    for (Object* at = object().parent(); at; at = at->parent()) {
        if (Canvas* above = at->getComponent<Canvas>(); above && above->enabled()) return false;
    }
    return true;
}

// Keeps climbing past the first canvas found, so the topmost enabled one wins. With none above,
// the canvas is its own root, and the result is never null.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Object* at = object().parent(); at; at = at->parent()) {
        if (Canvas* above = at->getComponent<Canvas>(); above && above->enabled()) root = above;
    }
    return root;
}

gfx::IRenderCamera* Canvas::renderCamera() const {
    if (m_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return m_camera.get();
}

glm::ivec2 Canvas::targetPixels() const {
    if (gfx::IRenderCamera* camera = renderCamera(); camera && camera->cameraTarget()) {
        return camera->cameraTarget()->size();
    }
    return gfx::screen::current().pixelSize();
}

// Asks the root, so nested canvases share its factor and a scaler on a nested canvas has no effect
// here. World space has no pixel relation and uses 1.
float Canvas::scaleFactor() {
    Canvas* root = rootCanvas();
    if (root->m_renderMode == RenderMode::WorldSpace) return 1.0f;
    const glm::vec2 pixels = root->targetPixels();
    if (auto* scaler = root->object().getComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        return scaler->scaleFactorFor(pixels);
    }
    return CanvasScaler::expandFactor(pixels, gfx::kReferenceSize);
}

glm::vec2 Canvas::canvasSize() {
    Canvas* root = rootCanvas();
    if (root->m_renderMode == RenderMode::WorldSpace) return root->transform().rect().size;
    // At 1920 x 1080 pixels and a factor of 1.5 the canvas measures 1280 x 720 units.
    return glm::vec2(root->targetPixels()) / root->scaleFactor();
}

void Canvas::updatePlacement() {
    if (!isRootCanvas()) return;
    Transform& t = transform();
    if (!t.isRect()) t.setRect(true);
    if (m_renderMode == RenderMode::WorldSpace) return;
    const glm::vec2 size = canvasSize();
    // Coinciding anchors make the size delta the full size, independent of any parent rectangle.
    // Here and below, setters run only on a difference, so an unchanged canvas leaves its
    // transform untouched.
    if (t.sizeDelta() != size || t.anchorMin() != t.anchorMax()) {
        t.setAnchorMin(glm::vec2(0.5f));
        t.setAnchorMax(glm::vec2(0.5f));
        t.setSizeDelta(size);
    }
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float scale;
    if (gfx::IRenderCamera* camera = renderCamera()) {
        const gfx::CameraView view = camera->cameraView();
        const glm::vec2 pixels = targetPixels();
        const float aspect = pixels.y > 0 ? pixels.x / pixels.y : gfx::kReferenceAspect;
        // Half the height the camera sees at the plane: fixed by the projection when orthographic,
        // growing with distance in perspective. A 60 degree view at distance 100 gives about 57.7.
        const float halfHeight = view.projection == gfx::Projection::Orthographic
                                     ? view.effectiveOrthographicSize(aspect)
                                     : m_planeDistance * std::tan(glm::radians(view.fieldOfView) * 0.5f);
        // Makes the canvas height fill the view: a half height of 57.7 over 720 units gives a
        // scale of about 0.16. A canvas without height falls back to 1 instead of dividing by
        // zero.
        scale = size.y > 0 ? 2.0f * halfHeight / size.y : 1.0f;
        position = view.position + view.forward() * m_planeDistance;
        rotation = view.rotation;
    } else {
        // The overlay camera shows the screen mapping's canvas units.
        scale = gfx::screen::current().unitsPerPixel() * scaleFactor();
    }
    // The position is the centre of the view, so the pivot must be the centre of the rectangle for
    // the two to line up.
    if (t.pivot() != glm::vec2(0.5f)) t.setPivot(glm::vec2(0.5f));
    if (!near(t.position(), position)) t.setPosition(position);
    if (t.rotation() != rotation) t.setRotation(rotation);
    if (!near(t.localScale(), glm::vec3(scale))) t.setLocalScale(glm::vec3(scale));
}

void Canvas::collect(std::vector<CanvasElement>& out) {
    // Cleared before the checks, so a nested or inactive canvas yields an empty list and not the
    // last frame's elements.
    out.clear();
    if (!isRootCanvas() || !isActiveAndEnabled()) return;
    Walk state;
    // Depth stays 0 here because it depends on the camera; submit fills it in for each view.
    state.key = {gfx::sortingLayers::value(m_sortingLayerName), m_sortingOrder, 0.0f};
    walk(object(), state, out);
}

void Canvas::walk(Object& node, Walk& state, std::vector<CanvasElement>& out) {
    if (!node.activeInHierarchy()) return;
    const gfx::SortKey savedKey = state.key;
    const float savedAlpha = state.alpha;
    const bool savedBlocks = state.blocks;
    const std::optional<gfx::Rect> savedClip = state.clip;
    const uint8_t savedDepth = state.stencilDepth;
    const size_t savedMasks = state.masks.size();

    // The root is skipped because collect has already put its sorting into the key.
    if (&node != &object()) {
        if (Canvas* nested = node.getComponent<Canvas>()) {
            // Returning here is fine without restoring, as nothing in the state has changed yet.
            if (!nested->enabled()) return;  // A switched-off canvas hides its whole tree.
            if (nested->m_overrideSorting) {
                state.key.layer = gfx::sortingLayers::value(nested->m_sortingLayerName);
                state.key.order = nested->m_sortingOrder;
            }
        }
    }
    // Groups of 0.5 on a parent and 0.5 on its child give the child 0.25; if the child's group
    // ignores its parents, it gets 0.5. Ignoring replaces the accumulated values, including those
    // of earlier groups on the same object.
    for (CanvasGroup* group : node.getComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        if (group->ignoreParentGroups()) {
            state.alpha = group->alpha();
            state.blocks = group->blocksRaycasts();
        } else {
            state.alpha *= group->alpha();
            state.blocks = state.blocks && group->blocksRaycasts();
        }
    }
    // Set before the node's own element is built, so the mask also clips the graphic on its own
    // object. Nested masks narrow to their common area.
    if (auto* rectMask = node.getComponent<RectMask2D>(); rectMask && rectMask->enabled()) {
        const gfx::Rect bounds = worldBounds(node.transform());
        state.clip = state.clip ? state.clip->intersect(bounds) : bounds;
    }
    Graphic* graphic = node.getComponent<Graphic>();
    if (graphic && !graphic->enabled()) graphic = nullptr;
    Mask* mask = node.getComponent<Mask>();
    // A mask needs an enabled graphic to supply its shape. The limit of 255 keeps the depth plus
    // one from wrapping to 0 in eight bits; beyond it the graphic is drawn as ordinary masked
    // content.
    const bool stencilMask = graphic && mask && mask->enabled() && state.stencilDepth < 255;

    // Reads the state at the moment of the call and uses up one sequence number, so calls must
    // follow drawing order.
    auto element = [&](gfx::Stencil stencil) {
        CanvasElement e;
        e.graphic = graphic;
        e.key = state.key;
        e.sequence = state.sequence++;
        e.alpha = state.alpha;
        e.blocksRaycasts = state.blocks;
        e.clip = state.clip;
        e.stencil = stencil;
        e.maskedBy = state.masks;
        return e;
    };
    if (graphic) {
        gfx::Stencil stencil;
        if (stencilMask) {
            // An outermost mask pushes depth 1 and its content tests against 1; a mask inside it
            // pushes 2. The node's own element is added before the node joins `masks`, so it is
            // not listed as masked by itself.
            stencil = {gfx::StencilMode::Push, uint8_t(state.stencilDepth + 1), mask->showMaskGraphic()};
        } else if (state.stencilDepth > 0) {
            stencil = {gfx::StencilMode::Test, state.stencilDepth, true};
        }
        out.push_back(element(stencil));
    }
    if (stencilMask) {
        ++state.stencilDepth;
        state.masks.push_back(&node);
    }
    for (Object* child : node.children()) walk(*child, state, out);
    // The same shape is drawn again after the children to undo its push, so later siblings are not
    // cut by it. The depth is still the raised one, matching the push.
    if (stencilMask) {
        CanvasElement pop = element({gfx::StencilMode::Pop, state.stencilDepth, false});
        pop.maskShape = true;
        // The mask list still holds this node, which must not count as masked by itself.
        pop.maskedBy.pop_back();
        out.push_back(std::move(pop));
    }
    state.key = savedKey;
    state.alpha = savedAlpha;
    state.blocks = savedBlocks;
    state.clip = savedClip;
    state.stencilDepth = savedDepth;
    // Cuts the list back to its length on entry, dropping the mask this node may have added.
    state.masks.resize(savedMasks);
}

int Canvas::renderLayer() const {
    return object().layer();
}

gfx::RenderSpace Canvas::renderSpace() const {
    if (m_renderMode == RenderMode::WorldSpace) return gfx::RenderSpace::World;
    // A camera canvas whose camera is missing falls back to the overlay, in step with the
    // placement branch that uses the screen mapping.
    return renderCamera() ? gfx::RenderSpace::World : gfx::RenderSpace::Overlay;
}

bool Canvas::drawnBy(const gfx::CameraView& camera) const {
    if (m_renderMode != RenderMode::ScreenSpaceCamera) return true;
    gfx::IRenderCamera* own = renderCamera();
    if (!own) return true;
    // A camera canvas belongs to its own camera alone.
    const gfx::CameraView view = own->cameraView();
    return near(view.position, camera.position) && view.rotation == camera.rotation &&
           view.cullingMask == camera.cullingMask && view.viewport == camera.viewport;
}

void Canvas::submit(const gfx::RenderContext& context) {
    if (!isRootCanvas() || !drawnBy(context.camera)) return;
    updatePlacement();
    // Refills the member list, keeping its capacity between frames.
    collect(m_elements);
    // One depth serves the whole canvas, measured after placement so that it reflects the current
    // position.
    const float depth =
        renderSpace() == gfx::RenderSpace::Overlay ? 0.0f : context.camera.depthOf(transform().position());
    std::vector<gfx::Vertex> vertices;
    for (const CanvasElement& e : m_elements) {
        Graphic& graphic = *e.graphic;
        // Such elements write the stencil without showing colour, so the transparency checks below
        // must not drop them: children would then test against a depth that was never written.
        const bool shapeOnly = e.stencil.mode == gfx::StencilMode::Pop ||
                               (e.stencil.mode == gfx::StencilMode::Push && !e.stencil.colorWrite);
        glm::vec4 tint = graphic.tint();
        tint.a *= e.alpha;
        if (tint.a <= 0.0f && !shapeOnly && e.stencil.mode != gfx::StencilMode::Push) continue;
        const UiMesh& mesh = graphic.mesh();
        if (mesh.empty()) continue;
        const glm::mat4& model = graphic.transform().localToWorld();
        // Works on a copy, because moving to world space and tinting would otherwise alter the
        // graphic's own mesh. The buffer is shared by all elements of this call.
        vertices.assign(mesh.vertices.begin(), mesh.vertices.end());
        bool seen = false;
        for (gfx::Vertex& v : vertices) {
            v.position = glm::vec3(model * glm::vec4(v.position, 1.0f));
            v.color *= tint;
            seen = seen || v.color.a > 0.0f;
        }
        // A fully transparent graphic (a hit area) costs no draw call; a mask's shape still writes its stencil.
        if (!seen && !shapeOnly && e.stencil.mode != gfx::StencilMode::Push) continue;
        gfx::DrawState state;
        state.material = graphic.drawMaterial();

        state.clip = e.clip;
        state.stencil = e.stencil;
        gfx::SortKey key = e.key;
        key.depth = depth;
        const std::shared_ptr<gfx::Texture> main = graphic.mainTexture();
        if (mesh.parts.empty()) {
            state.texture = main;
            context.list.add(key, state, vertices, mesh.indices, mesh.opaque);
            continue;
        }
        for (const UiMesh::Part& part : mesh.parts) {
            // Skips empty parts and ranges reaching past the index buffer, which `subspan` does
            // not check.
            if (part.indexCount == 0 || part.firstIndex + part.indexCount > mesh.indices.size()) continue;
            // Parts share the vertices and state and differ in indices and texture; one without a
            // texture takes the graphic's main one.
            state.texture = part.texture ? part.texture : main;
            context.list.add(key, state, vertices,
                             std::span<const uint32_t>(mesh.indices).subspan(part.firstIndex, part.indexCount));
        }
    }
}

}  // namespace engine
