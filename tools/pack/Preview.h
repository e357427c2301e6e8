#pragma once

#include <filesystem>
#include <string>

namespace pack {

/// Draws the main template or scene of a packed bundle at the 1280 x 720 reference size into a PNG, from the bundles
/// in `host/Android`: pictures (sliced where they have borders), flat colours, text and sprite-font numbers. It is a
/// look at content without the game, not the game's renderer; components it does not know are left out.
void writePreview(const std::filesystem::path& packedOut, const std::string& bundle, const std::filesystem::path& png);

}  // namespace pack
