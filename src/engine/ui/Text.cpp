/*
 * Lays out a string with a font from the shared library and turns the result into textured quads
 * for the canvas. Setters store a value and call `changed`, which drops the cached layout and
 * marks the vertices dirty. Drawing and measuring both go through `cachedLayout`, which lays the
 * text out again only when the cache is invalid or the size, scale, atlas epoch or colour differs.
 * `populateMesh` then splits the quads into parts by atlas page.
 */
#include "engine/ui/Text.h"

#include <set>

#include "base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFonts.h"

namespace engine {
namespace {

void warnMissingFont(const std::string& name) {
    // `insert` reports true only for a name not seen before, so each missing font is logged once
    // per run, not once per text.
    static std::set<std::string> warned;
    if (warned.insert(name).second) base::log::warn("no font '{}' for canvas texts", name);
}

}  // namespace

void Text::describe(Type<Text>& type) {
    type.base<Graphic>()
        .field("m_text", &Text::m_text)
        .field("m_font", &Text::m_font)
        .field("m_fontSize", &Text::m_fontSize)
        .field("m_lineSpacing", &Text::m_lineSpacing)
        .field("m_characterSpacing", &Text::m_characterSpacing)
        .field("m_alignment", &Text::m_alignment)
        .field("m_horizontalOverflow", &Text::m_horizontalOverflow)
        .field("m_verticalOverflow", &Text::m_verticalOverflow)
        .field("m_richText", &Text::m_richText)
        .field("m_bestFit", &Text::m_bestFit)
        .field("m_minSize", &Text::m_minSize)
        .field("m_maxSize", &Text::m_maxSize)
        .field("m_gradientColor", &Text::m_gradientColor)
        .field("m_outlineWidth", &Text::m_outlineWidth)
        .field("m_outlineColor", &Text::m_outlineColor)
        .field("m_shadowOffset", &Text::m_shadowOffset)
        .field("m_shadowColor", &Text::m_shadowColor);
}

void Text::changed() {
    // The cache key does not cover the string, font or other settings, so a change to them has to
    // invalidate it here.
    m_cache.valid = false;
    setVerticesDirty();
}

void Text::setText(std::string text) {
    // Setting the same string again, as a label refreshed each frame might, costs no new layout or
    // mesh.
    if (text == m_text) return;
    m_text = std::move(text);
    changed();
}
void Text::setFont(std::string font) {
    m_font = std::move(font);
    changed();
}
void Text::setFontSize(float size) {
    m_fontSize = size;
    changed();
}
void Text::setAlignment(TextAnchor alignment) {
    m_alignment = alignment;
    changed();
}
void Text::setLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    changed();
}
void Text::setOutline(float width, Color color) {
    m_outlineWidth = width;
    m_outlineColor = color;
    changed();
}
void Text::setBestFit(bool on) {
    m_bestFit = on;
    changed();
}
void Text::setHorizontalOverflow(text::HorizontalOverflow overflow) {
    m_horizontalOverflow = overflow;
    changed();
}
void Text::setVerticalOverflow(text::VerticalOverflow overflow) {
    m_verticalOverflow = overflow;
    changed();
}
void Text::setRichText(bool on) {
    m_richText = on;
    changed();
}

text::TextSettings Text::settings() const {
    text::TextSettings s;
    s.size = m_fontSize;
    s.lineSpacing = m_lineSpacing;
    s.charSpacing = m_characterSpacing;
    // Relies on `TextAnchor` listing three horizontal positions per vertical row: value 5 gives 5
    // % 3 = 2 across and 5 / 3 = 1 down.
    s.horizontalAlign = text::HorizontalAlign(int(m_alignment) % 3);
    s.verticalAlign = text::VerticalAlign(int(m_alignment) / 3);
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    s.richText = m_richText;
    s.bestFit = m_bestFit;
    s.minSize = m_minSize;
    s.maxSize = m_maxSize;
    s.color = m_color;
    // Without a gradient colour the setting keeps its default.
    if (m_gradientColor) s.gradientColor = glm::vec4(*m_gradientColor);
    s.outlineWidth = m_outlineWidth;
    s.outlineColor = m_outlineColor;
    s.shadowOffset = m_shadowOffset;
    s.shadowColor = m_shadowColor;
    return s;
}

float Text::pixelScale() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

// The returned reference points into the cache, so its contents change with the next new layout;
// use it at once rather than keeping it.
const text::TextLayout& Text::cachedLayout() const {
    text::FontLibrary* library = UiFonts::library();
    const glm::vec2 size = transform().rect().size;
    const float scale = pixelScale();
    // The epoch ties a layout to the state of the glyph atlas; when it moves on, the stored
    // texture coordinates can no longer be relied on.
    const uint64_t epoch = library ? library->atlas().epoch() : 0;
    const glm::vec4 colour = color();
    if (m_cache.valid && m_cache.size == size && m_cache.scale == scale && m_cache.epoch == epoch &&
        m_cache.color == colour)
        return m_cache.layout;
    m_cache = Cache{};
    m_cache.size = size;
    m_cache.scale = scale;
    m_cache.epoch = epoch;
    m_cache.color = colour;
    // Set before the early returns below, so an empty result is cached too and a missing font is
    // not looked up again on each call.
    m_cache.valid = true;
    if (!library) return m_cache.layout;
    std::shared_ptr<text::Font> font = library->font(m_font);
    if (!font) {
        warnMissingFont(m_font);
        return m_cache.layout;
    }
    m_cache.layout = text::layoutText(*library, *font, m_text, settings(), size, scale);
    // Layout may itself change the atlas, so the epoch it reports replaces the one read earlier.
    // Keeping the older one would make the next call miss the cache.
    m_cache.epoch = m_cache.layout.atlasEpoch;
    return m_cache.layout;
}

const text::TextLayout& Text::layout() {
    return cachedLayout();
}

// Compares without laying anything out, so it is cheap to ask often. Size and colour are not
// looked at here, only in `cachedLayout`.
bool Text::meshStale() const {
    text::FontLibrary* library = UiFonts::library();
    const uint64_t epoch = library ? library->atlas().epoch() : 0;
    return !m_cache.valid || m_cache.epoch != epoch || m_cache.scale != pixelScale();
}

// May run a full layout, made for the rectangle's current size; a following `preferredHeight` or
// mesh build reuses it if nothing has changed.
float Text::preferredWidth() const {
    return cachedLayout().preferredWidth;
}

float Text::preferredHeight() const {
    return cachedLayout().preferredHeight;
}

std::shared_ptr<gfx::Texture> Text::mainTexture() const {
    // Only the first page; text spread over several pages gets its textures from the parts made in
    // `populateMesh`.
    return UiFonts::pageTexture(0);
}

void Text::populateMesh(UiMesh& mesh) {
    const text::TextLayout& laid = layout();
    const Rect r = transform().rect();
    const glm::vec2 bottomLeft(r.xMin(), r.yMin());
    int page = -1;
    for (const text::TextQuad& q : laid.quads) {
        // Starts a part whenever the page changes, keeping the quads in order instead of sorting
        // them. Pages 0, 0, 1, 0 make three parts, starting at indices 0, 12 and 18, as each quad
        // adds six.
        if (q.page != page) {
            if (!mesh.parts.empty())
                mesh.parts.back().indexCount = uint32_t(mesh.indices.size()) - mesh.parts.back().firstIndex;
            page = q.page;
            // The index count is unknown until the run ends, so it starts at 0 and is filled in
            // when the next part begins or after the loop.
            mesh.parts.push_back({UiFonts::pageTexture(q.page), uint32_t(mesh.indices.size()), 0});
        }
        // Layout units run up from the rectangle's bottom-left, as the canvas does; so do texture coordinates.
        const glm::vec2 lo = bottomLeft + q.min, hi = bottomLeft + q.max;
        const glm::vec2 uvLo = q.uvMin, uvHi = q.uvMax;
        const auto first = uint32_t(mesh.vertices.size());
        // Corners go bottom-left, top-left, top-right, bottom-right, and the triangles below
        // depend on that order. The lower two take `colorBottom`, which produces the vertical
        // gradient.
        mesh.addVertex(lo, uvLo, q.colorBottom);
        mesh.addVertex({lo.x, hi.y}, {uvLo.x, uvHi.y}, q.color);
        mesh.addVertex(hi, uvHi, q.color);
        mesh.addVertex({hi.x, lo.y}, {uvHi.x, uvLo.y}, q.colorBottom);
        mesh.addTriangle(first, first + 1, first + 2);
        mesh.addTriangle(first + 2, first + 3, first);
    }
    // No later page change closes the last part, so its count is set here; a text without quads
    // may have no part at all.
    if (!mesh.parts.empty())
        mesh.parts.back().indexCount = uint32_t(mesh.indices.size()) - mesh.parts.back().firstIndex;
}

}  // namespace engine
