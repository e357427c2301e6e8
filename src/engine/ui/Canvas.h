#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

class Graphic;
class Object;

enum class RenderMode {
    ScreenSpaceOverlay,  // Over everything, after all cameras.
    ScreenSpaceCamera,   // In the world, `m_planeDistance` in front of `m_camera`, filling its view.
    WorldSpace,          // Placed by its own transform; drawn by every camera that shows its layer.
};

/// One graphic as a root canvas draws and hit-tests it this frame: what its ancestry decides (sorting, alpha,
/// clipping, masks, whether it may block the pointer).
struct CanvasElement {
    Graphic* graphic = nullptr;
    gfx::SortKey key;
    uint32_t sequence = 0;  // Drawing order within equal keys.
    float alpha = 1.0f;     // Of the canvas groups above it.
    bool blocksRaycasts = true;
    std::optional<gfx::Rect> clip;  // World rectangle of the rectangular masks above it.
    gfx::Stencil stencil;
    bool maskShape = false;               // The shape of a stencil mask (drawn, not hit-tested twice).
    std::vector<const Object*> maskedBy;  // Stencil masks above it: hits must fall inside their rectangles.
};

/// The root of a tree of interface objects. A root canvas places itself (before its camera, or over the screen),
/// sizes its rectangle through its `CanvasScaler`, and draws and hit-tests everything below it in tree order.
/// A nested canvas draws as part of its root unless it overrides sorting. Nothing about the ancestry is cached:
/// a canvas or graphic moved to another parent follows the new one at once.
class Canvas : public Component, public gfx::IRenderable {
public:
    static void describe(Type<Canvas>& type);

    RenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(RenderMode mode) { m_renderMode = mode; }
    /// The camera component (one that draws through the render world) of a camera canvas.
    Component* worldCamera() const { return dynamic_cast<Component*>(m_camera.get()); }
    /// A component that is no camera leaves the canvas without one (it then draws over the screen).
    void setWorldCamera(Component* camera) { m_camera = dynamic_cast<gfx::IRenderCamera*>(camera); }
    float planeDistance() const { return m_planeDistance; }
    void setPlaneDistance(float distance) { m_planeDistance = distance; }
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void setSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool on) { m_overrideSorting = on; }

    /// No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    /// Screen pixels per canvas unit, of the root.
    float scaleFactor();
    /// The root's size in canvas units.
    glm::vec2 canvasSize();

    /// The draw camera of a camera canvas (null otherwise, or when the camera is gone).
    gfx::IRenderCamera* renderCamera() const;
    /// Places and sizes a root canvas for the current screen and camera. Runs before layout and drawing, and before
    /// hit-testing; harmless on a nested canvas.
    void updatePlacement();
    /// Everything this root draws, in submission order.
    void collect(std::vector<CanvasElement>& out);

    /// Every enabled canvas, roots and nested.
    static std::span<Canvas* const> all();

    // gfx::IRenderable
    int renderLayer() const override;
    gfx::RenderSpace renderSpace() const override;
    void submit(const gfx::RenderContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Walk;
    void walk(Object& object, Walk& state, std::vector<CanvasElement>& out);
    bool drawnBy(const gfx::CameraView& camera) const;
    glm::ivec2 targetPixels() const;

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    // A camera, not any component: content names the camera's object, and its first component is the transform.
    Ref<gfx::IRenderCamera> m_camera;
    float m_planeDistance = 100.0f;
    std::string m_sortingLayerName = "Default";
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;

    gfx::RenderRegistration m_registration;
    std::vector<CanvasElement> m_elements;  // Reused each frame.
};

}  // namespace engine
