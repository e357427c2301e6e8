#include "base/Utf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct DecodeCase {
    const char* what;
    std::string utf8;
    std::u32string shown;  // What is drawn.
    std::u16string units;  // What goes on the wire.
};

// Invalid input follows the "longest valid prefix" rule: each bad run becomes one U+FFFD and the next byte that can
// start a character is read again.
const DecodeCase kDecodeCases[] = {
    {"empty", "", U"", u""},
    {"ascii", "Spin 10", U"Spin 10", u"Spin 10"},
    {"two bytes", "\xC3\xA9", U"\u00E9", u"\u00E9"},
    {"chinese", "\xE5\xBE\x97\xE5\x88\x86", U"\u5F97\u5206", u"\u5F97\u5206"},
    {"four bytes become a pair", "\xF0\x9F\x8E\xB0", U"\U0001F3B0", u"\xD83C\xDFB0"},
    {"stray continuation", "a\x80z", U"a\uFFFDz", u"a\uFFFDz"},
    {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD", u"\uFFFD\uFFFD"},
    {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", u"\uFFFD\uFFFD\uFFFD"},
    {"truncated at end", "ok\xE5\xBE", U"ok\uFFFD", u"ok\uFFFD"},
    {"truncated before ascii", "\xF0\x9F\x8Ex", U"\uFFFDx", u"\uFFFDx"},
    {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"never a lead byte", "\xFF\xFE", U"\uFFFD\uFFFD", u"\uFFFD\uFFFD"},
    {"lone high surrogate", "a\xED\xA0\xBDz", U"a\uFFFDz", u"a\xD83Dz"},
    {"lone low surrogate", "\xED\xB0\x80", U"\uFFFD", u"\xDC00"},
};

TEST(Utf, DecodesEveryCaseOfTheTable) {
    for (const DecodeCase& c : kDecodeCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(base::utf8ToCodePoints(c.utf8), c.shown);
        EXPECT_EQ(base::utf8ToUtf16(c.utf8), c.units);
        EXPECT_EQ(base::utf16Length(c.utf8), c.units.size());
    }
}

TEST(Utf, Utf16SurvivesTheRoundTripWithLoneSurrogates) {
    const std::u16string cases[] = {
        u"",
        u"Marlowen \u5F97\u5206",
        u"\xD83C\xDFB0 jackpot",  // A pair.
        u"\xD83C",                // High surrogate at the end.
        u"x\xDFB0y",              // Low surrogate alone.
        u"\xDFB0\xD83C",          // The two halves in the wrong order are two lone units.
        u"\xD83C\xD83C\xDFB0",    // A lone high surrogate before a pair.
    };
    for (const std::u16string& units : cases) {
        EXPECT_EQ(base::utf8ToUtf16(base::utf16ToUtf8(units)), units);
        EXPECT_EQ(base::utf16Length(base::utf16ToUtf8(units)), units.size());
    }
    EXPECT_EQ(base::utf16ToUtf8(u"\xD83C\xDFB0"), "\xF0\x9F\x8E\xB0");
    EXPECT_EQ(base::utf16ToUtf8(u"\xD83C"), "\xED\xA0\xBC");
}

TEST(Utf, DecodeNeverReadsPastTheEnd) {
    // Each prefix of a four-byte character lives in a buffer of exactly that size, so a read past it is caught by
    // the address sanitizer.
    const std::string full = "\xF0\x9F\x8E\xB0";
    for (size_t n = 1; n < full.size(); ++n) {
        const std::string cut = full.substr(0, n);
        const base::Utf8Char c = base::decodeUtf8(cut, 0);
        EXPECT_EQ(c.code, base::kReplacementChar);
        EXPECT_EQ(c.length, n);
    }
    EXPECT_EQ(base::decodeUtf8("a", 1).length, 0u);
}

TEST(Utf, CutsByUtf16Units) {
    const std::string text =
        "\xF0\x9F\x8E\xB0"
        "ab\xE5\xBE\x97";  // Pair, a, b, one Chinese character.
    EXPECT_EQ(base::utf16Substr(text, 2, 2), "ab");
    EXPECT_EQ(base::utf16Substr(text, 4), "\xE5\xBE\x97");
    EXPECT_EQ(base::utf16Substr(text, 1, 1), "\xED\xBE\xB0");  // Half a pair is a lone surrogate.
    EXPECT_EQ(base::utf16Substr(text, 9), "");
}

TEST(Utf, WhiteSpaceIsEveryBlankNotOnlyAscii) {
    struct Case {
        const char* text;
        bool blank;
    } cases[] = {
        {"", true},
        {" \t\n\r\v\f", true},
        {"\u3000", true},                    // ideographic space
        {"\u00a0\u2003\u202f\u205f", true},  // no-break, em, narrow no-break and mathematical spaces
        {"\u1680\u2028\u2029\u0085", true},  // ogham space, line and paragraph separators, next line
        {"\u3000a\u3000", false},
        {"\u200b", false},  // zero width space: drawn as nothing, yet no white space
        {"\uff0d", false},
        {"\xC2", false},  // a broken byte is no blank
    };
    for (const Case& c : cases) EXPECT_EQ(base::isAllWhiteSpace(c.text), c.blank) << c.text;
}

TEST(Utf, AppendsAnyValueSafely) {
    std::string out;
    base::appendUtf8(out, U'A');
    base::appendUtf8(out, 0x110000);
    EXPECT_EQ(out, "A\xEF\xBF\xBD");
}

}  // namespace

namespace {

TEST(Utf, AnyUnitsSurviveAndAnyBytesDecodeWithinBounds) {
    std::mt19937 random(20261228);
    // Units drawn mostly from the surrogate range, so pairs, lone halves and reversed halves all occur.
    std::uniform_int_distribution<int> unit(0xD700, 0xE0FF), length(0, 12), byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::u16string units;
        for (int n = length(random); n > 0; --n) units += static_cast<char16_t>(unit(random));
        ASSERT_EQ(base::utf8ToUtf16(base::utf16ToUtf8(units)), units);

        std::string bytes;
        for (int n = length(random); n > 0; --n) bytes += static_cast<char>(byte(random));
        size_t pos = 0, steps = 0;
        while (pos < bytes.size()) {
            const base::Utf8Char c = base::decodeUtf8(bytes, pos);
            ASSERT_GE(c.length, 1u);
            pos += c.length;
            ++steps;
        }
        ASSERT_EQ(pos, bytes.size());
        ASSERT_EQ(base::utf8ToCodePoints(bytes).size(), steps);
        // Decoding is stable: what it makes is valid UTF-8 that reads back the same.
        const std::u16string once = base::utf8ToUtf16(bytes);
        ASSERT_EQ(base::utf8ToUtf16(base::utf16ToUtf8(once)), once);
    }
}

}  // namespace
