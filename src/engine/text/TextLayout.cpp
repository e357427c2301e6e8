/*
 * Sets text into positioned glyph quads. The text becomes a list of items with resolved glyphs; a
 * setter measures them at a pixel size, breaks them into lines, can search for the largest size
 * that fits, and places the lines with pictures from the shared glyph atlas. Work is done in
 * pixels with y down, and results are divided by the scale and turned to y up on the way out.
 * Placing must follow a line setting at the same size, since advances and metrics are kept from
 * the last one.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

#include "base/Log.h"
#include "engine/text/RichText.h"

namespace engine::text {
namespace {

constexpr float kSlack = 0.01f;   // Pixels of rounding forgiven when deciding what fits.
constexpr int kOutlineStep = 16;  // Outline radii are kept in quarter pixels (1/64 units), so sizes share.
// This and the outline limit keep within GlyphKey's 16-bit fields: sizes reach 2048, and 64 pixels
// of outline are 4096 units.
constexpr int kMaxPixelSize = 2048;
constexpr float kMaxOutlinePixels = 64;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr size_t kNone = std::numeric_limits<size_t>::max();
constexpr char32_t kEmojiPresentation = 0xFE0F;

// The no-break space is not among them, so it offers no break of its own.
bool isBlank(char32_t c) {
    return c == ' ' || c == 0x3000;
}
bool isLineBreak(char32_t c) {
    return c == '\n' || c == 0x2028 || c == 0x2029;
}
// These take no room and draw nothing but stay in the item list, so character indices hold. '\r'
// is here so that "\r\n" makes one line break, not two.
bool isZeroWidth(char32_t c) {
    return c == '\r' || c == 0x00AD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || (c >= 0xE0000 && c <= 0xE007F);
}
// Scripts written without spaces, and pictographs: a line may break between any two of their characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1F000 && c <= 0x1FAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}
// Closing punctuation never starts a line, opening punctuation never ends one.
bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U",.!?;:)]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1B\uFF1A"
        U"\uFF09\u300D\u300F\u3011\u300B\u3009\u2026\u30FC\u301C\u201D"
        U"\u2019\u00B7\uFF5E";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"([{\uFF08\u300C\u300E\u3010\u300A\u3008\u201C\u2018";
    return kOpening.find(c) != std::u32string_view::npos;
}

struct Item {
    char32_t code = 0;
    glm::vec4 color{1.0f};
    bool tagged = false;
    Font::Glyph glyph;
    int advance = 0;  // Pixels at the size being set.
    bool blank = false, lineBreak = false, zeroWidth = false;
};

// Items [begin, end). Blanks at the end lie inside the range but do not count in `width`.
struct Line {
    size_t begin = 0, end = 0;
    float width = 0;  // Pixels.
};

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;  // Pixels kept free for outline and shadow.
};

// Needs i > 0. The order of the tests matters: a blank never starts a wrapped line, a blank or
// U+200B allows a break before any visible character, and only then do the script and punctuation
// rules apply. Two Latin letters stay together, a Latin letter and a kanji may part, but not a
// kanji and the "。" behind it.
bool canBreakBefore(const std::vector<Item>& items, size_t i) {
    const Item& prev = items[i - 1];
    const Item& cur = items[i];
    if (cur.blank) return false;
    if (prev.blank || prev.code == 0x200B) return true;
    if (!breaksAnywhere(prev.code) && !breaksAnywhere(cur.code)) return false;
    return !noBreakBefore(cur.code) && !noBreakAfter(prev.code);
}

// Holds the items and pixel geometry of one layout. It keeps references to the library, font and
// settings, so these must outlive it.
class Setter {
public:
    Setter(FontLibrary& library, const Font& font, std::vector<Item> items, const TextSettings& settings,
           glm::vec2 rectPixels, float scale)
        : m_library(library), m_font(font), m_items(std::move(items)), m_settings(settings), m_scale(scale) {
        const float outline = std::clamp(settings.outlineWidth * scale, 0.0f, kMaxOutlinePixels);
        // Settings measure y up; the setter works in pixels from the top, y down, and turns the result over last.
        m_shadow = hasShadow() ? glm::vec2(settings.shadowOffset.x, -settings.shadowOffset.y) * scale : glm::vec2(0);
        // Room is kept on the side the shadow falls to. At scale 1, an outline of 2 and a shadow
        // offset of (3, -4), which is (3, 4) with y down, give left 2, top 2, right 5, bottom 6.
        m_pad = {outline + std::max(0.0f, -m_shadow.x), outline + std::max(0.0f, -m_shadow.y),
                 outline + std::max(0.0f, m_shadow.x), outline + std::max(0.0f, m_shadow.y)};
        m_rectHeight = rectPixels.y;
        m_contentWidth = std::max(0.0f, rectPixels.x - m_pad.left - m_pad.right);
        m_contentHeight = std::max(0.0f, rectPixels.y - m_pad.top - m_pad.bottom);
        // An outline of 1.3 pixels is 83.2 units, or 5.2 steps, and becomes 5 × 16 = 80 units,
        // 1.25 pixels.
        m_outline64 = static_cast<int>(std::lround(outline * 64 / kOutlineStep)) * kOutlineStep;
        m_spacing = settings.charSpacing * scale;
    }

    bool hasShadow() const {
        return (m_settings.shadowOffset.x != 0 || m_settings.shadowOffset.y != 0) && m_settings.shadowColor.a > 0;
    }
    bool wraps() const { return m_settings.horizontalOverflow == HorizontalOverflow::Wrap; }

    int pixelSize(float size) const {
        return std::clamp(static_cast<int>(std::lround(size * m_scale)), 1, kMaxPixelSize);
    }

    /// Takes the advances of size `px` and breaks the lines at `maxWidth` pixels.
    std::vector<Line> setLines(int px, float maxWidth) {
        // Advances and metrics depend only on the size, so breaking again at another width skips
        // the measuring.
        if (px != m_measured) {
            for (Item& item : m_items) {
                // Line breaks and zero-width items got no glyph in `itemsOf`, so their face must
                // not be asked.
                item.advance = item.lineBreak || item.zeroWidth ? 0 : item.glyph.face->advance(item.glyph.index, px);
            }
            const FaceMetrics fm = m_font.primary().metrics(px);
            m_metrics = fm;
            // The larger of the two, so that the gap shared out in `emit` is never negative.
            m_lineHeight = std::max(fm.lineHeight, fm.ascender - fm.descender);
            m_measured = px;
        }
        std::vector<Line> lines;
        if (m_items.empty()) return lines;
        size_t start = 0, lastBreak = kNone;
        float pen = 0;
        bool ink = false;
        for (size_t i = 0; i < m_items.size(); ++i) {
            const Item& item = m_items[i];
            if (item.lineBreak) {
                lines.push_back({start, i, widthOf(start, i)});
                start = i + 1, lastBreak = kNone, pen = 0, ink = false;
                continue;
            }
            if (item.zeroWidth) continue;
            if (i > start && canBreakBefore(m_items, i)) lastBreak = i;
            // Only a visible character can overflow a line; blanks hang over its end. `ink` gives
            // each wrapped line at least one visible character however narrow the limit, so the
            // loop moves forward. With advances of 10, no spacing and a width of 35, "ab cde"
            // reaches 40 at 'c': the line ends at index 3 with width 20, and 'c' starts the next.
            if (!item.blank && ink && pen + static_cast<float>(item.advance) > maxWidth + kSlack) {
                // With no break chance on the line, a long word is cut before the character that
                // does not fit.
                const size_t at = lastBreak != kNone && lastBreak > start ? lastBreak : i;
                lines.push_back({start, at, widthOf(start, at)});
                start = at, lastBreak = kNone, pen = 0, ink = false;
                i = at - 1;  // Set the carried characters again: they may need breaking themselves.
                continue;
            }
            pen += static_cast<float>(item.advance) + m_spacing;
            ink = ink || !item.blank;
        }
        // A text ending in a line break gets its empty last line here.
        lines.push_back({start, m_items.size(), widthOf(start, m_items.size())});
        return lines;
    }

    float pitch() const { return m_lineHeight * std::max(0.0f, m_settings.lineSpacing); }
    float heightOf(size_t lineCount) const {
        // The spacing factor applies between lines only: a line height of 20 and a spacing of 1.5
        // give 20 + 2 × 30 = 80 for three lines.
        return lineCount == 0 ? 0 : m_lineHeight + static_cast<float>(lineCount - 1) * pitch();
    }
    float widest(const std::vector<Line>& lines) const {
        float w = 0;
        for (const Line& line : lines) w = std::max(w, line.width);
        return w;
    }

    // Leaves the metrics at the tried size, so lines must be set again before placing.
    bool fits(float size) {
        const std::vector<Line> lines = setLines(pixelSize(size), wraps() ? m_contentWidth : kNoLimit);
        return heightOf(lines.size()) <= m_contentHeight + kSlack &&
               (wraps() || widest(lines) <= m_contentWidth + kSlack);
    }

    // Binary search over whole sizes, which relies on sizes below a fitting one fitting too. From
    // 10 to 20 it tries 15, then 18 if that fits or 12 if not. When nothing fits, the smallest
    // size is returned.
    float bestFitSize() {
        const int low = static_cast<int>(std::ceil(std::max(1.0f, m_settings.minSize)));
        const int high = static_cast<int>(std::floor(std::max(m_settings.minSize, m_settings.maxSize)));
        int best = low;
        for (int lo = low, hi = high; lo <= hi;) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(static_cast<float>(mid))) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return static_cast<float>(best);
    }

    // Measures at the set size, not the best-fit one. The width is that of the unwrapped text,
    // while the height counts the lines after wrapping.
    void preferred(TextLayout& out) {
        const int px = pixelSize(m_settings.size);
        const std::vector<Line> single = setLines(px, kNoLimit);
        const size_t wrapped = wraps() ? setLines(px, m_contentWidth).size() : single.size();
        out.preferredWidth = (widest(single) + m_pad.left + m_pad.right) / m_scale;
        out.preferredHeight = (heightOf(wrapped) + m_pad.top + m_pad.bottom) / m_scale;
    }

    void place(float size, TextLayout& out) {
        const int px = pixelSize(size);
        std::vector<Line> lines = setLines(px, wraps() ? m_contentWidth : kNoLimit);
        if (m_settings.verticalOverflow == VerticalOverflow::Truncate) {
            // Whole lines go from the end until the rest fit, which may leave none.
            size_t keep = lines.size();
            while (keep > 0 && heightOf(keep) > m_contentHeight + kSlack) --keep;
            out.truncated = keep < lines.size();
            lines.resize(keep);
        }
        const uint64_t epoch = m_library.atlas().epoch();
        emit(px, lines, out);
        if (m_library.atlas().epoch() != epoch) {
            // The atlas started again half-way: the pictures fetched before that are gone.
            const uint64_t again = m_library.atlas().epoch();
            // A second run is possible because `emit` resets the lines, the count and the quads it
            // writes.
            emit(px, lines, out);
            if (m_library.atlas().epoch() != again) base::log::warn("Text needs more glyphs than the atlas holds");
        }
        out.fontSize = size;
        out.atlasEpoch = m_library.atlas().epoch();
    }

private:
    // Spacing stands between items, not after the last: advances 10, 12 and 8 with spacing 2 make
    // 34. Trailing blanks are left off, so they do not shift centred or right-aligned lines.
    float widthOf(size_t begin, size_t end) const {
        size_t last = end;
        while (last > begin && (m_items[last - 1].blank || m_items[last - 1].zeroWidth)) --last;
        if (last == begin) return 0;
        float w = 0;
        for (size_t k = begin; k + 1 < last; ++k) {
            if (!m_items[k].zeroWidth) w += static_cast<float>(m_items[k].advance) + m_spacing;
        }
        return w + static_cast<float>(m_items[last - 1].advance);
    }

    // The alignment enums are cast to these numbers. Negative room works as well: -20 centred
    // gives -10, an equal overflow on both sides.
    static float aligned(float free, int align) { return align == 0 ? 0 : align == 1 ? free / 2 : free; }

    // The radius is part of the key, so a glyph's fill (0) and its outline are two pictures.
    // `insert` may drop everything stored before, which `place` notices by the epoch.
    AtlasGlyph fetch(const Font::Glyph& glyph, int px, int outline64) {
        GlyphAtlas& atlas = m_library.atlas();
        const GlyphKey key{glyph.face->id(), glyph.index, static_cast<uint16_t>(px), static_cast<uint16_t>(outline64)};
        if (const auto found = atlas.find(key)) return *found;
        return atlas.insert(key, glyph.face->render(glyph.index, px, outline64));
    }

    // Top and bottom colours of a fill quad spanning rows `y0` to `y1` (pixels) of a line whose baseline is at
    // `baseline`.
    std::pair<glm::vec4, glm::vec4> fillColors(const Item& item, float y0, float y1, float baseline) const {
        if (!m_settings.gradientColor || item.tagged) return {item.color, item.color};
        glm::vec4 to = *m_settings.gradientColor;
        to.a *= m_settings.color.a;
        const float top = baseline - m_metrics.ascender;
        const auto at = [&](float y) {
            // Runs from the ascender line to the baseline: with an ascender of 20 and the baseline
            // at 50, row 30 gives 0, row 40 gives 0.5, and rows from 50 down stay at 1.
            const float t = m_metrics.ascender > 0 ? std::clamp((y - top) / m_metrics.ascender, 0.0f, 1.0f) : 1.0f;
            return item.color + (to - item.color) * t;
        };
        return {at(y0), at(y1)};
    }

    void addQuad(std::vector<TextQuad>& to, const AtlasGlyph& g, glm::vec2 origin, glm::vec4 color, QuadKind kind,
                 uint32_t charIndex, std::optional<glm::vec4> colorBottom = std::nullopt) {
        if (g.rect.empty() || color.a <= 0) return;
        const float page = static_cast<float>(m_library.atlas().pageSize());
        const glm::vec2 topLeft = origin + glm::vec2(g.left, -g.top);  // Pixels, y down.
        const glm::vec2 size(g.rect.width, g.rect.height);
        TextQuad q;
        // With a rect height of 100, a top at 20, a picture 10 high and a scale of 2, y runs from
        // 35 to 40.
        q.min = glm::vec2(topLeft.x, m_rectHeight - topLeft.y - size.y) / m_scale;
        q.max = glm::vec2(topLeft.x + size.x, m_rectHeight - topLeft.y) / m_scale;
        // Page rows run from the top; texture coordinates run up from the page's bottom row.
        q.uvMin = glm::vec2(g.rect.x, page - g.rect.y - g.rect.height) / page;
        q.uvMax = glm::vec2(g.rect.x + g.rect.width, page - g.rect.y) / page;
        q.color = color;
        q.colorBottom = colorBottom.value_or(color);
        q.page = g.page;
        q.kind = kind;
        q.charIndex = charIndex;
        to.push_back(q);
    }

    void emit(int px, const std::vector<Line>& lines, TextLayout& out) {
        // Collected apart and joined in this order, so that when drawn in sequence no shadow or
        // outline covers a neighbour's fill.
        std::vector<TextQuad> shadows, outlines, fills;
        out.lines.clear();
        out.visibleCharacterCount = 0;
        const float top0 =
            m_pad.top + aligned(m_contentHeight - heightOf(lines.size()), static_cast<int>(m_settings.verticalAlign));
        const float gap = m_lineHeight - (m_metrics.ascender - m_metrics.descender);
        for (size_t j = 0; j < lines.size(); ++j) {
            const Line& line = lines[j];
            const float top = top0 + static_cast<float>(j) * pitch();
            // The spare height is split above and below: ascender 16, descender -4 and line height
            // 24 leave a gap of 4, so the baseline lies 18 below the top.
            const float baseline = std::round(top + m_metrics.ascender + gap / 2);
            const float x = std::round(
                m_pad.left + aligned(m_contentWidth - line.width, static_cast<int>(m_settings.horizontalAlign)));
            out.lines.push_back({x / m_scale, (m_rectHeight - top) / m_scale, (m_rectHeight - baseline) / m_scale,
                                 line.width / m_scale, m_lineHeight / m_scale, static_cast<uint32_t>(line.begin),
                                 static_cast<uint32_t>(line.end - line.begin)});
            // Counts blanks and zero-width items too, but neither line breaks nor truncated lines.
            out.visibleCharacterCount += static_cast<uint32_t>(line.end - line.begin);
            float pen = x;
            for (size_t k = line.begin; k < line.end; ++k) {
                const Item& item = m_items[k];
                if (item.zeroWidth) continue;
                if (!item.blank) {
                    // Only the drawn position is rounded; the pen keeps its fraction, so rounding
                    // does not add up: pens at 0, 10.4 and 20.8 draw at 0, 10 and 21.
                    const glm::vec2 origin(std::round(pen), baseline);
                    const auto index = static_cast<uint32_t>(k);
                    const AtlasGlyph fill = fetch(item.glyph, px, 0);
                    // Colour glyphs get no outline; their shadow then uses the fill picture.
                    const bool outlined = m_outline64 > 0 && !fill.color;
                    const AtlasGlyph edge = outlined ? fetch(item.glyph, px, m_outline64) : fill;
                    glm::vec4 outlineColor = m_settings.outlineColor, shadowColor = m_settings.shadowColor;
                    outlineColor.a *= item.color.a;
                    shadowColor.a *= item.color.a;
                    if (hasShadow()) addQuad(shadows, edge, origin + m_shadow, shadowColor, QuadKind::Shadow, index);
                    if (outlined) addQuad(outlines, edge, origin, outlineColor, QuadKind::Outline, index);
                    if (fill.color) {
                        // White leaves the picture's own colours unchanged, and only the text's
                        // alpha is passed on.
                        addQuad(fills, fill, origin, glm::vec4(1, 1, 1, item.color.a), QuadKind::Fill, index);
                    } else {
                        const float y0 = baseline - static_cast<float>(fill.top);
                        const auto [top, bottom] =
                            fillColors(item, y0, y0 + static_cast<float>(fill.rect.height), baseline);
                        addQuad(fills, fill, origin, top, QuadKind::Fill, index, bottom);
                    }
                }
                pen += static_cast<float>(item.advance) + m_spacing;
            }
        }
        out.quads = std::move(shadows);
        out.quads.insert(out.quads.end(), outlines.begin(), outlines.end());
        out.quads.insert(out.quads.end(), fills.begin(), fills.end());
    }

    FontLibrary& m_library;
    const Font& m_font;
    std::vector<Item> m_items;
    const TextSettings& m_settings;
    float m_scale;
    Padding m_pad;
    glm::vec2 m_shadow{0};   // Pixels, y down.
    float m_rectHeight = 0;  // Pixels.
    float m_contentWidth = 0, m_contentHeight = 0;
    int m_outline64 = 0;
    float m_spacing = 0;
    int m_measured = -1;
    FaceMetrics m_metrics;
    float m_lineHeight = 0;
};

std::vector<Item> itemsOf(const Font& font, std::string_view text, const TextSettings& settings) {
    std::vector<Item> items;
    const std::vector<StyledChar> chars = parseRichText(text, settings.richText, settings.color);
    for (size_t i = 0; i < chars.size(); ++i) {
        const StyledChar& c = chars[i];
        Item item;
        item.code = c.code == '\t' ? U' ' : c.code;
        item.color = c.color;
        item.tagged = c.tagged;
        item.blank = isBlank(item.code);
        item.lineBreak = isLineBreak(item.code);
        item.zeroWidth = isZeroWidth(item.code);
        // The selector is itself zero-width, so the glyph before it must be chosen by looking
        // ahead.
        const bool asEmoji = i + 1 < chars.size() && chars[i + 1].code == kEmojiPresentation;
        if (!item.lineBreak && !item.zeroWidth) item.glyph = font.resolve(item.code, asEmoji);
        items.push_back(item);
    }
    return items;
}

}  // namespace

TextLayout layoutText(FontLibrary& library, const Font& font, std::string_view text, const TextSettings& settings,
                      glm::vec2 rectSize, float pixelScale) {
    const float scale = pixelScale > 0 ? pixelScale : 1;
    std::vector<Item> items = itemsOf(font, text, settings);
    TextLayout out;
    // Taken before the items are moved into the setter. Line breaks and zero-width items count,
    // applied tags do not.
    out.characterCount = static_cast<uint32_t>(items.size());
    Setter setter(library, font, std::move(items), settings, glm::max(rectSize, glm::vec2(0)) * scale, scale);
    setter.preferred(out);
    setter.place(settings.bestFit ? setter.bestFitSize() : settings.size, out);
    if (!out.quads.empty()) {
        // The bounds take in shadows and outlines; without quads they keep their initial values.
        out.inkMin = out.quads.front().min;
        out.inkMax = out.quads.front().max;
        for (const TextQuad& q : out.quads) {
            out.inkMin = glm::min(out.inkMin, q.min);
            out.inkMax = glm::max(out.inkMax, q.max);
        }
    }
    return out;
}

}  // namespace engine::text
