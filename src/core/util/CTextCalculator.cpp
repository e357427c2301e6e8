/*
 * Shortens text by trial: it is laid out with the label's own font, settings and size, and
 * characters come off the end until the layout no longer reports truncation.
 */
#include "core/util/CTextCalculator.h"

#include "engine/scene/Transform.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"

namespace core {

namespace {

constexpr std::string_view kEllipsis = "...";

bool showsWhole(engine::Text& label, std::string_view text) {
    engine::text::FontLibrary* library = engine::UiFonts::library();
    const auto font = library ? library->font(label.font()) : nullptr;
    // Without a font nothing can be measured, so the text counts as fitting and stays uncut.
    if (!font) return true;
    const glm::vec2 size = label.transform().rect().size;
    return !engine::text::layoutText(*library, *font, text, label.settings(), size).truncated;
}

// The start of the last character of `text` (a whole code point).
size_t lastCharacter(std::string_view text) {
    size_t pos = text.size();
    while (pos > 0) {
        --pos;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the walk back ends at the
        // first byte of another form.
        if ((static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) break;
    }
    return pos;
}

}  // namespace

std::string CTextCalculator::getTextLimit(const std::string& text, engine::Text* label) {
    if (text.empty() || !label || showsWhole(*label, text)) return text;
    std::string kept = text;
    while (!kept.empty()) {
        // One character goes per pass, so the first candidate that fits is the longest; each pass
        // costs a full layout.
        kept.erase(lastCharacter(kept));
        const std::string candidate = kept + std::string(kEllipsis);
        if (showsWhole(*label, candidate)) return candidate;
    }
    return std::string(kEllipsis);
}

void CTextCalculator::setShowTextLimit(const std::string& text, engine::Text* label) {
    if (label) label->setText(getTextLimit(text, label));
}

}  // namespace core
