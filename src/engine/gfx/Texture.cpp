#include "engine/gfx/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/gfx/PixelJob.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/detail/GlResources.h"

namespace engine::gfx {
namespace {

// Every live texture, for idle release and for forgetting names when the context goes.
struct Registry {
    std::mutex mutex;
    std::unordered_set<Texture*> textures;
    // Decoded on the loading threads and not drawn yet, oldest first. Held weakly: the picture may go meanwhile.
    struct Ahead {
        const Texture* texture;
        std::weak_ptr<Texture> weak;
    };
    std::vector<Ahead> ahead;
};

Registry& registry() {
    static Registry* r = new Registry;  // Never destroyed: textures may die during static destruction.
    return *r;
}

bool g_sendingAhead = false;  // The pixels going up now go ahead of their draw (engine thread).

/// Counts picture bytes sent up in the frame's counts, ahead or at the draw; `whole`: a whole picture.
void countSent(size_t bytes, bool whole) {
    FrameStats* stats = Renderer::counting();
    if (!stats) return;
    if (g_sendingAhead) {
        stats->bytesAhead += bytes;
    } else {
        stats->bytesAtDraw += bytes;
        stats->picturesAtDraw += whole;
    }
}

}  // namespace

uint64_t newContentStamp() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

Texture::Texture(glm::ivec2 size, std::string name)
    : m_name(std::move(name)), m_size(size), m_stamp(newContentStamp()) {
    std::lock_guard lock(registry().mutex);
    registry().textures.insert(this);
}

Texture::~Texture() {
    {
        std::lock_guard lock(registry().mutex);
        registry().textures.erase(this);
        if (m_ahead) std::erase_if(registry().ahead, [this](const auto& a) { return a.texture == this; });
    }
    // A decode still queued is skipped; one running finishes and its pixels go with the job.
    if (m_pending) m_pending->cancel();
    if (m_glName) detail::releaseLater(detail::GlKind::Texture, m_glName);
}

std::shared_ptr<Texture> Texture::create(Image image, std::string name) {
    auto texture = std::shared_ptr<Texture>(new Texture(image.size(), std::move(name)));
    texture->m_image = std::move(image);
    return texture;
}

std::shared_ptr<Texture> Texture::decode(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    std::string why;
    auto image = Image::decode(bytes, &why);
    if (!image) {
        if (error) *error = name.empty() ? why : fmt::format("{}: {}", name, why);
        return nullptr;
    }
    auto file = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    return create(std::move(*image), std::move(name), [file] { return Image::decode(*file); });
}

std::shared_ptr<Texture> Texture::decodeLater(std::span<const uint8_t> bytes, std::shared_ptr<const void> keep,
                                              std::string name, std::string* error) {
    const auto size = Image::readSize(bytes);
    if (!size) return decode(bytes, std::move(name), error);  // Decoded here, for the reason it is no picture.
    auto job = takePrefetched(bytes);
    Source source = [bytes, keep = std::move(keep)] { return Image::decode(bytes); };
    if (!job) job = PixelJob::start(source);
    auto texture = std::shared_ptr<Texture>(new Texture(*size, std::move(name)));
    texture->m_source = std::move(source);
    texture->m_pending = std::move(job);
    texture->m_fromFile = true;
    texture->m_ahead = true;
    std::lock_guard lock(registry().mutex);
    registry().ahead.push_back({texture.get(), texture});
    return texture;
}

std::shared_ptr<Texture> Texture::create(Image image, std::string name, Source source) {
    auto texture = create(std::move(image), std::move(name));
    texture->m_source = std::move(source);
    return texture;
}

bool Texture::ensureImage() const {
    if (m_image) return true;
    if (m_broken) return false;
    if (m_pending) {
        const auto job = std::move(m_pending);
        m_pending.reset();
        if (!job->ready())
            if (FrameStats* stats = Renderer::counting()) ++stats->picturesMade;
        m_image = job->take();
    } else if (m_source) {
        if (FrameStats* stats = Renderer::counting()) ++stats->picturesMade;
        m_image = m_source();
    } else {
        return false;
    }
    if (m_image && m_image->size() != m_size) {
        base::log::error("picture {} decodes to {} x {}, not the {} x {} its header says", m_name, m_image->width(),
                         m_image->height(), m_size.x, m_size.y);
        m_image.reset();
    }
    if (!m_image) {
        // Said once: the texture stays blank rather than trying again every frame.
        base::log::error("picture {} does not decode", m_name);
        m_broken = true;
    }
    return m_image.has_value();
}

bool Texture::pixelsAtHand() const {
    return m_image || m_broken || (m_pending && m_pending->ready());
}

bool Texture::decoded() const {
    return pixelsAtHand() || m_glName != 0;
}

void Texture::keepPixelsUntilDrawn() {
    if (m_drawn) return;
    m_keepPixels = true;
    m_lastUsed = detail::frameNumber();  // kept for as long as an unused picture stays on the GPU at most
}

void Texture::holdBack() {
    if (!m_ahead) return;
    m_ahead = false;
    std::lock_guard lock(registry().mutex);
    std::erase_if(registry().ahead, [this](const auto& a) { return a.texture == this; });
}

const Image* Texture::image() const {
    return ensureImage() ? &*m_image : nullptr;
}

const std::shared_ptr<Texture>& Texture::white() {
    static const std::shared_ptr<Texture> texture = create(Image(glm::ivec2(1), Color32(255)), "white");
    return texture;
}

void Texture::setFilter(FilterMode mode) {
    if (mode != m_filter) m_stamp = newContentStamp();
    m_parametersDirty |= mode != m_filter;
    m_filter = mode;
}

void Texture::setWrap(WrapMode mode) {
    if (mode != m_wrap) m_stamp = newContentStamp();
    m_parametersDirty |= mode != m_wrap;
    m_wrap = mode;
}

void Texture::update(glm::ivec2 origin, const Image& patch) {
    ensureImage();
    m_source = {};  // Changed pixels are the texture's own from now on.
    if (!m_image) throw std::logic_error(fmt::format("texture {} has no CPU copy to update", m_name));
    m_image->paste(patch, origin);
    m_stamp = newContentStamp();
    if (!patch.empty()) markRowsDirty(origin.y, origin.y + patch.height());
}

void Texture::markRowsDirty(int top, int bottom) {
    if (m_dirtyTop >= m_dirtyBottom) {
        m_dirtyTop = top;
        m_dirtyBottom = bottom;
    } else {
        m_dirtyTop = std::min(m_dirtyTop, top);
        m_dirtyBottom = std::max(m_dirtyBottom, bottom);
    }
}

void Texture::replacePixels(std::span<const uint8_t> rgba, glm::ivec4 changed) {
    ensureImage();
    m_source = {};  // Changed pixels are the texture's own from now on.
    if (!m_image) throw std::logic_error(fmt::format("texture {} has no CPU copy to update", m_name));
    if (rgba.size() != m_image->bytes().size())
        throw std::invalid_argument(
            fmt::format("texture {}: {} bytes for {} x {}", m_name, rgba.size(), width(), height()));
    std::copy(rgba.begin(), rgba.end(), m_image->bytes().begin());
    m_stamp = newContentStamp();
    const int top = std::clamp(changed.y, 0, m_size.y), bottom = std::clamp(changed.y + changed.w, 0, m_size.y);
    if (top < bottom && changed.z > 0) markRowsDirty(top, bottom);
}

void Texture::resize(glm::ivec2 size) {
    ensureImage();
    m_source = {};  // Changed pixels are the texture's own from now on.
    if (!m_image) throw std::logic_error(fmt::format("texture {} has no CPU copy to resize", m_name));
    size = glm::max(size, glm::ivec2(1));
    if (size == m_size) return;
    Image grown(size);
    const glm::ivec2 keep = glm::min(size, m_size);
    for (int y = 0; y < keep.y; ++y)
        for (int x = 0; x < keep.x; ++x) grown.set(x, y, m_image->at(x, y));
    m_image = std::move(grown);
    m_size = size;
    m_stamp = newContentStamp();
    m_reallocate = true;
}

Rect Texture::uvOfPixels(glm::vec4 r) const {
    const glm::vec2 s(std::max(m_size.x, 1), std::max(m_size.y, 1));
    return {{r.x / s.x, 1.0f - (r.y + r.w) / s.y}, {(r.x + r.z) / s.x, 1.0f - r.y / s.y}};
}

void Texture::releaseGpu() {
    if (!m_glName || !releasable()) return;
    destroyGpu();
}

void Texture::destroyGpu() {
    detail::releaseLater(detail::GlKind::Texture, m_glName);
    m_glName = 0;
    m_rowsAhead = 0;
    m_banding = false;
    m_reallocate = true;
    m_parametersDirty = true;
}

size_t Texture::releaseIdle(uint64_t idleFrames) {
    const uint64_t now = detail::frameNumber();
    size_t released = 0;
    std::lock_guard lock(registry().mutex);
    for (Texture* t : registry().textures) {
        if (t->m_keepPixels && t->resident() && now - t->m_lastUsed >= idleFrames) {
            // Kept for a first draw that has not come: they go as they would have gone once up.
            t->m_keepPixels = false;
            if (t->m_source) t->m_image.reset();
        }
        if (!t->m_glName || !t->releasable() || !t->m_drawn || now - t->m_lastUsed < idleFrames) continue;
        t->destroyGpu();
        ++released;
    }
    return released;
}

size_t Texture::residentCount() {
    std::lock_guard lock(registry().mutex);
    return size_t(std::count_if(registry().textures.begin(), registry().textures.end(),
                                [](Texture* t) { return t->m_glName != 0; }));
}

size_t Texture::uploadAhead(size_t budgetBytes, bool countStorage) {
    std::vector<std::shared_ptr<Texture>> ready, waiting;  // held past the lock: the last hold may go with them
    std::shared_ptr<Texture> banded;                       // goes up in part, the rows that the budget leaves
    int bandRows = 0;
    {
        std::lock_guard lock(registry().mutex);
        auto& ahead = registry().ahead;
        size_t bytes = 0;
        for (auto it = ahead.begin(); it != ahead.end() && bytes < budgetBytes;) {
            auto texture = it->weak.lock();
            if (!texture || !texture->pixelsAtHand()) {
                waiting.push_back(std::move(texture));
                ++it;
                continue;
            }
            const size_t row = size_t(texture->m_size.x) * 4;
            const size_t rest =
                size_t(texture->m_size.y - texture->m_rowsAhead) * row;  // all of it, or what bands left
            // The driver clears a picture's storage as it makes it, which costs more than sending rows into it.
            const size_t storage =
                countStorage && (!texture->m_glName || texture->m_reallocate) ? size_t(texture->m_size.y) * row : 0;
            if (rest + storage > budgetBytes - bytes) {
                // Too big for what is left of this frame's share: its next rows now, the rest on the next frames;
                // a frame that makes its storage sends only the rows the share leaves after it, maybe none.
                const size_t left = budgetBytes - bytes;
                bandRows = storage > 0 ? int(left > storage ? (left - storage) / row : 0)
                                       : int(std::max<size_t>(1, left / row));
                banded = std::move(texture);
                break;
            }
            bytes += rest + storage;
            texture->m_ahead = false;
            ready.push_back(std::move(texture));
            it = ahead.erase(it);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    g_sendingAhead = true;
    for (const auto& t : ready) {
        if (!t->m_glName) t->createGpu();
        glBindTexture(GL_TEXTURE_2D, t->m_glName);
        t->sendPixels();
    }
    if (banded) banded->sendBand(bandRows);
    g_sendingAhead = false;
    return ready.size();
}

void Texture::sendBand(int rows) {
    if (!ensureImage()) return finishBands();  // Broken: nothing to send, as for a whole picture.
    if (!m_glName) createGpu();
    glBindTexture(GL_TEXTURE_2D, m_glName);
    if (m_parametersDirty) applyParameters();
    if (m_reallocate) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.x, m_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        m_reallocate = false;
        m_banding = true;
        if (FrameStats* stats = Renderer::counting()) stats->bytesStored += size_t(m_size.x) * size_t(m_size.y) * 4;
        markRowsDirty(0, m_size.y);
    }
    // What is left after this band goes up with the next ones, or at the first draw.
    if (m_dirtyTop < m_dirtyBottom && rows > 0) {
        const int bottom = std::min(m_dirtyTop + rows, m_dirtyBottom);
        uploadRows(m_dirtyTop, bottom);
        m_dirtyTop = m_rowsAhead = bottom;
    }
    if (m_dirtyTop >= m_dirtyBottom) finishBands();
}

void Texture::finishBands() {
    m_dirtyTop = m_dirtyBottom = 0;
    m_rowsAhead = 0;
    m_banding = false;
    // Made again from its source when asked for, as after a whole upload.
    if (m_source && !m_keepPixels) m_image.reset();
    if (m_ahead) {
        m_ahead = false;
        std::lock_guard lock(registry().mutex);
        std::erase_if(registry().ahead, [this](const auto& a) { return a.texture == this; });
    }
}

void Texture::uploadSoon(const std::shared_ptr<Texture>& texture) {
    if (!texture || texture->resident()) return;
    // Its pixels went once it was up, and then its GPU copy: without them it would wait in line until its draw.
    if (texture->m_fromFile && !texture->pixelsAtHand() && !texture->m_pending)
        texture->m_pending = PixelJob::start(texture->m_source);
    std::lock_guard lock(registry().mutex);
    auto& ahead = registry().ahead;
    if (texture->m_ahead) std::erase_if(ahead, [&](const auto& a) { return a.texture == texture.get(); });
    ahead.insert(ahead.begin(), {texture.get(), texture});
    texture->m_ahead = true;
}

size_t Texture::aheadCount() {
    std::lock_guard lock(registry().mutex);
    return registry().ahead.size();
}

void Texture::forgetAllGpu() {
    std::lock_guard lock(registry().mutex);
    for (Texture* t : registry().textures) t->forgetGpu();
}

void Texture::forgetGpu() {
    m_glName = 0;
    m_rowsAhead = 0;
    m_banding = false;
    m_reallocate = true;
    m_parametersDirty = true;
}

unsigned Texture::bind() {
    m_lastUsed = detail::frameNumber();
    m_drawn = true;
    holdBack();
    if (!m_glName) createGpu();
    glBindTexture(GL_TEXTURE_2D, m_glName);
    sendPixels();
    if (m_keepPixels) {
        // Drawn: the pixels kept for the screen's start go, as they would have gone when the picture went up.
        m_keepPixels = false;
        if (m_source && resident()) m_image.reset();
    }
    return m_glName;
}

void Texture::sendPixels() {
    // The filter goes first: a picture allocated while the default filter asks for mipmaps is given room for them
    // all by the driver, a third more than the picture.
    if (m_parametersDirty) applyParameters();
    if ((m_reallocate || m_dirtyTop < m_dirtyBottom) && ensureImage()) upload();
}

void Texture::createGpu() {
    glGenTextures(1, &m_glName);
    m_reallocate = true;
    m_parametersDirty = true;
}

void Texture::applyParameters() {
    const GLint filter = m_filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = m_wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    m_parametersDirty = false;
}

void Texture::upload() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (m_reallocate) {
        // GL's rows run from the bottom, so that v = 0 is the bottom of the picture. A copy that is dropped after
        // the upload is turned over in place.
        if (m_source && !m_keepPixels) {
            const auto bytes = m_image->bytes();
            const size_t row = size_t(m_size.x) * 4;
            for (int top = 0, bottom = m_size.y - 1; top < bottom; ++top, --bottom)
                std::swap_ranges(bytes.begin() + std::ptrdiff_t(size_t(top) * row),
                                 bytes.begin() + std::ptrdiff_t(size_t(top + 1) * row),
                                 bytes.begin() + std::ptrdiff_t(size_t(bottom) * row));
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.x, m_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
            countSent(bytes.size(), true);
            m_image.reset();
        } else {
            const Image rows = m_image->flipped();
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.x, m_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rows.bytes().data());
            countSent(rows.bytes().size(), true);
        }
        m_reallocate = false;
    } else {
        uploadRows(m_dirtyTop, m_dirtyBottom);
        if (m_banding) return finishBands();
    }
    m_dirtyTop = m_dirtyBottom = 0;
}

void Texture::uploadRows(int top, int bottom) {
    const int count = bottom - top;
    const size_t row = size_t(m_size.x) * 4;
    // The rows turned over in a buffer kept from one upload to the next: a fresh one of megabytes each time would
    // cost the frame its pages again. One past the upload share is let go after use.
    static std::unique_ptr<uint8_t[]> band;
    static size_t room = 0;
    const size_t bytes = row * size_t(count);
    if (bytes > room) {
        band.reset();
        band.reset(new uint8_t[bytes]);
        room = bytes;
    }
    const auto source = m_image->bytes();
    for (int y = 0; y < count; ++y)
        std::copy_n(source.begin() + std::ptrdiff_t(size_t(top + y) * row), row,
                    band.get() + std::ptrdiff_t(size_t(count - 1 - y) * row));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_size.y - bottom, m_size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, band.get());
    countSent(bytes, false);
    if (room > kAheadUploadBytesPerFrame) {
        band.reset();
        room = 0;
    }
}

}  // namespace engine::gfx
