/*
 * Judges nicknames and reads the forbidden-word list. The refusal check runs its tests in a fixed
 * order and returns the first failure; its forbidden-word test is supplied by the caller, and
 * hasForbiddenWord can do that work. Names and listed words go through the same lower-casing, so
 * comparing them is a plain equality.
 */
#include "base/NicknameRule.h"

#include "base/NumberParse.h"
#include "base/Utf.h"

namespace base {

namespace {

// A text with n separators gives n + 1 pieces, empty ones included, so the result always has at
// least one. The pieces are views into the text and must not outlive it.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const auto at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

/// The lower-case form of a two-byte character, or the character itself. Every mapping stays two bytes long.
char32_t lowerTwoByte(char32_t c) {
    const auto pairFrom = [c](char32_t first, char32_t last, char32_t parity) {
        return c >= first && c <= last && c % 2 == parity;
    };
    // 0xD7 is the multiplication sign and 0x3A2 is unassigned, so neither has a lower case.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    // In these ranges capital and small letters alternate, and the parity tells whether the
    // capitals are even or odd. U+0130 falls between the ranges: its small form is the one-byte i.
    if (pairFrom(0x100, 0x12F, 0) || pairFrom(0x132, 0x137, 0) || pairFrom(0x139, 0x148, 1) ||
        pairFrom(0x14A, 0x177, 0) || pairFrom(0x179, 0x17E, 1))
        return c + 1;
    if (c == 0x178) return 0xFF;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    return c;
}

}  // namespace

int NicknameRule::weight(std::string_view utf8) {
    int count = 0;
    // Counts UTF-16 units, so a character beyond U+FFFF weighs 4, two surrogates of 2 each; "Ab1"
    // weighs 2 + 1 + 1 = 4.
    for (char16_t c : utf8ToUtf16(utf8)) count += (c >= u'A' && c <= u'Z') || c >= 0x80 ? 2 : 1;
    return count;
}

bool NicknameRule::allowed(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           (c >= u'\u4E00' && c <= u'\u9FA5') || c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' ||
           c == u'\v';
}

int NicknameRule::refusal(std::string_view name, const std::function<bool(std::string_view)>& isForbidden) {
    if (name.empty()) return kEmpty;
    if (weight(name) > kLimit) return kTooLong;
    if (isForbidden && isForbidden(name)) return kForbidden;
    for (char16_t c : utf8ToUtf16(name))
        if (!allowed(c)) return kCharacters;
    return 0;
}

bool NicknameRule::hasForbiddenWord(std::string_view name, const std::vector<std::string>& words) {
    for (std::string_view piece : splitAt(name, ' ')) {
        const std::string lower = lowerCase(piece);
        for (const std::string& word : words)
            if (!word.empty() && lower == word) return true;
    }
    return false;
}

std::vector<ForbiddenWord> readForbiddenWords(std::string_view text) {
    std::vector<ForbiddenWord> words;
    for (std::string_view line : splitAt(text, '\n')) {
        const auto fields = splitAt(line, '\t');
        if (fields.size() < 2) continue;
        const auto type = parseInt32(fields[0]);
        if (!type) continue;
        words.push_back({lowerCase(fields[1]), *type});
    }
    return words;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto lead = static_cast<unsigned char>(out[i]);
        if (lead >= 'A' && lead <= 'Z') {
            out[i] = static_cast<char>(lead - 'A' + 'a');
            continue;
        }
        // Only a two-byte lead with a byte after it goes on; the bytes of longer characters are
        // kept unchanged.
        if (lead < 0xC2 || lead > 0xDF || i + 1 == out.size()) continue;
        const auto next = static_cast<unsigned char>(out[i + 1]);
        if ((next & 0xC0) != 0x80) continue;
        // C3 89 decodes to 0xC9, lowers to 0xE9 and is written back as C3 A9.
        const char32_t lower = lowerTwoByte(char32_t(lead & 0x1F) << 6 | (next & 0x3F));
        out[i] = static_cast<char>(0xC0 | lower >> 6);
        out[++i] = static_cast<char>(0x80 | (lower & 0x3F));
    }
    return out;
}

}  // namespace base
