#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/gfx/CameraView.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"

namespace engine::gfx {

/// Counts of one frame, from `beginFrame` on.
struct FrameStats {
    int drawCalls = 0;  // GL draw calls, blits included.
    int commands = 0;   // Pieces submitted through draw lists.
    int vertices = 0;
    int cameras = 0;       // Draw lists rendered.
    double glSeconds = 0;  // Wall time spent handing work to GL (clearing, uploading, drawing, blits, finish).
    // What GL was asked that costs more than drawing, to tell what a slow frame paid for.
    size_t bytesAtDraw = 0;  // Picture bytes sent up by the draw that needed them (whole, a rest, changed rows).
    int picturesAtDraw = 0;  // Pictures sent up whole by their draw, not ahead of it.
    size_t bytesAhead = 0;   // Picture bytes sent up ahead of their draw.
    size_t bytesStored = 0;  // GPU storage made for pictures that go up ahead in bands (the driver clears it).
    int picturesMade = 0;    // Pictures whose pixels the engine thread made again from their source or waited for.
    int programsLinked = 0;  // GL programs compiled and linked.
    int targetsMade = 0;     // Render textures given their GPU storage.
    int newStates = 0;       // Drawn states new to the driver, which builds a variant for each (not warmed ahead).
};

/// Draws draw lists for cameras into the screen or a render texture, runs full-screen passes and reads pixels back.
/// The window makes the one renderer when its context is ready; everything here runs on the engine thread.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer of the open window; null without one.
    static Renderer* current();

    /// Starts a frame: frees GL objects dropped since the last one, resets the counts, now and then releases the
    /// GPU copies of long unused textures, and sends this frame's share of decoded pictures up ahead of their draw.
    void beginFrame();
    const FrameStats& stats() const { return m_stats; }
    /// The counts of the frame before the current one.
    const FrameStats& lastFrame() const { return m_last; }
    /// The counts of the frame in progress of the open window's renderer, for the work counted where it is asked
    /// (pictures, programs, render textures); null without one. Engine thread.
    static FrameStats* counting();

    /// Clears the camera's viewport as it asks, sorts `list` and draws it, merging neighbouring pieces of equal
    /// state into one draw call. `target` null draws to the screen. `keepSteady`, for a camera that clears the whole
    /// screen: the pieces drawn the same frame after frame, before whatever changes where they lie, are kept in a
    /// picture once they have stayed so, and copied back in place of drawing them while they stay so; the pixels
    /// are the same either way.
    void render(DrawList& list, const CameraView& camera, RenderTexture* target = nullptr, bool keepSteady = false);
    /// Has the GL driver build now the program variants that drawing `list` into `target` will need, so that the
    /// frame that first shows them does not wait for the driver: each batch whose state (program, blending, depth,
    /// stencil, the kind of its texture and of the target) this renderer has not drawn before is drawn once as a
    /// triangle of no area, which covers no pixel. For the frames under a loading overlay and those not drawn.
    void warm(DrawList& list, const CameraView& camera, RenderTexture* target = nullptr);
    /// Whether drawing `list` for `camera` to the screen paints every pixel of it with one opaque piece (a loading
    /// overlay's mask), so that nothing drawn to the screen before it shows. Sorts the list.
    bool coversScreen(DrawList& list, const CameraView& camera) const;
    /// The states warmed or drawn so far.
    size_t warmedStates() const;
    /// Whether a loading overlay covers the screen. While it does, each frame (drawn or not) also warms one state
    /// ahead of its use: a state met so far on the screen under another of the blendings and stencil forms the
    /// renderer sets, which what shows later (a win's glow, a masked panel) may take.
    static void setScreenCovered(bool covered);
    static bool screenCovered();

    /// Draws `source` over the whole of `destination` (null: the screen) through pass `pass` of the material's
    /// shader, or as it is without a material. The material's "_MainTex" is `source` for this pass.
    void blit(Texture& source, RenderTexture* destination, const Material* material = nullptr, size_t pass = 0);

    /// Copies the pixels of one target into another of any size (null: the screen), scaling bilinearly.
    void copy(RenderTexture* source, RenderTexture* destination);

    /// Pixels of the target (null: the screen, as drawn so far this frame), rows from the top. `area` is in pixels
    /// from the bottom-left (x, y, width, height), clipped to the target; none reads everything.
    Image readPixels(RenderTexture* target = nullptr, std::optional<glm::ivec4> area = std::nullopt);
    /// Writes the screen as drawn so far this frame to a PNG file (the drive tool's `shot`); false, with the reason
    /// in `error`, when it cannot.
    bool saveScreen(const std::string& path, std::string* error = nullptr);
    glm::ivec2 targetSize(const RenderTexture* target) const;

    /// What a frame that is not drawn still does with GL, since it stands for a drawn one in stepped time: frees
    /// what was given up (so that a screen's pictures leave before the next one's go up) and `uploadAhead`.
    void undrawnFrame();
    /// Waits until GL has done all work handed to it (the benchmark's end of a frame); counted in `glSeconds`.
    void finish();
    /// Adds GL time spent outside the renderer (presenting the frame) to this frame's `glSeconds`.
    void countGlTime(double seconds) { m_stats.glSeconds += seconds; }

    /// Frames a texture may stay unused before its GPU copy is released.
    void setIdleFrames(uint64_t frames) { m_idleFrames = frames; }

private:
    /// Sends this frame's share of the decoded pictures to the GPU ahead of their first draw, and gives up decodes
    /// that nothing asked for.
    void uploadAhead();

    struct Gpu;
    /// Warms the next new state ahead, if the screen is covered; see `setScreenCovered`.
    void warmAhead();
    /// Draws `state` into `target` as a triangle of no area.
    void warmOne(const DrawState& state, const CameraView& camera, RenderTexture* target);
    /// What the driver builds a program variant for, as a batch of `state` into `target` sets it up; remembers it
    /// and returns whether it is new; `unblended`: the batch is drawn without blending (see `render`).
    bool firstUse(const DrawState& state, const RenderTexture* target, bool unblended = false);
    void bindTarget(RenderTexture* target);
    /// `copy` without counting its time (for a caller that counts it).
    void copyPixels(RenderTexture* source, RenderTexture* destination);
    /// Sets up a batch; false when nothing can draw it (no shader compiles).
    bool applyState(const DrawState& state, const glm::mat4& viewProjection, const CameraView& camera,
                    glm::ivec2 targetSize);
    /// The one choice of GL program for a pass of a material (the shader's, the plain fill's for a plain sprite with
    /// no picture, or the plain sprite's when it does not build); `firstUse` keys the driver's variants on it, so that
    /// a new program is warmed with no list to keep.
    static const Shader::Program* programFor(const Material& material, size_t pass, const Texture* mainTexture,
                                             float alphaClip);
    /// Fragments at or below this are dropped: none normally, the fully clear ones while a mask writes the stencil.
    static float alphaClipOf(const DrawState& state);
    bool useProgram(const Material& material, size_t pass, Texture* mainTexture, const glm::mat4& viewProjection,
                    float alphaClip, bool transformUv = true);
    void upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices);

    std::unique_ptr<Gpu> m_gpu;
    FrameStats m_stats;
    FrameStats m_last;
    uint64_t m_idleFrames;
    std::shared_ptr<Material> m_defaultMaterial;
};

}  // namespace engine::gfx
