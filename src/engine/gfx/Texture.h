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

class PixelJob;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// Pictures decoded ahead go up at about one 1024 x 1024 picture a frame, a bigger one in bands of rows over several
/// frames: a screen's pages then go up over the frames before it shows instead of all in its first.
inline constexpr size_t kAheadUploadBytesPerFrame = size_t{4} << 20;

/// A picture for drawing. It goes to the GPU on first use and leaves it again when unused for long (`releaseIdle`);
/// the next use uploads it anew. One whose pixels can be made again (decoded from a file, or made with a `source`)
/// drops them once on the GPU, since its bundle keeps the file's bytes while it is open and every picture would be
/// held twice, and makes them again when they are asked for or it goes up again; others keep them. Texture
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
    /// From PNG or JPEG bytes that stay valid while `keep` lives (a file of an open bundle), decoded on the loading
    /// threads (taking over the decode the bundle began when it opened, if any) rather than here: only the size is
    /// read now. Null (with the reason in `error`) for bytes whose size cannot be read and that do not decode. Once
    /// decoded it goes to the GPU ahead of its first draw (`uploadAhead`).
    static std::shared_ptr<Texture> decodeLater(std::span<const uint8_t> bytes, std::shared_ptr<const void> keep,
                                                std::string name = {}, std::string* error = nullptr);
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

    /// Names the texture's pixels, size, filter and wrap as they are now: no other texture, nor this one after a
    /// change, has the same stamp. What was drawn from equal stamps (and equal vertices) is equal.
    uint64_t contentStamp() const { return m_stamp; }

    /// On the GPU whole (not partly sent up ahead).
    bool resident() const { return m_glName != 0 && !m_banding; }
    uint64_t lastUsedFrame() const { return m_lastUsed; }
    /// Drops the GPU copy now; it comes back on the next use.
    void releaseGpu();

    /// Releases the GPU copy of every texture unused for `idleFrames` frames (one sent up ahead stays until its first
    /// draw, as its pixels would have stayed until then). Returns how many were released.
    static size_t releaseIdle(uint64_t idleFrames);
    /// Number of textures on the GPU now.
    static size_t residentCount();
    /// Sends pictures decoded on the loading threads that have not been drawn yet to the GPU, ahead of their first
    /// draw, so that the frame that first shows a screen does not upload them all at once: oldest first, those whose
    /// pixels are ready, until `budgetBytes` have gone. A picture bigger than what is left of the budget goes up in
    /// bands of rows, as many as the budget leaves each frame (one at least), and is resident once all are up. A
    /// picture drawn before its turn (or its last band) goes up at its draw, whole or its rest. `countStorage`,
    /// for a frame the player sees: making a picture's storage on the GPU counts against the budget as its size
    /// does (the driver clears it, which costs more than the rows sent into it), so that the frame that makes a big
    /// one sends nothing else. Engine thread, context current. Returns how many went up whole this call.
    static size_t uploadAhead(size_t budgetBytes, bool countStorage = false);
    /// Number of pictures waiting to go up ahead of their first draw.
    static size_t aheadCount();
    /// Puts `texture` first among those that go up ahead: for a picture made by code that is to show once it is up.
    /// One decoded from a file whose pixels were let go since (it went up, then left the GPU) decodes them again on
    /// the loading threads first, since only pixels at hand go up ahead.
    static void uploadSoon(const std::shared_ptr<Texture>& texture);
    /// Takes a picture out of those that go up ahead: its pixels are read to make another first (`uploadSoon` or
    /// its first draw sends it up after that).
    void holdBack();
    /// Keeps the CPU copy of a picture that goes up ahead until its first draw, instead of letting it go once up:
    /// for a screen's pages sent up before it is made, whose pixels what it makes may read as it starts (a
    /// repeating picture cut from a page), which would otherwise decode the page again. One not drawn by the time
    /// `releaseIdle` would release an unused picture lets them go then.
    void keepPixelsUntilDrawn();
    /// Whether the CPU copy is at hand, or made on the loading threads and ready to take without waiting (or the
    /// picture is on the GPU already).
    bool decoded() const;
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
    /// Sets the parameters and sends what changed of the bound texture.
    void sendPixels();
    /// Makes the CPU copy again from its source when it was dropped; false when there is none.
    bool ensureImage() const;
    /// The CPU copy is there, or made and ready to take, or cannot be made.
    bool pixelsAtHand() const;
    void markRowsDirty(int top, int bottom);
    void uploadRows(int top, int bottom);
    /// Sends the next `rows` rows of a picture going up ahead in bands, allocating it on the GPU first.
    void sendBand(int rows);
    /// The last band is up: the picture is resident and leaves the line.
    void finishBands();

    std::string m_name;
    glm::ivec2 m_size{0};
    mutable std::optional<Image> m_image;
    Source m_source;  // What makes the pixels again; empty when the CPU copy is the only one.
    mutable std::shared_ptr<PixelJob> m_pending;  // The first pixels, being made on the loading threads.
    mutable bool m_broken = false;                // Its pixels could not be made: nothing to upload.
    bool m_ahead = false;                         // Waiting to go up ahead of its first draw.
    bool m_drawn = false;                         // Bound at least once.
    bool m_keepPixels = false;                    // The CPU copy stays until the first draw (keepPixelsUntilDrawn).
    bool m_fromFile = false;                      // Its source decodes a file, on any thread (decodeLater).
    FilterMode m_filter = FilterMode::Bilinear;
    WrapMode m_wrap = WrapMode::Clamp;
    bool m_parametersDirty = true;
    // Rows (from the top) changed since the last upload; empty when top >= bottom.
    int m_dirtyTop = 0;
    int m_dirtyBottom = 0;
    bool m_reallocate = true;
    int m_rowsAhead = 0;     // Rows from the top sent in bands so far.
    bool m_banding = false;  // Its storage made for bands of rows, not all of them sent yet.
    unsigned m_glName = 0;
    uint64_t m_lastUsed = 0;
    uint64_t m_stamp;
};

/// A stamp never given before (see `Texture::contentStamp`, `Material::contentStamp`); any thread.
uint64_t newContentStamp();

}  // namespace engine::gfx
