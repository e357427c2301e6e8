#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/GlyphAtlas.h"

namespace engine::text {

/// A font file that cannot be read, or a font that cannot be found.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Vertical measures of a face at one pixel size, in pixels, y up from the baseline.
struct FaceMetrics {
    float ascender = 0;
    float descender = 0;   // Below the baseline: negative.
    float lineHeight = 0;  // Baseline to baseline.
};

/// One face of a font file, made by `FontLibrary`. It keeps its file's bytes and caches what layout asks often.
/// Engine thread only, like the library it belongs to.
class Face {
public:
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    /// Unique among all faces of the process; part of every glyph's key in the atlas.
    uint32_t id() const;
    const std::string& family() const;
    const std::string& style() const;
    /// Colour bitmaps at fixed sizes (emoji): scaled to the asked size, drawn untinted and never outlined.
    bool isColor() const;

    /// 0 when the face has no glyph for the character.
    uint32_t glyphIndex(char32_t code) const;
    FaceMetrics metrics(int pixelSize) const;
    /// Horizontal advance in whole pixels, so pens stay on the pixel grid.
    int advance(uint32_t glyph, int pixelSize) const;
    /// The glyph's picture at that size; with `outline64` > 0 the glyph grown by that radius (1/64 pixel), to be
    /// drawn under the fill.
    GlyphBitmap render(uint32_t glyph, int pixelSize, int outline64) const;

    struct Impl;
    explicit Face(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m;
};

namespace detail {
/// The font engine's library state, shared by the faces made from it (it must outlive them).
struct FreeType;
std::shared_ptr<FreeType> openFreeType();
/// Opens face `index` of a font file held in memory, or of a file that the font engine reads as it needs (large
/// Chinese and emoji files are not read whole); throws FontError.
std::shared_ptr<Face> openFace(std::shared_ptr<FreeType> library, std::vector<uint8_t> bytes, int index);
std::shared_ptr<Face> openFace(std::shared_ptr<FreeType> library, const std::filesystem::path& file, int index);
/// Family and style of every face of a font file, without keeping it open; empty when it is no font.
struct FaceName {
    int index = 0;
    std::string family, style;
};
std::vector<FaceName> readFaceNames(FreeType& library, const std::filesystem::path& file);
}  // namespace detail

}  // namespace engine::text
