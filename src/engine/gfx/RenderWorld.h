#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/gfx/Renderable.h"
#include "engine/gfx/Renderer.h"

namespace engine::gfx {

class RenderWorld;

/// Keeps a renderable or camera registered while it lives; move-only. The owner holds it as a member, so the entry
/// leaves the world at the latest when the owner dies.
class RenderRegistration {
public:
    RenderRegistration() = default;
    RenderRegistration(RenderRegistration&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
    RenderRegistration& operator=(RenderRegistration&& other) noexcept;
    RenderRegistration(const RenderRegistration&) = delete;
    RenderRegistration& operator=(const RenderRegistration&) = delete;
    ~RenderRegistration() { reset(); }

    void reset();
    explicit operator bool() const { return m_id != 0; }

private:
    friend class RenderWorld;
    explicit RenderRegistration(uint64_t id) : m_id(id) {}
    uint64_t m_id = 0;
};

/// The frame's render pass: every registered camera, in depth order, collects the renderables its culling mask
/// selects into a draw list, which is sorted, batched and drawn into the camera's target (then through its image
/// effects); overlay renderables follow over the whole screen. A screen camera wholly hidden by a later list's opaque
/// piece is warmed instead of drawn. Engine thread.
class RenderWorld {
public:
    static RenderWorld& instance();

    [[nodiscard]] RenderRegistration add(IRenderable& renderable);
    [[nodiscard]] RenderRegistration add(IRenderCamera& camera);

    /// Draws every camera and then the overlay. Without any camera to the screen, the screen is cleared black first.
    void renderFrame(Renderer& renderer);
    /// What the frame would draw, handed to `Renderer::warm` instead (nothing is drawn): a frame that is not drawn
    /// or shows a loading overlay has the driver build the programs the next drawn frames will need.
    void warmFrame(Renderer& renderer);
    /// Draws one camera now, as it would in the frame (a capture into its target).
    void renderCamera(Renderer& renderer, const IRenderCamera& camera);

    size_t renderableCount() const { return m_renderables.size(); }
    size_t cameraCount() const { return m_cameras.size(); }

private:
    friend class RenderRegistration;
    template <class T>
    struct Entry {
        uint64_t id;
        T* item;
    };
    void remove(uint64_t id);
    template <class T>
    static bool registered(const std::vector<Entry<T>>& entries, uint64_t id) {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry<T>& e) { return e.id == id; });
    }
    void collect(const CameraView& view, glm::ivec2 targetSize, RenderSpace space, DrawList& list);
    /// Draws a camera's collected list into its target, through its image effects.
    void renderCollected(Renderer& renderer, const IRenderCamera& camera, const CameraView& view, DrawList& list);
    /// A camera that draws straight to the screen, without image effects.
    static bool plainScreenCamera(const IRenderCamera& camera);
    /// The cameras that draw this frame, in order: a screen camera that clears the whole screen hides those before it.
    std::vector<Entry<IRenderCamera>> drawingCameras() const;

    uint64_t m_nextId = 1;
    uint64_t m_removals = 0;  // Rises with every removal, so that a pass knows when its snapshot went stale.
    std::vector<Entry<IRenderable>> m_renderables;
    std::vector<Entry<IRenderCamera>> m_cameras;
    DrawList m_list;
    std::vector<DrawList> m_lists;  // One a drawing camera, kept for their room.
};

}  // namespace engine::gfx
