#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text is UTF-8 in std::string; the wire and every counted length use UTF-16 units. A lone surrogate (a UTF-16 unit
// that has no partner) is kept in UTF-8 as its own three-byte form, so UTF-16 -> UTF-8 -> UTF-16 gives the same units.
namespace base {

inline constexpr char32_t kReplacementChar = 0xFFFD;

struct Utf8Char {
    char32_t code = 0;  // A surrogate value (D800-DFFF) for a lone surrogate; U+FFFD for invalid bytes.
    size_t length = 0;  // Bytes taken, at least 1 unless the position is at or past the end.
};

/// Decodes the character that starts at byte `pos`. Invalid bytes give U+FFFD and take the longest prefix of a valid
/// sequence (at least one byte), so one bad byte never swallows the next good character. Never reads past the end.
Utf8Char decodeUtf8(std::string_view text, size_t pos);

/// Appends `code` as UTF-8; surrogates get their three-byte form, values above U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t code);

/// The characters to draw: invalid bytes and lone surrogates become U+FFFD.
std::u32string utf8ToCodePoints(std::string_view text);

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

/// Number of UTF-16 units of the text, the length the wire and the server count.
size_t utf16Length(std::string_view text);

/// The part of the text from UTF-16 unit `start`, `count` units long (clamped to the text). Cutting through a
/// surrogate pair leaves its halves as lone surrogates.
std::string utf16Substr(std::string_view text, size_t start, size_t count = std::u16string::npos);

/// Whether the character is white space: the controls tab to carriage return, U+0085 and every space, line and
/// paragraph separator (U+0020, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
bool isWhiteSpace(char32_t code);

/// Whether nothing but white space is left of the text (true for the empty text).
bool isAllWhiteSpace(std::string_view text);

}  // namespace base
