#include "engine/text/StandardFonts.h"

#include <string>

#include "base/Log.h"

namespace engine::text {

void loadStandardFonts(FontLibrary& library, std::span<const std::filesystem::path> folders) {
    std::vector<std::shared_ptr<Face>> fallbacks;
    for (const FontRole& role : {kChineseFallback, kEmojiFallback}) {
        if (const auto file = library.findFont(role.family, role.style, folders)) {
            fallbacks.push_back(library.loadFace(*file));
        } else {
            base::log::warn("Font {} not found; its characters will show as boxes", role.family);
        }
    }
    for (const FontRole& role : kStandardFonts) {
        const auto file = library.findFont(role.family, role.style, folders);
        if (!file) throw FontError("Font not found: " + std::string(role.family) + " " + std::string(role.style));
        std::vector<std::shared_ptr<Face>> chain{library.loadFace(*file)};
        chain.insert(chain.end(), fallbacks.begin(), fallbacks.end());
        library.addFont(std::string(role.name), std::move(chain));
    }
}

}  // namespace engine::text
