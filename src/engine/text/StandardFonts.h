#pragma once
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/text/FontLibrary.h"

namespace engine::text {

/// A font of the game: the name texts use, and the family and style of its own face.
struct FontRole {
    std::string_view name, family, style;
};

/// Body text, bold numbers and buttons, titles. Each falls back to the Chinese face, then to the emoji face.
inline constexpr FontRole kStandardFonts[] = {
    {"body", "M PLUS 1", "Medium"},
    {"bold", "League Spartan", "Bold"},
    {"title", "Lobster Two", "Bold"},
};
inline constexpr FontRole kChineseFallback{"", "WenQuanYi Micro Hei", "Regular"};
inline constexpr FontRole kEmojiFallback{"", "Noto Color Emoji", "Regular"};

/// Finds the standard fonts in the folders (the game's `fonts/` folder of packed files) and registers them. Throws
/// FontError when a font's own face is missing; a missing fallback is logged and left out.
void loadStandardFonts(FontLibrary& library, std::span<const std::filesystem::path> folders);

}  // namespace engine::text
