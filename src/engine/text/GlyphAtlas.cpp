#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "base/Log.h"

namespace engine::text {
namespace {

// Transparent pixels between pictures, so that filtering never mixes two glyphs.
constexpr int kGap = 1;
constexpr int kBytesPerPixel = 4;

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

AtlasPage::AtlasPage(int size, uint64_t firstVersion)
    : m_size(size), m_pixels(static_cast<size_t>(size) * size * kBytesPerPixel, 0), m_version(firstVersion) {}

std::optional<PixelRect> AtlasPage::dirty() const {
    if (m_dirty.empty()) return std::nullopt;
    return m_dirty;
}

std::optional<PixelRect> AtlasPage::allocate(int width, int height) {
    const int w = width + kGap, h = height + kGap;
    if (w + kGap > m_size || h + kGap > m_size) return std::nullopt;
    if (m_cursorX + w + kGap > m_size) {  // Next shelf.
        m_shelfY += m_shelfHeight;
        m_shelfHeight = 0;
        m_cursorX = 0;
    }
    if (m_shelfY + h + kGap > m_size) return std::nullopt;
    const PixelRect rect{m_cursorX + kGap, m_shelfY + kGap, width, height};
    m_cursorX += w;
    m_shelfHeight = std::max(m_shelfHeight, h);
    return rect;
}

void AtlasPage::write(const PixelRect& rect, const uint8_t* rgba) {
    const size_t rowBytes = static_cast<size_t>(rect.width) * kBytesPerPixel;
    for (int row = 0; row < rect.height; ++row) {
        uint8_t* dst = m_pixels.data() + (static_cast<size_t>(rect.y + row) * m_size + rect.x) * kBytesPerPixel;
        std::memcpy(dst, rgba + row * rowBytes, rowBytes);
    }
    // The gap goes up with the picture: a texture that held an older page keeps its pixels where nothing was written,
    // and filtering at the picture's edge reads the gap.
    const int x0 = std::max(rect.x - kGap, 0), y0 = std::max(rect.y - kGap, 0);
    const int x1 = std::min(rect.x + rect.width + kGap, m_size), y1 = std::min(rect.y + rect.height + kGap, m_size);
    m_dirty = unite(m_dirty, {x0, y0, x1 - x0, y1 - y0});
    ++m_version;
}

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : m_pageSize(pageSize), m_maxPages(std::max(1, maxPages)) {}

std::optional<AtlasGlyph> GlyphAtlas::find(const GlyphKey& key) const {
    const auto it = m_glyphs.find(key);
    if (it == m_glyphs.end()) return std::nullopt;
    return it->second;
}

AtlasGlyph GlyphAtlas::insert(const GlyphKey& key, const GlyphBitmap& bitmap) {
    AtlasGlyph glyph{0, {}, bitmap.left, bitmap.top, bitmap.color};
    if (bitmap.width + 2 * kGap > m_pageSize || bitmap.height + 2 * kGap > m_pageSize) {
        base::log::warn("Glyph of {}x{} pixels does not fit an atlas page", bitmap.width, bitmap.height);
    } else if (bitmap.width > 0 && bitmap.height > 0) {
        std::optional<PixelRect> rect;
        if (!m_pages.empty()) rect = m_pages.back().allocate(bitmap.width, bitmap.height);
        if (!rect && static_cast<int>(m_pages.size()) >= m_maxPages) {
            base::log::info("Glyph atlas full after {} glyphs; starting again", m_glyphs.size());
            clear();
            ++m_fullStarts;
        }
        if (!rect) {
            m_pages.emplace_back(m_pageSize, ++m_version);
            rect = m_pages.back().allocate(bitmap.width, bitmap.height);
        }
        glyph.page = static_cast<uint16_t>(m_pages.size() - 1);
        glyph.rect = *rect;
        m_pages.back().write(*rect, bitmap.rgba.data());
        ++m_version;
    }
    m_glyphs[key] = glyph;
    return glyph;
}

void GlyphAtlas::clear() {
    m_pages.clear();
    m_glyphs.clear();
    ++m_epoch;
    ++m_version;
    m_started = true;
}

bool GlyphAtlas::settle(bool screenCovered) {
    const bool coverBegins = screenCovered && !m_covered;
    m_covered = screenCovered;
    if (m_started) {
        // The frame after a start laid out again every text in view: what it took is what they need.
        m_started = false;
        m_pagesInView = std::max<size_t>(1, m_pages.size());
        m_glyphsInView = m_glyphs.size();
        return false;
    }
    // A loading overlay coming up hides a start: then the glyphs of the texts left behind go while the last page is
    // over half taken, so that the next screen does not spill onto a new page while the player looks at it.
    const bool crowded = coverBegins && m_glyphs.size() > m_glyphsInView && !m_pages.empty() &&
                         m_pages.back().rowsTaken() * 2 > m_pageSize;
    if (!crowded && m_pages.size() <= m_pagesInView) return false;
    base::log::info("Glyph atlas on {} pages, {} glyphs; starting again", m_pages.size(), m_glyphs.size());
    clear();
    ++(screenCovered ? m_coveredStarts : m_shownStarts);
    return true;
}

}  // namespace engine::text
