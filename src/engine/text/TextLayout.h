#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::text {

// Declared only: every canvas text includes this header, and the font headers bring the font engine's file types.
class Font;
class FontLibrary;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
/// Wrap: lines break at the rectangle's width. Overflow: only line breaks in the text start a new line.
enum class HorizontalOverflow { Wrap, Overflow };
/// Overflow: lines run below the rectangle. Truncate: lines that do not fit entirely are left out.
enum class VerticalOverflow { Overflow, Truncate };

/// How a text is set. Lengths are layout units (reference pixels of the 1280 × 720 screen); colours straight RGBA.
struct TextSettings {
    float size = 24;        // Em size.
    float lineSpacing = 1;  // Baseline to baseline, in font line heights.
    float charSpacing = 0;  // Added between two characters; may be negative.
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool richText = true;
    /// The largest whole size from minSize to maxSize at which every line fits the rectangle (minSize when none
    /// does), in place of `size`.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    glm::vec4 color{1.0f};
    /// With a value, the fill fades from `color` at the top of the letters (the font's ascender) to this colour at
    /// the baseline, as the gold numbers do. Its alpha is scaled by `color`'s. Characters in a colour tag stay flat.
    std::optional<glm::vec4> gradientColor;
    float outlineWidth = 0;  // Stroked under the fill; 0 for none.
    glm::vec4 outlineColor{0, 0, 0, 1};
    glm::vec2 shadowOffset{0, 0};  // Y up: (2, -3) is right and down. None while zero.
    glm::vec4 shadowColor{0, 0, 0, 0.5f};
};

enum class QuadKind : uint8_t { Shadow, Outline, Fill };

/// One picture of the atlas placed on the rectangle. Positions are layout units from the rectangle's bottom-left
/// corner, y up, as the engine draws; UVs run from (0, 0) at the page's bottom-left to (1, 1) at its top-right, as
/// engine textures do (the page's pixel rows themselves are stored from the top).
struct TextQuad {
    glm::vec2 min{0}, max{0};
    glm::vec2 uvMin{0}, uvMax{0};
    glm::vec4 color{1.0f};        // Multiplies the page's pixels; at the top edge of the quad (max.y).
    glm::vec4 colorBottom{1.0f};  // At the bottom edge (min.y); equal to `color` unless the fill has a gradient.
    uint16_t page = 0;
    QuadKind kind = QuadKind::Fill;
    uint32_t charIndex = 0;  // Into the characters of the text, colour tags excluded.
};

/// One laid-out line, layout units from the rectangle's bottom-left, y up.
struct TextLine {
    float x = 0;         // Left end after alignment.
    float top = 0;       // Top edge of the line box; its bottom edge is top - height.
    float baseline = 0;  // y of the baseline.
    float width = 0;     // Advance width, without trailing blanks.
    float height = 0;    // Line box: the font's line height.
    uint32_t firstChar = 0;
    uint32_t charCount = 0;  // Line breaks excluded.
};

/// Everything about one text, complete when `layoutText` returns.
struct TextLayout {
    std::vector<TextQuad> quads;  // Draw order: shadows, then outlines, then fills.
    std::vector<TextLine> lines;  // The lines shown (after truncation).
    float fontSize = 0;           // The size used, after best fit.
    /// The size the text wants at `TextSettings::size`: the widest line when only line breaks start lines, and the
    /// height of the lines as wrapped at the rectangle's width. Both include the outline and shadow, so a rectangle
    /// of the preferred size never cuts them off.
    float preferredWidth = 0;
    float preferredHeight = 0;
    glm::vec2 inkMin{0}, inkMax{0};      // Bounds of all quads; both zero without quads.
    uint32_t characterCount = 0;         // Characters of the text, colour tags excluded, line breaks included.
    uint32_t visibleCharacterCount = 0;  // Of those, the ones on shown lines, line breaks excluded, blanks included.
    bool truncated = false;              // Lines were left out.
    uint64_t atlasEpoch = 0;             // Lay out again when the atlas's epoch has moved on.
};

/// Lays the text out in a rectangle of `rectSize` layout units, rasterising what it needs into the library's atlas.
/// `pixelScale` is screen pixels per layout unit (window height / 720): glyphs are drawn at their on-screen size so
/// that text stays sharp in larger windows. Characters no face has show the replacement glyph.
TextLayout layoutText(FontLibrary& library, const Font& font, std::string_view text, const TextSettings& settings,
                      glm::vec2 rectSize, float pixelScale = 1);

}  // namespace engine::text
