#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine::text {

/// Where a face lives: a font file and the face's number in it.
struct FontFile {
    std::filesystem::path path;
    int index = 0;
};

/// The fonts of the game and the one glyph atlas they draw from. Engine thread only.
class FontLibrary {
public:
    explicit FontLibrary(int atlasPageSize = GlyphAtlas::kDefaultPageSize,
                         int atlasMaxPages = GlyphAtlas::kDefaultMaxPages);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Throws FontError naming the file when it cannot be read or is no font. A file's face is opened once and
    /// shared.
    std::shared_ptr<Face> loadFace(const FontFile& file);
    std::shared_ptr<Face> loadFace(std::vector<uint8_t> bytes, int index = 0);

    /// The face of that family (any case) in the folders, searched in order and with their sub-folders. Of a
    /// family's faces it takes the asked style, else "Regular", else the first found.
    std::optional<FontFile> findFont(std::string_view family, std::string_view style,
                                     std::span<const std::filesystem::path> folders);

    /// The first face of every font file in the folders and their sub-folders, sorted by path.
    std::vector<FontFile> listFonts(std::span<const std::filesystem::path> folders);

    /// Registers a font under a name (replacing one of that name) and returns it.
    std::shared_ptr<Font> addFont(std::string name, std::vector<std::shared_ptr<Face>> faces);
    /// The font of that name, or none.
    std::shared_ptr<Font> font(std::string_view name) const;

    GlyphAtlas& atlas() { return m_atlas; }
    const GlyphAtlas& atlas() const { return m_atlas; }

private:
    struct Scanned {
        FontFile file;
        std::string family, style;
    };
    const std::vector<Scanned>& scan(const std::filesystem::path& folder);

    std::shared_ptr<detail::FreeType> m_freeType;
    GlyphAtlas m_atlas;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> m_fonts;
    std::map<std::filesystem::path, std::vector<Scanned>> m_scanned;  // Each folder is read once.
    std::map<std::pair<std::filesystem::path, int>, std::shared_ptr<Face>> m_opened;
};

}  // namespace engine::text
