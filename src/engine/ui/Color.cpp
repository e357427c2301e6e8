/*
 * Turns colours into and out of the text and number lists that content holds. `read` sends text
 * through `parse` and takes lists channel by channel, reporting anything else to the load context,
 * and a failed read leaves the destination as it was. `write` goes out through `hex`, so a colour
 * loaded from a list is saved as text.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/Type.h"

namespace engine {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Two digits make a channel, and the length check above keeps text[i + 1] in range. "#ff8000"
    // fills channels 0 to 2 and leaves alpha at its initial 1.
    for (size_t i = 1, k = 0; i + 1 < text.size() + 1 && i < text.size(); i += 2, ++k) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = float(hi * 16 + lo) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::hex() const {
    // Rounding gives back the byte that parse divided: "80" is 128, 128 / 255 is about 0.502, and
    // that times 255 rounds to 128. A channel of 1.5 is written as ff.
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buffer;
}

void FieldTraits<Color>::read(Color& dst, const Value& v, LoadContext& c) {
    if (v.isText()) {
        if (auto parsed = Color::parse(v.asText())) {
            dst = *parsed;
        } else {
            c.problem("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found '" + v.asText() + "'");
        }
        return;
    }
    if (v.isList() && (v.asList().size() == 3 || v.asList().size() == 4)) {
        // Starts opaque white, so a list of three numbers leaves alpha at 1.
        Color out;
        for (size_t i = 0; i < v.asList().size(); ++i) {
            if (!v.asList()[i].isNumber()) {
                c.problem("expected a colour list of numbers");
                return;
            }
            out[glm::length_t(i)] = float(v.asList()[i].asNumber());
        }
        dst = out;
        return;
    }
    c.problem("expected a colour, found " + std::string(Value::kindName(v.kind())));
}

Value FieldTraits<Color>::write(const Color& src, const WriteContext&) {
    return src.hex();
}

}  // namespace engine
