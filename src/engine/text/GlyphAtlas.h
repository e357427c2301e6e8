#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine::text {

/// A rectangle of pixels in an atlas page; rows count from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// One square page of glyph pictures: straight (not premultiplied) RGBA, 8 bits a channel, rows from the top. Plain
/// glyphs are white with their coverage in alpha, so the vertex colour tints them; colour glyphs keep their colours.
/// The uploader copies `dirty()` into its texture when `version()` moved, then calls `markClean()`. Versions only
/// rise, also across a restart of the atlas. Only what was written is dirty, with the gap around it: a texture that
/// showed an older page takes the new one's pictures without sending the rest, which no quad samples.
class AtlasPage {
public:
    /// A new page is transparent and clean. `firstVersion` lets a page that replaces a dropped one continue its count.
    explicit AtlasPage(int size, uint64_t firstVersion = 1);

    int size() const { return m_size; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    uint64_t version() const { return m_version; }
    /// The part written since the last `markClean`, or nothing.
    std::optional<PixelRect> dirty() const;
    void markClean() { m_dirty = {}; }

    /// Shelf packing: the place for a picture of that size with a gap around it, or nothing when the page is full.
    std::optional<PixelRect> allocate(int width, int height);
    /// Rows from the top that pictures have taken so far, their gaps included.
    int rowsTaken() const { return m_shelfY + m_shelfHeight; }
    /// Copies RGBA rows (`width` × 4 bytes each) into the page at `rect`, and marks it dirty with the gap around it.
    void write(const PixelRect& rect, const uint8_t* rgba);

private:
    int m_size;
    std::vector<uint8_t> m_pixels;
    uint64_t m_version = 0;
    PixelRect m_dirty;
    int m_shelfY = 0, m_shelfHeight = 0, m_cursorX = 0;
};

/// What identifies one rasterised glyph: the face, the glyph, its size on screen and its outline.
struct GlyphKey {
    uint32_t faceId = 0;
    uint32_t glyphIndex = 0;
    uint16_t pixelSize = 0;
    uint16_t outline = 0;  // Stroke radius in 1/64 pixel; 0 for the fill.
    friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const {
        uint64_t v = (uint64_t{k.faceId} << 32) ^ k.glyphIndex;
        v = v * 0x9E3779B97F4A7C15ull ^ (uint64_t{k.pixelSize} << 16 | k.outline);
        return static_cast<size_t>(v ^ (v >> 29));
    }
};

/// A glyph picture ready to be stored: RGBA rows, and where it sits relative to the pen on the baseline (pixels,
/// y up as the font measures it).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // From the pen to the picture's left edge, and from the baseline up to its top row.
    bool color = false;     // Colour glyphs are drawn untinted.
    std::vector<uint8_t> rgba;
};

/// Where a stored glyph lives.
struct AtlasGlyph {
    uint16_t page = 0;
    PixelRect rect;  // Empty for a glyph without pixels (a blank).
    int left = 0, top = 0;
    bool color = false;
};

/// The glyph pictures of every font, in pages added on demand. When the last page is full, everything is dropped and
/// `epoch()` rises: layouts made in an older epoch point at pictures that are gone and must be made again.
///
/// Glyphs stay until then, also those of texts long gone, so over a long run the texts in view come to draw from
/// several pages, a draw call for each change of page. `settle`, called between frames, starts again once the atlas
/// has grown past the pages that the texts in view took after the last start. Mostly it starts again before that,
/// as a loading overlay comes up over a page more than half taken: the frame that lays out every text again is then
/// one the player does not see, and the next screen's texts find room on the page.
class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;
    static constexpr int kDefaultMaxPages = 4;

    explicit GlyphAtlas(int pageSize = kDefaultPageSize, int maxPages = kDefaultMaxPages);

    size_t pageCount() const { return m_pages.size(); }
    const AtlasPage& page(size_t index) const { return m_pages.at(index); }
    AtlasPage& page(size_t index) { return m_pages.at(index); }
    int pageSize() const { return m_pageSize; }
    /// Rises with every change of any page.
    uint64_t version() const { return m_version; }
    uint64_t epoch() const { return m_epoch; }
    size_t glyphCount() const { return m_glyphs.size(); }

    std::optional<AtlasGlyph> find(const GlyphKey& key) const;
    /// Stores the picture; may drop everything first (see `epoch`). A picture larger than a page is stored empty.
    AtlasGlyph insert(const GlyphKey& key, const GlyphBitmap& bitmap);
    /// Drops every glyph and page.
    void clear();
    /// Between frames, before any text is laid out: after a start, takes the pages then in use as what the texts in
    /// view need; drops everything (see `epoch`), so that they are made again on as few pages as they need, once the
    /// atlas holds more pages than that, or as a loading overlay comes up (`screenCovered` now and not in the last
    /// call) over an atlas that grew since and has its last page over half taken. Returns whether it dropped them.
    bool settle(bool screenCovered);
    /// How often the atlas started again: between frames under a loading overlay and in view, and when full.
    uint64_t coveredStarts() const { return m_coveredStarts; }
    uint64_t shownStarts() const { return m_shownStarts; }
    uint64_t fullStarts() const { return m_fullStarts; }

private:
    int m_pageSize;
    int m_maxPages;
    std::vector<AtlasPage> m_pages;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> m_glyphs;
    uint64_t m_version = 0;
    uint64_t m_epoch = 0;
    size_t m_pagesInView = 1;  // What the texts in view took after the last start.
    size_t m_glyphsInView = 0;
    bool m_started = false;  // Started again since the last settle.
    bool m_covered = false;  // In the last settle.
    uint64_t m_coveredStarts = 0, m_shownStarts = 0, m_fullStarts = 0;
};

}  // namespace engine::text
