/*
 * Picks, for a character, the face and glyph number that will draw it from an ordered chain of
 * faces. Answers are cached per character, apart for plain and emoji requests; the chain does not
 * change after construction, so they never go stale.
 */
#include "engine/text/Font.h"

#include "base/Utf.h"

namespace engine::text {

Font::Font(std::string name, std::vector<std::shared_ptr<Face>> faces)
    : m_name(std::move(name)), m_faces(std::move(faces)) {
    // Null faces are dropped before the check, so primary() and resolve can rely on a first face.
    std::erase(m_faces, nullptr);
    if (m_faces.empty()) throw FontError("Font '" + m_name + "' has no face");
}

Font::Glyph Font::resolve(char32_t code, bool asEmoji) const {
    if (asEmoji) {
        if (const auto it = m_resolvedAsEmoji.find(code); it != m_resolvedAsEmoji.end()) return it->second;
        // The plain answer stands when no colour face has the character.
        Glyph found = resolve(code);
        for (const auto& face : m_faces) {
            if (!face->isColor()) continue;
            if (const uint32_t index = face->glyphIndex(code)) {
                found = {face.get(), index};
                break;
            }
        }
        m_resolvedAsEmoji.emplace(code, found);
        return found;
    }
    if (const auto it = m_resolved.find(code); it != m_resolved.end()) return it->second;
    // Glyph 0 of the first face is the last resort.
    Glyph found{m_faces.front().get(), 0};
    const auto search = [&](char32_t c) {
        for (const auto& face : m_faces) {
            if (const uint32_t index = face->glyphIndex(c)) {
                found = {face.get(), index};
                return true;
            }
        }
        return false;
    };
    if (!search(code) && code != base::kReplacementChar) search(base::kReplacementChar);
    m_resolved.emplace(code, found);
    return found;
}

}  // namespace engine::text
