#pragma once
#include <memory>
#include <string>

#include "engine/gfx/Texture.h"

namespace engine::gfx {

enum class RenderFormat { Rgba8, RgbaHalf };

/// A texture that cameras and image effects draw into. Its content lives on the GPU only, so it is never released
/// for being idle. Read it back with `Renderer::readPixels`.
class RenderTexture : public Texture {
public:
    ~RenderTexture() override;

    /// `depth` adds a 24-bit depth buffer with 8 stencil bits (needed for meshes and shaped masks).
    static std::shared_ptr<RenderTexture> create(glm::ivec2 size, bool depth = true, std::string name = {},
                                                 RenderFormat format = RenderFormat::Rgba8);

    /// A texture from the pool of temporaries, of that size and depth; hand it back with `releaseTemporary` as soon
    /// as the next pass has been drawn. Its content is undefined.
    static std::shared_ptr<RenderTexture> getTemporary(glm::ivec2 size, bool depth = false,
                                                       RenderFormat format = RenderFormat::Rgba8);
    static void releaseTemporary(std::shared_ptr<RenderTexture> texture);
    /// Drops pooled temporaries that nobody holds.
    static void clearTemporaryPool();
    static size_t pooledTemporaries();

    bool hasDepth() const { return m_depth; }
    RenderFormat format() const { return m_format; }

    /// The framebuffer to draw into, creating the GL objects first. Engine thread, context current.
    unsigned framebuffer();

protected:
    bool releasable() const override { return false; }
    void createGpu() override;
    void destroyGpu() override;
    void forgetGpu() override;

private:
    RenderTexture(glm::ivec2 size, bool depth, std::string name, RenderFormat format);

    bool m_depth;
    RenderFormat m_format;
    unsigned m_framebuffer = 0;
    unsigned m_depthBuffer = 0;
};

}  // namespace engine::gfx
