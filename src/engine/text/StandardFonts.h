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
    {"body", "M PLUS 1", "Bold"},
    {"bold", "League Spartan", "Bold"},
    {"title", "Lobster Two", "Bold"},
};
inline constexpr FontRole kChineseFallback{"", "WenQuanYi Micro Hei", "Regular"};
inline constexpr FontRole kEmojiFallback{"", "Noto Color Emoji", "Regular"};

/// Registers the fonts in the folders (the game's `fonts/` folder of packed files): every font file under its file
/// name without extension ("LeagueSpartan-ExtraBold"), and the standard fonts under their names. Every font falls
/// back to the Chinese face and then to the emoji face. Throws FontError when a standard font's family is missing;
/// missing fallbacks are logged and left out.
void loadStandardFonts(FontLibrary& library, std::span<const std::filesystem::path> folders);

}  // namespace engine::text
