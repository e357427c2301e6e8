#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine::text {

/// One character to lay out, with its colour (straight RGBA, 0 to 1).
struct StyledChar {
    char32_t code = 0;
    glm::vec4 color{1.0f};
    bool tagged = false;  // The colour comes from a tag.
};

/// "#rrggbb" or "#rrggbbaa", either case; nothing for any other text.
std::optional<glm::vec4> parseHexColor(std::string_view text);

/// Decodes UTF-8 (invalid bytes become U+FFFD) and, with `richText`, applies colour tags: `<color=#rrggbb>` or
/// `<color=#rrggbbaa>` (the value may be quoted) up to `</color>`. Tags nest; one left open runs to the end; a closing
/// tag with none open, and anything that is not a well-formed colour tag, stays as text. A tag's colour replaces the
/// base colour, and its alpha is multiplied by the base alpha so that fading a text fades its coloured parts too.
std::vector<StyledChar> parseRichText(std::string_view text, bool richText, glm::vec4 baseColor);

}  // namespace engine::text
