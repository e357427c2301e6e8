#pragma once
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/Face.h"

namespace engine::text {

/// A named chain of faces: the first is the font's own (its line measures are the font's), the others are asked in
/// order for characters it lacks (Chinese, then emoji).
class Font {
public:
    Font(std::string name, std::vector<std::shared_ptr<Face>> faces);

    const std::string& name() const { return m_name; }
    std::span<const std::shared_ptr<Face>> faces() const { return m_faces; }
    const Face& primary() const { return *m_faces.front(); }

    struct Glyph {
        const Face* face = nullptr;
        uint32_t index = 0;
    };
    /// The first face that has the character. Without one: U+FFFD from the chain, or else the primary face's box for
    /// missing glyphs. `asEmoji` (the character is followed by the emoji presentation selector U+FE0F) asks the
    /// colour faces first, so a heart typed on a phone is the red one even where the font has a plain heart.
    Glyph resolve(char32_t code, bool asEmoji = false) const;

private:
    std::string m_name;
    std::vector<std::shared_ptr<Face>> m_faces;
    mutable std::unordered_map<char32_t, Glyph> m_resolved;
    mutable std::unordered_map<char32_t, Glyph> m_resolvedAsEmoji;
};

}  // namespace engine::text
