/*
 * Turns UTF-8 text into coloured code points and reads hex colours. The parser walks the decoded
 * text once and tries to read a tag at each '<'; a tag found there moves a stack of open colours,
 * and anything else becomes an output character in the innermost colour. Tags and the public
 * colour function share one hex parser, so both accept the same notations.
 */
#include "engine/text/RichText.h"

#include <string>

#include "base/Utf.h"

namespace engine::text {
namespace {

int hexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

char32_t lower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Whether `word` (lower-case ASCII) stands at `pos`, in any case.
bool startsWith(const std::u32string& text, size_t pos, std::string_view word) {
    if (pos + word.size() > text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (lower(text[pos + i]) != static_cast<char32_t>(word[i])) return false;
    }
    return true;
}

// Reads the range [begin, end). For "#ff8000" there are 6 digits and the pairs give 255, 128 and
// 0, so the result is 1, 0.502, 0 with alpha left at 1.
std::optional<glm::vec4> parseHex(const std::u32string& text, size_t begin, size_t end) {
    if (end <= begin || text[begin] != '#') return std::nullopt;
    const size_t digits = end - begin - 1;
    if (digits != 6 && digits != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits / 2; ++i) {
        const int hi = hexValue(text[begin + 1 + 2 * i]), lo = hexValue(text[begin + 2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

struct Tag {
    size_t length = 0;  // Code points the tag takes; 0 when there is no tag here.
    bool closing = false;
    glm::vec4 color{1.0f};
};

Tag readTag(const std::u32string& text, size_t pos) {
    static constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    if (startsWith(text, pos, kClose)) return {kClose.size(), true};
    if (!startsWith(text, pos, kOpen)) return {};
    size_t begin = pos + kOpen.size();
    const size_t close = text.find(U'>', begin);
    if (close == std::u32string::npos) return {};
    size_t end = close;
    // The length test asks for two characters, so a lone quote is not taken as both ends of a
    // pair.
    if (end > begin + 1 && (text[begin] == '"' || text[begin] == '\'') && text[end - 1] == text[begin]) {
        ++begin;
        --end;
    }
    const auto color = parseHex(text, begin, end);
    if (!color) return {};
    // Counted from the '<' through the '>', quotes included: `<color="#ff0000">` gives 17.
    return {close + 1 - pos, false, *color};
}

}  // namespace

std::optional<glm::vec4> parseHexColor(std::string_view text) {
    const std::u32string codes = base::utf8ToCodePoints(text);
    return parseHex(codes, 0, codes.size());
}

std::vector<StyledChar> parseRichText(std::string_view text, bool richText, glm::vec4 baseColor) {
    const std::u32string codes = base::utf8ToCodePoints(text);
    std::vector<StyledChar> out;
    out.reserve(codes.size());
    std::vector<glm::vec4> open;  // Colours of the tags open at this point, innermost last.
    for (size_t pos = 0; pos < codes.size();) {
        if (richText && codes[pos] == '<') {
            const Tag tag = readTag(codes, pos);
            if (tag.length > 0 && !(tag.closing && open.empty())) {
                if (tag.closing) {
                    open.pop_back();
                } else {
                    // Only the base alpha is multiplied in, not that of an enclosing tag: "80"
                    // under a base of 0.5 gives 0.251 at any depth.
                    open.push_back({tag.color.r, tag.color.g, tag.color.b, tag.color.a * baseColor.a});
                }
                pos += tag.length;
                continue;
            }
        }
        // A '<' that starts no tag is kept and the scan moves on by one, so the inner tag of
        // `<color=<color=#ff0000>` is still applied.
        out.push_back({codes[pos], open.empty() ? baseColor : open.back(), !open.empty()});
        ++pos;
    }
    return out;
}

}  // namespace engine::text
