/*
 * Turns a pictogram's text into an image, and puts such images into SVG text as inline PNG data.
 * renderEmoji decodes the text to a single code point and has the shared font face draw it;
 * embedEmoji scans the SVG and goes through renderEmoji for each reference it replaces. The face
 * is the only state kept between calls: it is opened on first use, and its lock is held for a
 * whole render.
 */
#include "Emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "Error.h"

namespace pack {

namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";  // fonts-noto-color-emoji

/// One face for the whole run; FreeType faces are not shared between threads, so renders take the lock.
class EmojiFace {
public:
    // A local static is constructed once even when several threads arrive together.
    static EmojiFace& get() {
        static EmojiFace face;
        return face;
    }
    Image render(char32_t code, const std::string& where) {
        std::lock_guard lock(m_mutex);
        if (!m_face) throw PackError(where, 0, std::string("cannot open the emoji font ") + kEmojiFont);
        // Index 0 is the font's missing glyph, so it counts as not found.
        FT_UInt index = FT_Get_Char_Index(m_face, code);
        if (index == 0 || FT_Load_Glyph(m_face, index, FT_LOAD_COLOR) != 0)
            throw PackError(where, 0, "the emoji font has no pictogram for U+" + hex(code));
        FT_GlyphSlot slot = m_face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_BITMAP) FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL);
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
            throw PackError(where, 0, "the pictogram U+" + hex(code) + " is not a colour bitmap");
        Image out(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        // The bitmap belongs to the face and is overwritten by the next glyph loaded, so it is
        // converted to an image of its own while the lock is held.
        unpremultiplyBgra(bitmap.buffer, bitmap.pitch, out);
        return out;
    }

private:
    // A failure here only leaves the face null; render reports it, because it knows which place
    // asked.
    EmojiFace() {
        if (FT_Init_FreeType(&m_library) != 0) return;
        if (FT_New_Face(m_library, kEmojiFont, 0, &m_face) != 0) {
            m_face = nullptr;
            return;
        }
        // A font made of bitmaps has no free scaling, so one of its sizes must be selected before
        // a glyph is loaded.
        if (m_face->num_fixed_sizes > 0) FT_Select_Size(m_face, 0);
    }
    static std::string hex(char32_t code) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(code));
        return buffer;
    }

    std::mutex m_mutex;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

char32_t decode(const std::string& text, const std::string& where) {
    if (text.starts_with("U+") || text.starts_with("u+"))
        return static_cast<char32_t>(std::stoul(text.substr(2), nullptr, 16));
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 2, 3 or 4 bytes. F0 9F 90
        // AC gives 0, then 1F, 7D0 and finally 1F42C.
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        i += n;
        // Drops the selector that asks for the colour form. Pictograms built from several code
        // points, such as flags, still count as more than one and are refused.
        if (cp != 0xFE0F) codes.push_back(cp);
    }
    if (codes.size() != 1) throw PackError(where, 0, "'" + text + "' must be one pictogram");
    return codes[0];
}

std::string base64(const std::string& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts keep bytes from 0x80 up from being sign-extended over their neighbours.
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += alphabet[(v >> s) & 63];
    }
    // One byte left over gives two characters and "==", two give three and "=": "M" becomes
    // "TQ==".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

Image renderEmoji(const std::string& text, const std::string& where) {
    return EmojiFace::get().render(decode(text, where), where);
}

std::string embedEmoji(const std::string& svg, const std::string& where) {
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t at = svg.find("emoji:", pos);
        if (at == std::string::npos) break;
        // The reference must follow the opening quote directly, and it runs to the next quote of
        // the same kind.
        char quote = at > 0 ? svg[at - 1] : ' ';
        size_t end = quote == '"' || quote == '\'' ? svg.find(quote, at) : std::string::npos;
        if (end == std::string::npos) {  // Not an attribute value: leave it as written.
            out.append(svg, pos, at + 6 - pos);
            pos = at + 6;
            continue;
        }
        out.append(svg, pos, at - pos);
        Image glyph = renderEmoji(svg.substr(at + 6, end - at - 6), where);
        out += "data:image/png;base64,";
        out += base64(encodePng(glyph));
        // Continues at the closing quote, which the next append copies.
        pos = end;
    }
    out.append(svg, pos, std::string::npos);
    return out;
}

}  // namespace pack
