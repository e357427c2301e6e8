/*
 * Fills a library with named fonts, each a face followed by its fallbacks. The fallback faces are
 * opened first because the chains built afterwards copy them; then each font file is registered
 * under its stem, and last the standard names, which replace a file's font of the same name.
 */
#include "engine/text/StandardFonts.h"

#include <string>

#include "base/Log.h"

namespace engine::text {
namespace {

// Null means that no face of the family was found; a file that is found but cannot be read throws
// FontError.
std::shared_ptr<Face> findFace(FontLibrary& library, const FontRole& role,
                               std::span<const std::filesystem::path> folders) {
    const auto file = library.findFont(role.family, role.style, folders);
    return file ? library.loadFace(*file) : nullptr;
}

// The face itself, then the fallbacks that are not that face.
std::vector<std::shared_ptr<Face>> chainOf(std::shared_ptr<Face> face,
                                           const std::vector<std::shared_ptr<Face>>& fallbacks) {
    std::vector<std::shared_ptr<Face>> chain{face};
    for (const auto& fallback : fallbacks) {
        // Comparing pointers is enough, as the library opens a file's face once and shares it.
        if (fallback != face) chain.push_back(fallback);
    }
    return chain;
}

}  // namespace

void loadStandardFonts(FontLibrary& library, std::span<const std::filesystem::path> folders) {
    std::vector<std::shared_ptr<Face>> fallbacks;
    if (auto chinese = findFace(library, kChineseFallback, folders)) {
        fallbacks.push_back(std::move(chinese));
    } else {
        base::log::warn("Font {} not found: Chinese characters will show as boxes", kChineseFallback.family);
    }
    // Most pictographs are drawn into pictures when the content is packed, so this face is optional.
    if (auto emoji = findFace(library, kEmojiFallback, folders)) fallbacks.push_back(std::move(emoji));

    for (const FontFile& file : library.listFonts(folders)) {
        // An unreadable file costs only its own font: it is logged and the loop goes on.
        try {
            library.addFont(file.path.stem().string(), chainOf(library.loadFace(file), fallbacks));
        } catch (const FontError& e) {
            base::log::warn("{}", e.what());
        }
    }
    for (const FontRole& role : kStandardFonts) {
        auto face = findFace(library, role, folders);
        if (!face) throw FontError("Font not found: " + std::string(role.family) + " " + std::string(role.style));
        library.addFont(std::string(role.name), chainOf(std::move(face), fallbacks));
    }
}

}  // namespace engine::text
