/*
 * Lays out short texts with the shared fonts and checks the lines, quads, sizes and colours that
 * come back. Expected widths and heights are measured from other layouts rather than written as
 * numbers, so most checks hold whatever the metrics of the body font are. Lines and quads are
 * compared in layout units, with y running up from the bottom of the rectangle. The tests share
 * one library and so one atlas, which keeps its glyphs from test to test; page numbers and texture
 * coordinates therefore depend on what ran before. The last test feeds random text through the
 * layout and checks rules that must hold for any input.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "SystemFonts.h"
#include "base/Utf.h"
#include "engine/text/RichText.h"

namespace {

using namespace engine::text;
using texttest::body;
using texttest::sharedLibrary;

// Wide enough that the short texts laid out in it do not wrap, so only a line break starts a new
// line.
constexpr glm::vec2 kWide{2000, 2000};

// Fills in the defaults that the tests rarely change. The default font comes from body(), so the
// first call made without a font also loads the shared library.
TextLayout lay(std::string_view text, const TextSettings& settings = {}, glm::vec2 rect = kWide, float scale = 1,
               const Font& font = body()) {
    return layoutText(sharedLibrary(), font, text, settings, rect, scale);
}

// The preferred width ignores wrapping, so this is the width of the text on a single line. Tests
// use it as a rectangle width to put the edge exactly where they want a line to break.
float widthOf(std::string_view text, float size = 24) {
    TextSettings s;
    s.size = size;
    return lay(text, s).preferredWidth;
}

// The text of each shown line, trailing blanks dropped.
std::vector<std::string> linesOf(const TextLayout& layout, std::string_view text) {
    // A line's firstChar and charCount count characters, not bytes, so the text is decoded before
    // it is indexed. Tags are not counted by the layout, so this works only for text without them.
    const std::u32string chars = base::utf8ToCodePoints(text);
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        for (uint32_t i = line.firstChar; i < line.firstChar + line.charCount; ++i) base::appendUtf8(s, chars[i]);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out.push_back(s);
    }
    return out;
}

using Lines = std::vector<std::string>;

TEST(Layout, WrapsLatinAtWordsAndChineseAtAnyCharacter) {
    // Rectangles get this width plus 1, so that rounding cannot push out the text that was
    // measured: "alpha beta" stays whole while "gamma" has to go to the next line.
    const float wAlphaBeta = widthOf("alpha beta");
    const float wChinese = widthOf("\u8FD9\u4EEC");  // Two simplified characters: the Chinese face draws them.
    // An empty list of lines means that the exact breaks are not given and only the general checks
    // for breaking inside a word apply.
    struct Case {
        const char* what;
        std::string text;
        float width;
        Lines lines;
    };
    const Case cases[] = {
        {"words", "alpha beta gamma", wAlphaBeta + 1, {"alpha beta", "gamma"}},
        {"blanks do not push over the edge", "alpha beta  gamma", wAlphaBeta + 1, {"alpha beta", "gamma"}},
        {"a long word breaks inside", "abcdefghijklmnopqrstuvwxyz", widthOf("abcdefghij"), {}},
        {"a long word after a short one", "ab abcdefghijklmnop", widthOf("abcdefghij"), {"ab", "abcdefghij", "klmnop"}},
        {"line breaks always break", "alpha\nbeta", kWide.x, {"alpha", "beta"}},
        {"an empty last line", "alpha\n", kWide.x, {"alpha", ""}},
        {"chinese", "\u8FD9\u4EEC\u8FD9\u4EEC\u8FD9", wChinese + 1, {"\u8FD9\u4EEC", "\u8FD9\u4EEC", "\u8FD9"}},
        // A full stop never starts a line: it takes its character with it.
        {"closing mark", "\u8FD9\u4EEC\u3002\u8FD9", wChinese + 1, {"\u8FD9", "\u4EEC\u3002", "\u8FD9"}},
        {"latin then chinese", "ab\u8FD9\u4EEC", widthOf("ab\u8FD9") + 1, {"ab\u8FD9", "\u4EEC"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLayout layout = lay(c.text, {}, {c.width, 1000});
        if (c.lines.empty()) {
            // Broken by characters: every line fits and nothing is lost.
            EXPECT_GT(layout.lines.size(), 2u);
            uint32_t chars = 0;
            for (const TextLine& line : layout.lines) {
                EXPECT_LE(line.width, c.width);
                chars += line.charCount;
            }
            // The word has no blanks or breaks that could fall between lines, so the counts of its
            // lines must add up to all 26 letters.
            EXPECT_EQ(chars, 26u);
        } else {
            EXPECT_EQ(linesOf(layout, c.text), c.lines);
        }
    }
}

TEST(Layout, OverflowKeepsOneLineAndTruncateDropsWhatDoesNotFit) {
    TextSettings s;
    s.horizontalOverflow = HorizontalOverflow::Overflow;
    const TextLayout one = lay("alpha beta gamma", s, {50, 1000});
    EXPECT_EQ(one.lines.size(), 1u);
    EXPECT_GT(one.inkMax.x, 50);

    TextSettings t;
    t.verticalOverflow = VerticalOverflow::Truncate;
    const float lineHeight = lay("x").lines.at(0).height;
    // Room for two and a half lines: the third would be cut through its middle, and truncating
    // drops such a line whole.
    const TextLayout cut = lay("one\ntwo\nthree", t, {500, lineHeight * 2.5f});
    EXPECT_EQ(linesOf(cut, "one\ntwo\nthree"), (Lines{"one", "two"}));
    EXPECT_TRUE(cut.truncated);
    // The count still covers the dropped line: 3 + 1 + 3 + 1 + 5, with both breaks included.
    EXPECT_EQ(cut.characterCount, 13u);
    // The letters of "one" and "two"; the break between them is not shown and does not count.
    EXPECT_EQ(cut.visibleCharacterCount, 6u);
    // Unlike the visible count, charIndex does count the break: "one" is 0 to 2, the break 3 and
    // "two" 4 to 6, so 7 is the first index that must not be drawn.
    for (const TextQuad& q : cut.quads) EXPECT_LT(q.charIndex, 7u);
}

TEST(Layout, AlignsLinesInTheRectangle) {
    const glm::vec2 rect{400, 200};
    const TextLayout left = lay("Spin", {}, rect);
    const float w = left.lines.at(0).width;
    const float h = left.lines.at(0).height;
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float x, top;
    };
    // For one line of height h in a rectangle 200 high, the line's top is at 200 when aligned to
    // the top, at 100 + h / 2 in the middle and at h at the bottom, where the line stands on y =
    // 0.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, rect.y},  // Y up from the rectangle's bottom.
        {HorizontalAlign::Center, VerticalAlign::Middle, (rect.x - w) / 2, (rect.y + h) / 2},
        {HorizontalAlign::Right, VerticalAlign::Bottom, rect.x - w, h},
    };
    for (const Case& c : cases) {
        TextSettings s;
        s.horizontalAlign = c.h;
        s.verticalAlign = c.v;
        const TextLayout layout = lay("Spin", s, rect);
        SCOPED_TRACE(static_cast<int>(c.h));
        EXPECT_NEAR(layout.lines.at(0).x, c.x, 0.5f);  // Lines start on whole pixels.
        EXPECT_NEAR(layout.lines.at(0).top, c.top, 0.5f);
        // The glyphs move with their line.
        EXPECT_NEAR(layout.inkMin.x - left.inkMin.x, layout.lines[0].x, 0.5f);
    }
    // Each line of a centred block is centred on its own.
    TextSettings centred;
    centred.horizontalAlign = HorizontalAlign::Center;
    // The lines differ in width, so moving the block as a whole would leave the shorter one off
    // the centre at x = 200.
    const TextLayout two = lay("Win\nBig Win", centred, rect);
    for (const TextLine& line : two.lines) EXPECT_NEAR(line.x + line.width / 2, rect.x / 2, 0.5f);
}

TEST(Layout, SpacingMovesCharactersAndLines) {
    TextSettings spaced;
    spaced.charSpacing = 5;
    // Spacing goes between characters and not after the last one: three gaps of 5 make 15.
    EXPECT_NEAR(lay("abcd", spaced).lines[0].width - lay("abcd").lines[0].width, 15, 0.01f);  // Between 4 chars.

    TextSettings tall;
    tall.lineSpacing = 1.5f;
    const TextLayout normal = lay("a\nb\nc"), wide = lay("a\nb\nc", tall);
    const float h = normal.lines[0].height;
    EXPECT_NEAR(normal.lines[0].top - normal.lines[2].top, 2 * h, 0.01f);
    EXPECT_NEAR(wide.lines[0].top - wide.lines[2].top, 3 * h, 0.01f);
    // Line spacing stretches the steps between lines but not the first line's own height: h + 2 *
    // 1.5h = 4h for three lines.
    EXPECT_NEAR(wide.preferredHeight, h + 2 * 1.5f * h, 0.01f);
}

TEST(Layout, PreferredSizeGrowsWithTheText) {
    const std::string text = "Collect 1,250 coins and spin again for the jackpot";
    float lastWidth = 0, lastHeight = 0;
    for (size_t n = 1; n <= text.size(); ++n) {
        // Cutting at any byte is fine because the text is plain ASCII. The height stays the same
        // until a word wraps, hence the comparisons that allow equal values.
        const TextLayout layout = lay(text.substr(0, n), {}, {200, 50});
        EXPECT_GE(layout.preferredWidth, lastWidth) << n;
        EXPECT_GE(layout.preferredHeight, lastHeight) << n;
        lastWidth = layout.preferredWidth;
        lastHeight = layout.preferredHeight;
    }
    EXPECT_GT(lastHeight, lay("C", {}, {200, 50}).preferredHeight);  // It wrapped at 200.
    EXPECT_GT(lastWidth, 200);                                       // The width ignores wrapping.
}

TEST(Layout, CountsCharactersWithoutTags) {
    const TextLayout layout = lay("<color=#ff0000>ab</color> c\nd");
    EXPECT_EQ(layout.characterCount, 6u);         // a b blank c break d
    EXPECT_EQ(layout.visibleCharacterCount, 5u);  // The break is not shown.
    EXPECT_EQ(layout.quads.size(), 4u);           // Blanks have no picture.
    // Quads skip the blank and the break, so 0 and 1 are the tagged a and b, while 2 is the c
    // after the closing tag, back in the default white.
    EXPECT_EQ(layout.quads[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(layout.quads[2].color, glm::vec4(1));

    TextSettings literal;
    literal.richText = false;
    // With rich text off the tags are ordinary characters: 15 for the opening tag, 2 letters and 8
    // for the closing tag.
    EXPECT_EQ(lay("<color=#ff0000>ab</color>", literal).characterCount, 25u);
}

TEST(Layout, OutlineAndShadowEnlargeTheBoundsAndDrawUnderTheFill) {
    const TextLayout plain = lay("Big Win");
    TextSettings s;
    s.outlineWidth = 3;
    s.shadowOffset = {2, -4};  // Right and down.
    const TextLayout outlined = lay("Big Win", s);

    // The outline adds 3 on both sides and the shadow adds the size of its offset whatever its
    // direction: 8 more in width, 10 more in height.
    EXPECT_NEAR(outlined.preferredWidth, plain.preferredWidth + 2 * 3 + 2, 0.01f);
    EXPECT_NEAR(outlined.preferredHeight, plain.preferredHeight + 2 * 3 + 4, 0.01f);
    // The outline starts where the plain text started: nothing is pushed outside a rectangle of preferred size.
    EXPECT_NEAR(outlined.inkMin.x, plain.inkMin.x, 1.0f);
    EXPECT_GT(outlined.inkMax.x - outlined.inkMin.x, plain.inkMax.x - plain.inkMin.x + 2 * 3 + 1);
    EXPECT_LE(outlined.inkMax.x, outlined.preferredWidth + 1);

    // Each glyph has three quads, grouped by kind over the whole text: n shadows, n outlines, then
    // n fills. Drawn in this order, no glyph's shadow or outline covers a neighbour's fill.
    ASSERT_EQ(outlined.quads.size(), 3 * plain.quads.size());
    const size_t n = plain.quads.size();
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(outlined.quads[i].kind, QuadKind::Shadow);
        EXPECT_EQ(outlined.quads[n + i].kind, QuadKind::Outline);
        EXPECT_EQ(outlined.quads[2 * n + i].kind, QuadKind::Fill);
        const TextQuad& edge = outlined.quads[n + i];
        const TextQuad& fill = outlined.quads[2 * n + i];
        EXPECT_LT(edge.min.x, fill.min.x);
        EXPECT_LT(edge.min.y, fill.min.y);
        EXPECT_GT(edge.max.y, fill.max.y);
        // The shadow is set off from the outline quad and not from the smaller fill, so the two
        // corners differ by exactly the shadow offset.
        EXPECT_NEAR(outlined.quads[i].min.x - edge.min.x, 2, 0.01f);
        EXPECT_NEAR(outlined.quads[i].min.y - edge.min.y, -4, 0.01f);
    }
}

TEST(Layout, BestFitShrinksToTheRectangleWithinItsLimits) {
    TextSettings s;
    s.bestFit = true;
    s.minSize = 12;
    s.maxSize = 60;
    const glm::vec2 rect{300, 70};
    const TextLayout shortText = lay("Spin", s, rect);
    const TextLayout longText = lay("Spin the reels to win the daily jackpot and more", s, rect);
    EXPECT_LT(longText.fontSize, shortText.fontSize);
    EXPECT_GE(longText.fontSize, 12);
    EXPECT_LE(shortText.fontSize, 60);
    for (const TextLayout* layout : {&shortText, &longText}) {
        const TextLine& last = layout->lines.back();
        EXPECT_GE(last.top - last.height, -0.01f);  // The last line's bottom is inside.
    }
    // One size more would not have fitted.
    TextSettings bigger;
    // The size is fixed here since best fit is off, which shows that the size found above was the
    // largest that fits and not just one that does.
    bigger.size = longText.fontSize + 1;
    const TextLayout over = lay("Spin the reels to win the daily jackpot and more", bigger, rect);
    EXPECT_LT(over.lines.back().top - over.lines.back().height, 0);

    // This cannot fit at any allowed size; the search stops at the minimum and lets the text run
    // over.
    const TextLayout none = lay(std::string(400, 'W'), s, rect);
    EXPECT_EQ(none.fontSize, 12);
}

TEST(Layout, DrawsAtScreenPixelsButKeepsLayoutUnits) {
    const TextLayout one = lay("Ag", {}, kWide, 1);
    const TextLayout two = lay("Ag", {}, kWide, 2);
    ASSERT_EQ(one.quads.size(), two.quads.size());
    const float page = static_cast<float>(sharedLibrary().atlas().pageSize());
    for (size_t i = 0; i < one.quads.size(); ++i) {
        const glm::vec2 size1 = one.quads[i].max - one.quads[i].min, size2 = two.quads[i].max - two.quads[i].min;
        EXPECT_NEAR(size2.y, size1.y, 1.0f);  // Same place on the reference screen...
        // Quad corners are in layout units, but texture coordinates times the page size give the
        // pixels the glyph really takes in the atlas.
        const float pixels1 = (one.quads[i].uvMax.y - one.quads[i].uvMin.y) * page;
        const float pixels2 = (two.quads[i].uvMax.y - two.quads[i].uvMin.y) * page;
        EXPECT_NEAR(pixels2, 2 * pixels1, 2.0f);  // ...drawn with twice the pixels.
    }
    EXPECT_NEAR(two.preferredWidth, one.preferredWidth, 1.0f);
}

TEST(Layout, ChineseAndEmojiComeFromTheFallbackFaces) {
    const Font& font = body();
    EXPECT_EQ(font.resolve(U'A').face, &font.primary());
    const Face* chinese = font.resolve(U'\u8FD9').face;
    EXPECT_NE(chinese, &font.primary());
    EXPECT_EQ(chinese->family(), "WenQuanYi Micro Hei");
    // The emoji selector picks the colour suit over the Chinese face's plain one; without it the plain one is used.
    EXPECT_TRUE(font.resolve(U'\u2665', true).face->isColor());
    EXPECT_FALSE(font.resolve(U'\u2665').face->isColor());
    EXPECT_EQ(lay("\u2665\uFE0F").quads.at(0).color, glm::vec4(1));
    // A character nobody has shows the replacement mark rather than vanishing.
    EXPECT_NE(font.resolve(U'\U000E0F00').index, 0u);

    const TextLayout layout = lay("\u8FD9\U0001F3B0");
    // Quads follow the order of the characters here, so the emoji is the second one.
    ASSERT_EQ(layout.quads.size(), 2u);
    const TextQuad& emoji = layout.quads[1];
    EXPECT_EQ(emoji.color, glm::vec4(1));  // Drawn in its own colours.
    const glm::vec2 size = emoji.max - emoji.min;
    EXPECT_NEAR(size.y, 24, 6);  // Scaled from its large picture to the text size.
    const auto& page = sharedLibrary().atlas().page(emoji.page);
    const float ps = static_cast<float>(page.size());
    const int cx = static_cast<int>((emoji.uvMin.x + emoji.uvMax.x) / 2 * ps);
    const int cy = static_cast<int>((1 - (emoji.uvMin.y + emoji.uvMax.y) / 2) * ps);  // Rows from the top.
    // Pixels are stored row by row with four bytes each, alpha last. The middle of the quad is
    // sampled, as its corners may be transparent.
    const uint8_t* px = page.pixels().data() + (static_cast<size_t>(cy) * page.size() + cx) * 4;
    EXPECT_GT(px[3], 0);
    EXPECT_FALSE(px[0] == 255 && px[1] == 255 && px[2] == 255);  // Not a white coverage mask.
}

TEST(Layout, EmptyAndHostileInput) {
    const TextLayout empty = lay("");
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_TRUE(empty.quads.empty());
    EXPECT_EQ(empty.preferredWidth, 0);
    EXPECT_EQ(empty.preferredHeight, 0);

    // Each of the three bad bytes, the last being the start of a sequence that never goes on,
    // becomes one replacement character. That mark has a picture, so there are five quads as well.
    const TextLayout bad = lay("a\xFF\xC0z\xE5");
    EXPECT_EQ(bad.characterCount, 5u);
    EXPECT_EQ(bad.quads.size(), 5u);

    const TextLayout noRoom = lay("abc", {}, {0, 0});  // One character a line, nothing lost.
    EXPECT_EQ(noRoom.lines.size(), 3u);
}

TEST(Layout, GradientFadesEachLetterToTheBaselineExceptTaggedOnes) {
    TextSettings s;
    s.color = {1, 1, 0.5f, 1};
    s.gradientColor = glm::vec4(1, 0.5f, 0, 0.5f);
    s.outlineWidth = 2;
    const TextLayout layout = lay("H<color=#ff0000>H</color>", s);
    // No shadow is set, so the two letters give two outlines, at 0 and 1, and then two fills, at 2
    // and 3.
    ASSERT_EQ(layout.quads.size(), 4u);
    const TextQuad& graded = layout.quads[2];
    EXPECT_EQ(graded.kind, QuadKind::Fill);
    // The H stands on the baseline: its bottom takes the gradient's colour; its top (cap height, below the
    // ascender) is already a little way into the fade.
    EXPECT_NEAR(graded.colorBottom.g, 0.5f, 0.01f);
    EXPECT_NEAR(graded.colorBottom.a, 0.5f, 0.01f);
    // Green fades from 1 at the ascender to 0.5 at the baseline, so a value above 0.75 means the
    // top of the H lies in the upper half of the fade.
    EXPECT_LT(graded.color.g, 1.0f);
    EXPECT_GT(graded.color.g, 0.75f);
    EXPECT_EQ(layout.quads[3].color, layout.quads[3].colorBottom);  // Tagged: flat red.
    EXPECT_EQ(layout.quads[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(layout.quads[0].color, layout.quads[0].colorBottom);  // Outlines are flat.
}

}  // namespace

namespace {

// Random mixes of words, Chinese, emoji, tags (good and broken), line breaks and bad bytes at random widths.
TEST(Layout, AnyTextKeepsItsCharactersAndStaysInsideTheAtlas) {
    // Holds cut-off UTF-8 sequences and an unfinished tag on purpose; being joined at random,
    // pieces can also leave tags unclosed or closed twice.
    const char* pieces[] = {
        "spin ",    "jackpot",    " ",     "\n",   "\u8FD9\u4EEC", "\u3002", "\U0001F3B0", "<color=#ff0000>",
        "</color>", "<color=#12", "1,250", "\xFF", "\xE5\xBE",     "\t",     "  ",         "W"};
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1), count(0, 30);
    std::uniform_real_distribution<float> width(0, 300);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (size_t n = count(random); n > 0; --n) text += pieces[piece(random)];
        TextSettings s;
        s.outlineWidth = static_cast<float>(round % 3);
        s.horizontalAlign = static_cast<HorizontalAlign>(round % 3);
        const float w = width(random);
        const TextLayout layout = lay(text, s, {w, 400});
        SCOPED_TRACE(text);
        // Parsed separately with the settings the layout uses, so that chars[i] is the character
        // that the layout calls number i.
        const auto chars = parseRichText(text, true, glm::vec4(1));
        ASSERT_EQ(layout.characterCount, chars.size());
        // Every character is on exactly one line, in order; only line breaks fall between lines.
        uint32_t next = 0;
        // Characters from one line's end to the next line's start belong to no line, and nothing
        // but line breaks may be lost that way.
        const auto onlyBreaks = [&](uint32_t from, uint32_t to) {
            for (uint32_t i = from; i < to; ++i) EXPECT_EQ(chars[i].code, U'\n') << i;
        };
        for (const TextLine& line : layout.lines) {
            ASSERT_GE(line.firstChar, next);
            onlyBreaks(next, line.firstChar);
            next = line.firstChar + line.charCount;
            // Must stop the test on failure, since the loop below reads chars up to this index.
            ASSERT_LE(next, chars.size());
            // Counts the characters that are not blanks, as blanks may hang over the edge. The
            // room is the width less the outline on both sides: 300 with an outline of 2 leaves
            // 296.
            int ink = 0;
            for (uint32_t i = line.firstChar; i < next; ++i) {
                EXPECT_NE(chars[i].code, U'\n');
                ink += chars[i].code != U' ' && chars[i].code != U'\t';
            }
            // Only a single character wider than the room may stick out.
            if (line.width > w - 2 * s.outlineWidth + 0.5f) EXPECT_LE(ink, 1) << line.width;
        }
        // Covers what follows the last line, and the whole text if there are no lines.
        onlyBreaks(next, static_cast<uint32_t>(chars.size()));
        for (const TextQuad& q : layout.quads) {
            ASSERT_LT(q.page, sharedLibrary().atlas().pageCount());
            EXPECT_TRUE(q.uvMin.x >= 0 && q.uvMin.y >= 0 && q.uvMax.x <= 1 && q.uvMax.y <= 1);
            EXPECT_LT(q.charIndex, layout.characterCount);
        }
    }
}

}  // namespace
