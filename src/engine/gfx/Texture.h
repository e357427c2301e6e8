#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/Image.h"
#include "engine/gfx/Vertex.h"

namespace engine::gfx {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// A picture for drawing. It goes to the GPU on first use and leaves it again when unused for long (`releaseIdle`);
/// the next use uploads it anew. One whose pixels can be made again (decoded from a file, or made with a `source`)
/// drops them once on the GPU, since bundles are never unloaded and a player who has seen every screen would hold
/// every picture twice, and makes them again when they are asked for or it goes up again; others keep them. Texture
/// coordinates run from (0, 0) at the bottom-left to (1, 1) at the top-right. Shared by sprites and materials through
/// `shared_ptr`; GL work happens on the engine thread only, but a texture may be made and dropped on any thread.
class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> create(Image image, std::string name = {});
    /// Pixels that `source` makes again on demand (it must not capture what the texture outlives).
    using Source = std::function<std::optional<Image>()>;
    static std::shared_ptr<Texture> create(Image image, std::string name, Source source);
    /// From PNG or JPEG bytes; null (with the reason in `error`) for bytes that are not a picture.
    static std::shared_ptr<Texture> decode(std::span<const uint8_t> bytes, std::string name = {},
                                           std::string* error = nullptr);
    /// A 1 x 1 opaque white texture: what a material without a main texture samples.
    static const std::shared_ptr<Texture>& white();

    const std::string& name() const { return m_name; }
    glm::ivec2 size() const { return m_size; }
    int width() const { return m_size.x; }
    int height() const { return m_size.y; }

    FilterMode filter() const { return m_filter; }
    void setFilter(FilterMode mode);
    WrapMode wrap() const { return m_wrap; }
    void setWrap(WrapMode mode);

    /// The CPU copy (made again if it was dropped); none for a render texture. Valid until the texture next goes
    /// to the GPU whole.
    const Image* image() const;
    /// Replaces pixels with `patch`, its top-left corner at `origin` (pixels from the top-left). Only the changed rows
    /// go to the GPU. Throws std::out_of_range when the patch does not fit, std::logic_error on a render texture.
    void update(glm::ivec2 origin, const Image& patch);
    /// Takes all pixels from `rgba` (a whole picture of this size, rows from the top) but sends only `changed` (x, y,
    /// width, height from the top-left) to the GPU: for a glyph page that keeps its own pixels. Throws
    /// std::invalid_argument on another length.
    void replacePixels(std::span<const uint8_t> rgba, glm::ivec4 changed);
    /// Grows or shrinks the picture, keeping the pixels at the top-left; new pixels are transparent. Texture
    /// coordinates of existing content change with the size: the caller (the glyph atlas) recomputes them.
    void resize(glm::ivec2 size);
    /// Texture coordinates of a rectangle given in pixels from the top-left (x, y, width, height).
    Rect uvOfPixels(glm::vec4 pixelRect) const;

    bool resident() const { return m_glName != 0; }
    uint64_t lastUsedFrame() const { return m_lastUsed; }
    /// Drops the GPU copy now; it comes back on the next use.
    void releaseGpu();

    /// Releases the GPU copy of every texture unused for `idleFrames` frames. Returns how many were released.
    static size_t releaseIdle(uint64_t idleFrames);
    /// Number of textures on the GPU now.
    static size_t residentCount();
    /// Forgets every GL name without deleting it: the context that owned them is gone.
    static void forgetAllGpu();

    /// The GL name, uploading first when needed; marks the texture used in this frame. Engine thread, context current.
    unsigned bind();

protected:
    Texture(glm::ivec2 size, std::string name);
    /// Whether the GPU copy may be dropped when idle: a render texture's content lives only there.
    virtual bool releasable() const { return true; }
    /// Makes the GL texture of a render texture (no CPU copy); the default uploads the CPU copy.
    virtual void createGpu();
    virtual void destroyGpu();
    /// Drops GL names without deleting them (the context is gone).
    virtual void forgetGpu();
    void applyParameters();
    unsigned& glName() { return m_glName; }

private:
    void upload();
    /// Makes the CPU copy again from its source when it was dropped; false when there is none.
    bool ensureImage() const;
    void markRowsDirty(int top, int bottom);
    void uploadRows(int top, int bottom);

    std::string m_name;
    glm::ivec2 m_size{0};
    mutable std::optional<Image> m_image;
    Source m_source;  // What makes the pixels again; empty when the CPU copy is the only one.
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap = WrapMode::Clamp;
    bool m_parametersDirty = true;
    // Rows (from the top) changed since the last upload; empty when top >= bottom.
    int m_dirtyTop = 0;
    int m_dirtyBottom = 0;
    bool m_reallocate = true;
    unsigned m_glName = 0;
    uint64_t m_lastUsed = 0;
};

}  // namespace engine::gfx
