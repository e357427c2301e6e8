/*
 * Opens font faces through FreeType and turns characters into glyph numbers, pixel measures and
 * RGBA pictures. Both forms of openFace fill a Face::Impl and pass it to finishFace, which decides
 * once whether the face counts as colour; that choice later steers the load flags and the path
 * through render. A FreeType face holds one size and one loaded glyph at a time, so metrics,
 * render and an uncached advance go through setSize first, and results are copied out before the
 * next load. Faces made from one library also share its stroker, which render sets anew for each
 * outline.
 */
#include "engine/text/Face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

#include "base/Log.h"

namespace engine::text {

// Owns the library and the stroker made from it. The stroker goes first because it was allocated
// through the library, and the null checks let a half-built object be destroyed when openFreeType
// throws midway.
struct detail::FreeType {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    ~FreeType() {
        if (stroker) FT_Stroker_Done(stroker);
        if (library) FT_Done_FreeType(library);
    }
};

std::shared_ptr<detail::FreeType> detail::openFreeType() {
    auto ft = std::make_shared<FreeType>();
    if (FT_Init_FreeType(&ft->library) != 0) throw FontError("The font engine did not start");
    if (FT_Stroker_New(ft->library, &ft->stroker) != 0) throw FontError("The font engine has no stroker");
    return ft;
}

namespace {

// FreeType gives sizes and advances in 26.6 fixed point, 64 units to a pixel: an advance of 1312
// is 20.5 pixels.
constexpr float k26Dot6 = 64.0f;
// Light hinting keeps shapes true to the design at small sizes and advances in whole pixels.
constexpr FT_Int32 kOutlineLoad = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
constexpr FT_Int32 kColorLoad = FT_LOAD_COLOR;

// Ids start at 1 and count up across all libraries, so a face opened later does not take over the
// id of one already closed.
uint32_t nextFaceId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

// Copies a rendered bitmap into RGBA rows: coverage as white with alpha, BGRA (premultiplied) as straight RGBA.
std::vector<uint8_t> toRgba(const FT_Bitmap& bitmap) {
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    // Pitch is the distance in bytes between rows and can exceed the bytes a row's pixels need, so
    // rows are stepped by it and not by the width.
    const int pitch = std::abs(bitmap.pitch);
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = bitmap.buffer + static_cast<size_t>(y) * pitch;
        uint8_t* dst = out.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x, dst += 4) {
            switch (bitmap.pixel_mode) {
                case FT_PIXEL_MODE_GRAY:
                    dst[0] = dst[1] = dst[2] = 255;
                    dst[3] = row[x];
                    break;
                case FT_PIXEL_MODE_MONO:
                    dst[0] = dst[1] = dst[2] = 255;
                    // Eight pixels share a byte, leftmost in the highest bit: x = 10 reads byte 1
                    // with mask 0x80 >> 2 = 0x20.
                    dst[3] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                    break;
                case FT_PIXEL_MODE_BGRA: {
                    const uint8_t* p = row + x * 4;
                    const int a = p[3];
                    // A fully transparent pixel stays all zero as allocated, which also avoids
                    // dividing by zero below.
                    if (a == 0) break;
                    // Undoes the premultiplication and swaps blue and red: a stored 64 with alpha
                    // 128 becomes 64 * 255 / 128 = 127. The cap stops a channel larger than its
                    // alpha from wrapping around in the byte.
                    dst[0] = static_cast<uint8_t>(std::min(255, p[2] * 255 / a));
                    dst[1] = static_cast<uint8_t>(std::min(255, p[1] * 255 / a));
                    dst[2] = static_cast<uint8_t>(std::min(255, p[0] * 255 / a));
                    dst[3] = static_cast<uint8_t>(a);
                    break;
                }
                // Pixels in other modes remain transparent.
                default:
                    break;
            }
        }
    }
    return out;
}

// Shrinks or grows an RGBA picture by `scale`, averaging the source pixels under each target pixel (weighted by
// alpha, so transparent edges do not darken the colours).
GlyphBitmap resample(const GlyphBitmap& src, float scale) {
    // The source must not be empty, as the clamps below need at least one row and column; render
    // returns empty pictures before it gets here. The bearings are scaled with the size so the
    // picture keeps its place relative to the pen.
    GlyphBitmap out;
    out.color = src.color;
    out.width = std::max(1, static_cast<int>(std::lround(src.width * scale)));
    out.height = std::max(1, static_cast<int>(std::lround(src.height * scale)));
    out.left = static_cast<int>(std::lround(src.left * scale));
    out.top = static_cast<int>(std::lround(src.top * scale));
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    // Source pixels per target pixel. A width of 136 at scale 0.294 gives 40 target columns and sx
    // = 3.4, so column 0 averages source columns 0 to 3 and column 1 averages 3 to 6: neighbours
    // may share a source pixel, which counts in full for both.
    const float sx = static_cast<float>(src.width) / out.width, sy = static_cast<float>(src.height) / out.height;
    for (int y = 0; y < out.height; ++y) {
        const int y0 = static_cast<int>(y * sy);
        // At least one source row is taken even when growing, where sy is below 1, so n is never
        // 0.
        const int y1 = std::clamp(static_cast<int>(std::ceil((y + 1) * sy)), y0 + 1, src.height);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = static_cast<int>(x * sx);
            const int x1 = std::clamp(static_cast<int>(std::ceil((x + 1) * sx)), x0 + 1, src.width);
            double r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int v = y0; v < y1; ++v) {
                for (int u = x0; u < x1; ++u, ++n) {
                    const uint8_t* p = src.rgba.data() + (static_cast<size_t>(v) * src.width + u) * 4;
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            }
            uint8_t* d = out.rgba.data() + (static_cast<size_t>(y) * out.width + x) * 4;
            // Colours are divided by the summed alpha but alpha by the pixel count: one opaque red
            // pixel beside three clear ones gives full red at alpha 63, not dark red.
            if (a > 0) {
                d[0] = static_cast<uint8_t>(r / a);
                d[1] = static_cast<uint8_t>(g / a);
                d[2] = static_cast<uint8_t>(b / a);
                d[3] = static_cast<uint8_t>(a / n);
            }
        }
    }
    return out;
}

}  // namespace

// The open FreeType face with its caches. The destructor body closes the face before the members
// go, so bytes and the library are still there at that point; holding ft by shared pointer keeps
// the library open as long as any face lives.
struct Face::Impl {
    std::shared_ptr<detail::FreeType> ft;
    std::vector<uint8_t> bytes;  // FreeType reads the face from here for as long as it is open.
    FT_Face face = nullptr;
    uint32_t id = nextFaceId();
    std::string family, style;
    bool color = false;
    int currentSize = -1;
    float bitmapScale = 1;  // Fixed-size faces: asked size over the strike's size.
    // Characters the face lacks are remembered too, as 0.
    mutable std::unordered_map<char32_t, uint32_t> indexes;
    mutable std::unordered_map<uint64_t, int> advances;

    ~Impl() {
        if (face) FT_Done_Face(face);
    }

    // Makes pixelSize the current size of the FreeType face and sets the matching bitmapScale.
    // Callers must use both together, since a fixed-size face may stay at a strike of another
    // size.
    void setSize(int pixelSize) {
        if (pixelSize == currentSize) return;
        currentSize = pixelSize;
        if (FT_IS_SCALABLE(face)) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
            bitmapScale = 1;
            return;
        }
        // The strike nearest above the size (or the largest), scaled down when drawn: emoji stay smooth.
        int best = 0;
        // With strikes 20, 40 and 64, asking for 32 moves from 20 up to 40 and stays there, as 64
        // is farther above; asking for 100 climbs to 64.
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            const int h = face->available_sizes[i].height;
            const int bestH = face->available_sizes[best].height;
            if ((bestH < pixelSize && h > bestH) || (h >= pixelSize && h < bestH)) best = i;
        }
        if (face->num_fixed_sizes == 0) return;
        FT_Select_Size(face, best);
        const float ppem = static_cast<float>(face->size->metrics.y_ppem);
        // The strike's real pixels per em is the divisor: 32 asked from a strike of 40 gives 0.8.
        bitmapScale = ppem > 0 ? static_cast<float>(pixelSize) / ppem : 1;
    }
    FT_Int32 loadFlags() const { return color ? kColorLoad : kOutlineLoad; }
};

Face::Face(std::unique_ptr<Impl> impl) : m(std::move(impl)) {}
Face::~Face() = default;

uint32_t Face::id() const {
    return m->id;
}
const std::string& Face::family() const {
    return m->family;
}
const std::string& Face::style() const {
    return m->style;
}
bool Face::isColor() const {
    return m->color;
}

uint32_t Face::glyphIndex(char32_t code) const {
    if (const auto it = m->indexes.find(code); it != m->indexes.end()) return it->second;
    const uint32_t index = FT_Get_Char_Index(m->face, code);
    m->indexes.emplace(code, index);
    return index;
}

FaceMetrics Face::metrics(int pixelSize) const {
    m->setSize(pixelSize);
    const FT_Size_Metrics& sm = m->face->size->metrics;
    const float s = m->bitmapScale / k26Dot6;
    // The scale covers both the 26.6 units and the strike: an ascender of 1900 at bitmapScale 1 is
    // 29.7 and rounds to 30.
    return {std::round(sm.ascender * s), std::round(sm.descender * s), std::round(sm.height * s)};
}

int Face::advance(uint32_t glyph, int pixelSize) const {
    // The glyph sits above the low 16 bits, which hold the size, so sizes from 0 to 65535 do not
    // collide. The glyph is widened before the shift to keep its high bits.
    const uint64_t key = uint64_t{glyph} << 16 | static_cast<uint16_t>(pixelSize);
    if (const auto it = m->advances.find(key); it != m->advances.end()) return it->second;
    m->setSize(pixelSize);
    int advance = 0;
    if (FT_Load_Glyph(m->face, glyph, m->loadFlags()) == 0) {
        // Stays 0 when the glyph does not load, and that 0 is cached as well.
        advance = static_cast<int>(std::lround(m->face->glyph->advance.x * m->bitmapScale / k26Dot6));
    }
    m->advances.emplace(key, advance);
    return advance;
}

GlyphBitmap Face::render(uint32_t glyph, int pixelSize, int outline64) const {
    GlyphBitmap out;
    m->setSize(pixelSize);
    // A glyph that cannot be loaded or drawn gives an empty picture, not an exception.
    if (FT_Load_Glyph(m->face, glyph, m->loadFlags()) != 0) return out;
    // The slot belongs to the face and is overwritten by the next load, so toRgba copies its
    // pixels before returning.
    FT_GlyphSlot slot = m->face->glyph;
    if (m->color) {
        if (outline64 > 0) return out;  // Colour pictures have no outline to grow.
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
        out = {static_cast<int>(slot->bitmap.width),
               static_cast<int>(slot->bitmap.rows),
               slot->bitmap_left,
               slot->bitmap_top,
               true,
               toRgba(slot->bitmap)};
        if (out.width == 0 || out.height == 0 || m->bitmapScale == 1) return out;
        return resample(out, m->bitmapScale);
    }
    if (outline64 <= 0) {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return out;
        return {static_cast<int>(slot->bitmap.width),
                static_cast<int>(slot->bitmap.rows),
                slot->bitmap_left,
                slot->bitmap_top,
                false,
                toRgba(slot->bitmap)};
    }
    // The stroker works on a glyph object of its own, so the shape is copied out of the slot and
    // must be released below.
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(slot, &shape) != 0) return out;
    // The radius is in 26.6 units like outline64, so 128 grows the glyph by 2 pixels on each side.
    FT_Stroker_Set(m->ft->stroker, outline64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border of the stroke, filled, is the glyph grown by the radius.
    if (FT_Glyph_StrokeBorder(&shape, m->ft->stroker, false, true) == 0 &&
        FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        // Both calls above were told to destroy their input and put the result in shape, which now
        // points to a bitmap glyph; the cast holds only after both succeeded.
        const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
        out = {static_cast<int>(bitmap->bitmap.width),
               static_cast<int>(bitmap->bitmap.rows),
               bitmap->left,
               bitmap->top,
               false,
               toRgba(bitmap->bitmap)};
    }
    FT_Done_Glyph(shape);
    return out;
}

namespace {

// Completes a face that has just been opened. If it throws, impl closes the FreeType face on the
// way out.
std::shared_ptr<Face> finishFace(std::unique_ptr<Face::Impl> impl, const std::string& what) {
    FT_Face face = impl->face;
    if (face->family_name) impl->family = face->family_name;
    if (face->style_name) impl->style = face->style_name;
    // A scalable face with colour glyphs counts as a plain one: it is drawn from its outlines and
    // can be outlined and tinted.
    impl->color = FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face);
    if (!FT_IS_SCALABLE(face) && face->num_fixed_sizes == 0) throw FontError("Font has no usable size: " + what);
    // glyphIndex passes Unicode code points, which FreeType looks up in the selected character
    // map.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return std::make_shared<Face>(std::move(impl));
}

}  // namespace

std::shared_ptr<Face> detail::openFace(std::shared_ptr<FreeType> library, std::vector<uint8_t> bytes, int index) {
    auto impl = std::make_unique<Face::Impl>();
    impl->ft = std::move(library);
    // The bytes move into impl before FreeType gets their address, because it reads from that
    // buffer for the face's whole life.
    impl->bytes = std::move(bytes);
    if (FT_New_Memory_Face(impl->ft->library, impl->bytes.data(), static_cast<FT_Long>(impl->bytes.size()), index,
                           &impl->face) != 0) {
        // Keeps the destructor of impl from closing a face that was never opened.
        impl->face = nullptr;
        throw FontError("Not a font, or no face " + std::to_string(index) + " in it: font bytes");
    }
    return finishFace(std::move(impl), "font bytes");
}

std::shared_ptr<Face> detail::openFace(std::shared_ptr<FreeType> library, const std::filesystem::path& file,
                                       int index) {
    auto impl = std::make_unique<Face::Impl>();
    impl->ft = std::move(library);
    if (FT_New_Face(impl->ft->library, file.c_str(), index, &impl->face) != 0) {
        impl->face = nullptr;
        throw FontError("Cannot read font " + file.string() + " (face " + std::to_string(index) + ")");
    }
    return finishFace(std::move(impl), file.string());
}

std::vector<detail::FaceName> detail::readFaceNames(FreeType& library, const std::filesystem::path& file) {
    std::vector<FaceName> names;
    FT_Face face = nullptr;
    if (FT_New_Face(library.library, file.c_str(), 0, &face) != 0) return names;
    // Face 0 is opened first to learn how many faces the file holds, and the loop's first pass
    // reuses it.
    const long count = face->num_faces;
    for (long i = 0; i < count; ++i) {
        // A face that fails to open is skipped, so the stored index, not the position in the list,
        // identifies a face.
        if (i > 0 && FT_New_Face(library.library, file.c_str(), i, &face) != 0) continue;
        names.push_back({static_cast<int>(i), face->family_name ? face->family_name : "",
                         face->style_name ? face->style_name : ""});
        // The names were copied into strings above, as FreeType's own die with the face.
        FT_Done_Face(face);
    }
    return names;
}

}  // namespace engine::text
