/*
 * Converts text between UTF-8 bytes, code points and UTF-16 units, and classifies white space. The
 * loops over UTF-8 all read through decodeUtf8 and advance by the length it returns, so they agree
 * on where a character ends and how bad bytes count. appendUtf8 is the matching writer for UTF-16
 * input. No state is kept between calls.
 */
#include "base/Utf.h"

namespace base {
namespace {

constexpr char32_t kMaxCode = 0x10FFFF;

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

Utf8Char decodeUtf8(std::string_view text, size_t pos) {
    // The length is 0 here, so a loop that advances by it must stop at the end of the text itself.
    if (pos >= text.size()) return {};
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char b0 = byte(0);
    if (b0 < 0x80) return {b0, 1};

    size_t need = 0;
    char32_t code = 0;
    // The allowed range of the second byte excludes overlong forms and values past U+10FFFF. Encoded surrogates
    // (ED A0-BF) are accepted: they are how a lone UTF-16 unit is kept.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only encode values below 0x80; like stray
    // continuation bytes and F5 to FF, they count as one bad byte.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        code = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        code = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        code = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        // F4 90 would already be 0x110000, past the last code point.
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return {kReplacementChar, 1};
    }
    for (size_t i = 1; i <= need; ++i) {
        // A failure at byte i takes only the i bytes that fitted. E2 82 41 gives U+FFFD with
        // length 2, and the next call reads 41 as a letter.
        if (pos + i >= text.size()) return {kReplacementChar, i};
        const unsigned char b = byte(i);
        const bool ok = i == 1 ? (b >= lo && b <= hi) : isContinuation(b);
        if (!ok) return {kReplacementChar, i};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (b & 0x3F);
    }
    return {code, need + 1};
}

void appendUtf8(std::string& out, char32_t code) {
    // Clamping first keeps the four-byte branch within lead bytes F0 to F4.
    if (code > kMaxCode) code = kReplacementChar;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::u32string utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    // Each step takes at least one byte and adds one code point, so this is enough.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8(text, pos);
        out += isSurrogate(c.code) ? kReplacementChar : c.code;
        pos += c.length;
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8(text, pos);
        pos += c.length;
        if (c.code < 0x10000) {
            out += static_cast<char16_t>(c.code);
        } else {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            const char32_t v = c.code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // Three bytes is the most one unit needs; a pair takes four for two units.
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t u = text[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The low half is then skipped, or
            // it would be written again as a lone surrogate.
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            appendUtf8(out, u);  // A lone surrogate keeps its three-byte form.
        }
    }
    return out;
}

size_t utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8(text, pos);
        pos += c.length;
        // Has to count as utf8ToUtf16 writes, including one unit for each invalid run.
        units += c.code >= 0x10000 ? 2 : 1;
    }
    return units;
}

bool isWhiteSpace(char32_t code) {
    if ((code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 || code == 0x1680) return true;
    if (code >= 0x2000 && code <= 0x200A) return true;
    return code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
}

bool isAllWhiteSpace(std::string_view text) {
    for (size_t pos = 0; pos < text.size();) {
        const Utf8Char c = decodeUtf8(text, pos);
        // Invalid bytes decode to U+FFFD, which is not white space, so they make the answer false.
        if (!isWhiteSpace(c.code)) return false;
        pos += c.length;
    }
    return true;
}

std::string utf16Substr(std::string_view text, size_t start, size_t count) {
    const std::u16string units = utf8ToUtf16(text);
    // substr throws when start is past the end, so that case returns an empty text first.
    if (start >= units.size()) return {};
    return utf16ToUtf8(std::u16string_view(units).substr(start, count));
}

}  // namespace base
