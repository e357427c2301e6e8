#pragma once
#include <memory>
#include <span>

#include "engine/gfx/CameraView.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderTexture.h"

namespace engine::gfx {

class Renderer;

/// What a renderable is asked to draw for: one camera, this frame.
struct RenderContext {
    const CameraView& camera;
    DrawList& list;
    glm::ivec2 targetSize;  // Pixels of the target the camera draws into.
};

enum class RenderSpace {
    World,    // Drawn by every camera whose culling mask holds the layer.
    Overlay,  // Drawn once after all cameras, over the whole screen, with the canvas camera (screen-space canvases).
};

/// Anything that adds pieces to a camera's draw list: sprite and mesh renderers, canvases, particle systems. Register
/// it with `RenderWorld::add` while it is to be drawn.
class IRenderable {
public:
    virtual ~IRenderable() = default;
    /// The object layer (0..31) that cameras' culling masks select.
    virtual int renderLayer() const = 0;
    virtual RenderSpace renderSpace() const { return RenderSpace::World; }
    /// Adds this frame's pieces. World objects give `SortKey::depth` as `context.camera.depthOf(position)`.
    virtual void submit(const RenderContext& context) = 0;
};

/// A full-screen pass run after its camera has drawn, from the camera's picture to its destination.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual bool effectActive() const = 0;
    /// Must draw into `destination` (null: the screen); `source` is a temporary that is released afterwards.
    virtual void renderImage(Renderer& renderer, RenderTexture& source, RenderTexture* destination) = 0;
};

/// A camera as the frame's render pass sees it.
class IRenderCamera {
public:
    virtual ~IRenderCamera() = default;
    /// The view of this frame (placement, projection, clearing, culling).
    virtual CameraView cameraView() const = 0;
    /// Cameras draw in rising depth; equal depths in registration order.
    virtual float cameraDepth() const = 0;
    /// Null draws to the screen.
    virtual RenderTexture* cameraTarget() const = 0;
    /// Effects in the order they run; empty for most cameras.
    virtual std::span<IImageEffect* const> imageEffects() const { return {}; }
};

}  // namespace engine::gfx
