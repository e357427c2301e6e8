/*
 * Checks how colour tags in a text become a list of characters that each carry their own colour.
 * Well-formed tags vanish from the list and colour what they enclose, while anything malformed
 * stays as visible text.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Utf.h"

namespace {

using engine::text::parseRichText;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kGreen{0, 1, 0, 1};

// Drops the colours and encodes the characters as UTF-8 again, so that results compare with plain
// literals.
std::string plain(const std::vector<engine::text::StyledChar>& chars) {
    std::string out;
    for (const auto& c : chars) base::appendUtf8(out, c.code);
    return out;
}

struct TagCase {
    const char* text;
    bool rich;
    const char* shown;
};

TEST(RichText, ShowsOnlyWellFormedTagsAsColour) {
    // An opening tag needs six or eight hex digits, and its colour then runs to the end if it is
    // never closed. A closing tag with nothing open is shown as text.
    const TagCase cases[] = {
        {"<color=#ff0000>red</color>!", true, "red!"},
        {"<COLOR=#FF0000>red</Color>", true, "red"},
        {"<color=\"#ff0000\">q</color>", true, "q"},
        {"<color=#ff000080>half</color>", true, "half"},
        {"a<color=#00ff00>b<color=#ff0000>c</color>d</color>e", true, "abcde"},
        {"<color=#ff0000>never closed", true, "never closed"},
        {"stray</color>", true, "stray</color>"},
        {"<color=#ff00>short</color>", true, "<color=#ff00>short</color>"},
        {"<color=#gg0000>bad</color>", true, "<color=#gg0000>bad</color>"},
        {"<color=#ff0000 no end", true, "<color=#ff0000 no end"},
        {"<b>bold</b>", true, "<b>bold</b>"},
        {"<color=#ff0000>off</color>", false, "<color=#ff0000>off</color>"},
        {"1 < 2 > 0", true, "1 < 2 > 0"},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plain(parseRichText(c.text, c.rich, kWhite)), c.shown);
    }
}

TEST(RichText, NestedTagsRestoreTheOuterColour) {
    const auto chars = parseRichText("a<color=#00ff00>b<color=#ff0000>c</color>d</color>e", true, kWhite);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, kWhite);
    EXPECT_EQ(chars[1].color, kGreen);
    EXPECT_EQ(chars[2].color, kRed);
    EXPECT_EQ(chars[3].color, kGreen);
    EXPECT_EQ(chars[4].color, kWhite);
}

TEST(RichText, TagAlphaIsScaledByTheTextAlpha) {
    const auto chars = parseRichText("<color=#ff000080>x</color>y", true, {1, 1, 1, 0.5f});
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_FLOAT_EQ(chars[0].color.r, 1);
    // The tag's alpha 0x80 is 128 / 255, and half of that is about 0.251. After the closing tag
    // the text's own 0.5 applies again.
    EXPECT_NEAR(chars[0].color.a, 0.5f * 128 / 255, 1e-6);
    EXPECT_FLOAT_EQ(chars[1].color.a, 0.5f);
}

TEST(RichText, InvalidBytesBecomeOneReplacementEach) {
    const auto chars = parseRichText("a\xFF<color=#ff0000>\xE5\xBE</color>", true, kWhite);
    // The a, the lone 0xFF, and one mark for the two bytes that begin a three-byte sequence.
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[1].code, base::kReplacementChar);
    EXPECT_EQ(chars[2].code, base::kReplacementChar);
    EXPECT_EQ(chars[2].color, kRed);
}

}  // namespace
