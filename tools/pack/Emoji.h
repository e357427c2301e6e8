#pragma once

#include <string>

#include "Image.h"

namespace pack {

/// The colour emoji font's one bitmap size (pixels). Pictograms look right up to about this size on screen.
constexpr int kEmojiWidth = 136;
constexpr int kEmojiHeight = 128;

/// Renders one pictogram of the colour emoji font. `text` is the character itself (UTF-8, a trailing variation
/// selector is ignored) or "U+1F42C". Throws PackError (with `where`) when the font lacks it.
Image renderEmoji(const std::string& text, const std::string& where);

/// Replaces every `emoji:X` in attribute values of an SVG text (as in `<image href="emoji:🐬" .../>`) with an embedded
/// PNG of that pictogram, since the SVG renderer itself draws emoji text as black shapes.
std::string embedEmoji(const std::string& svg, const std::string& where);

}  // namespace pack
