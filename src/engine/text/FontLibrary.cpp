/*
 * Finds font files in folders, opens their faces and keeps fonts by name. A search scans each
 * folder once and remembers the names found there; findFont picks a file from them, loadFace opens
 * it, and addFont joins faces into a named font.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>

#include "base/Log.h"

namespace engine::text {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

bool isFontFile(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::ranges::transform(ext, ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".otc";
}

}  // namespace

FontLibrary::FontLibrary(int atlasPageSize, int atlasMaxPages)
    : m_freeType(detail::openFreeType()), m_atlas(atlasPageSize, atlasMaxPages) {}

FontLibrary::~FontLibrary() = default;

// Asking again for the same file and index returns the same Face, with its id and caches. If
// opening throws, the entry stays empty and the next call tries again.
std::shared_ptr<Face> FontLibrary::loadFace(const FontFile& file) {
    auto& face = m_opened[{file.path, file.index}];
    if (!face) face = detail::openFace(m_freeType, file.path, file.index);
    return face;
}

std::vector<FontFile> FontLibrary::listFonts(std::span<const std::filesystem::path> folders) {
    std::vector<FontFile> files;
    for (const auto& folder : folders) {
        for (const Scanned& face : scan(folder)) {
            // Only face 0 is listed, so a collection file with several faces appears once.
            if (face.file.index == 0) files.push_back(face.file);
        }
    }
    return files;
}

// Faces from memory are not remembered: each call opens a new one with its own id.
std::shared_ptr<Face> FontLibrary::loadFace(std::vector<uint8_t> bytes, int index) {
    return detail::openFace(m_freeType, std::move(bytes), index);
}

// The result is kept per folder, even when empty, so files added after the first scan are not
// noticed.
const std::vector<FontLibrary::Scanned>& FontLibrary::scan(const std::filesystem::path& folder) {
    if (const auto it = m_scanned.find(folder); it != m_scanned.end()) return it->second;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Errors are reported through the code and not thrown: a folder that cannot be opened yields
    // no files, and an error midway ends the walk with those found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && isFontFile(it->path())) files.push_back(it->path());
    }
    std::ranges::sort(files);  // The same choice on every machine, whatever the directory order.
    std::vector<Scanned> found;
    for (const auto& path : files) {
        for (const auto& name : detail::readFaceNames(*m_freeType, path)) {
            found.push_back({{path, name.index}, name.family, name.style});
        }
    }
    return m_scanned.emplace(folder, std::move(found)).first->second;
}

std::optional<FontFile> FontLibrary::findFont(std::string_view family, std::string_view style,
                                              std::span<const std::filesystem::path> folders) {
    // Folder order outranks style: if the first folder has the family only in Italic and the
    // second has the Bold asked for, the Italic is returned. Within a folder the exact style wins,
    // then Regular, then the first face of the family in path order.
    for (const auto& folder : folders) {
        const Scanned* regular = nullptr;
        const Scanned* first = nullptr;
        for (const Scanned& face : scan(folder)) {
            if (!equalsIgnoringCase(face.family, family)) continue;
            if (equalsIgnoringCase(face.style, style)) return face.file;
            if (!regular && equalsIgnoringCase(face.style, "Regular")) regular = &face;
            if (!first) first = &face;
        }
        if (regular) return regular->file;
        if (first) return first->file;
    }
    return std::nullopt;
}

std::shared_ptr<Font> FontLibrary::addFont(std::string name, std::vector<std::shared_ptr<Face>> faces) {
    // The font is built from a copy of the name, which is moved into the map only afterwards. If
    // Font throws for lack of faces, the map is untouched.
    auto font = std::make_shared<Font>(name, std::move(faces));
    // Replaces a font of the same name; whoever still holds the old one keeps it alive.
    m_fonts[std::move(name)] = font;
    return font;
}

std::shared_ptr<Font> FontLibrary::font(std::string_view name) const {
    const auto it = m_fonts.find(name);
    return it == m_fonts.end() ? nullptr : it->second;
}

}  // namespace engine::text
