/*
 * Backs a texture with a framebuffer so that passes can draw into it, and recycles short-lived
 * targets through one shared pool. The GL objects are made on first need, not in the constructor,
 * and go through the deferred release queue when dropped. A temporary is out of the pool while a
 * caller holds it and matches a later request only by exact size, depth and format.
 */
#include "engine/gfx/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/detail/GlResources.h"

namespace engine::gfx {
namespace {

// Temporaries waiting for reuse. Engine thread.
std::vector<std::shared_ptr<RenderTexture>>& pool() {
    static std::vector<std::shared_ptr<RenderTexture>> free;
    return free;
}

// Temporaries kept for reuse at most; beyond that a released one is dropped.
constexpr size_t kMaxPooled = 16;

}  // namespace

RenderTexture::RenderTexture(glm::ivec2 size, bool depth, std::string name, RenderFormat format)
    : Texture(glm::max(size, glm::ivec2(1)), std::move(name)), m_depth(depth), m_format(format) {}

RenderTexture::~RenderTexture() {
    detail::releaseLater(detail::GlKind::Framebuffer, m_framebuffer);
    detail::releaseLater(detail::GlKind::Renderbuffer, m_depthBuffer);
}

std::shared_ptr<RenderTexture> RenderTexture::create(glm::ivec2 size, bool depth, std::string name,
                                                     RenderFormat format) {
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<RenderTexture>(new RenderTexture(size, depth, std::move(name), format));
}

std::shared_ptr<RenderTexture> RenderTexture::getTemporary(glm::ivec2 size, bool depth, RenderFormat format) {
    // Clamped as the constructor does, so that a request for 0 x 300 finds the pooled 1 x 300
    // texture it made earlier.
    size = glm::max(size, glm::ivec2(1));
    auto& free = pool();
    auto it = std::find_if(free.begin(), free.end(), [&](const auto& t) {
        return t->size() == size && t->hasDepth() == depth && t->format() == format;
    });
    if (it == free.end()) return create(size, depth, "temporary", format);
    auto texture = *it;
    free.erase(it);
    return texture;
}

void RenderTexture::releaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (!texture) return;
    auto& free = pool();
    // A texture handed back twice must be pooled once, or two later callers would be given the
    // same target and draw over each other.
    if (std::find(free.begin(), free.end(), texture) != free.end()) return;
    // The front has waited longest: with 16 pooled, a further release drops that one and the count
    // stays at 16.
    if (free.size() >= kMaxPooled) free.erase(free.begin());
    free.push_back(std::move(texture));
}

void RenderTexture::clearTemporaryPool() {
    pool().clear();
}
size_t RenderTexture::pooledTemporaries() {
    return pool().size();
}

unsigned RenderTexture::framebuffer() {
    if (!m_framebuffer) bind();
    return m_framebuffer;
}

void RenderTexture::createGpu() {
    if (FrameStats* stats = Renderer::counting()) ++stats->targetsMade;
    unsigned& texture = glName();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    applyParameters();  // before the storage: with the default filter the driver makes room for mipmaps
    if (m_format == RenderFormat::RgbaHalf)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width(), height(), 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    // Creation can be set off while another target is bound, so the caller's framebuffer is
    // remembered here and bound again at the end. The texture and renderbuffer bindings are not
    // restored.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (m_depth) {
        glGenRenderbuffers(1, &m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    }
    // An incomplete framebuffer is only logged; its names are kept, so it is not built again on
    // the next use.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        base::log::error("render texture {} ({} x {}) is not complete", name(), width(), height());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void RenderTexture::destroyGpu() {
    detail::releaseLater(detail::GlKind::Framebuffer, m_framebuffer);
    detail::releaseLater(detail::GlKind::Renderbuffer, m_depthBuffer);
    // Zeroed so that framebuffer() builds anew and the destructor does not queue the old names a
    // second time.
    m_framebuffer = m_depthBuffer = 0;
    Texture::destroyGpu();
}

void RenderTexture::forgetGpu() {
    // Unlike destroyGpu, the names are dropped without being queued for deletion.
    m_framebuffer = m_depthBuffer = 0;
    Texture::forgetGpu();
}

}  // namespace engine::gfx
