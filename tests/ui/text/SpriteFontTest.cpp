/*
 * Lays out text as rows of glyph pictures and compares the visible images, left to right, with
 * positions worked out by hand. `font()` and `digits()` make sprites of known widths, whose names
 * tell the generators which character each one draws, and `shown()` reads the result back from the
 * child objects. Images are pooled and hidden rather than destroyed, so several tests depend on
 * what an earlier text left behind.
 */
#include "../common/WidgetWorld.h"
#include "engine/ui/Image.h"
#include "ui/text/UICharGenerator.h"
#include "ui/text/UIModifiedCharGenerator.h"

using namespace widgettest;
using namespace UITools;

namespace {

std::vector<AssetRef<gfx::Sprite>> font(std::initializer_list<std::pair<const char*, float>> glyphs) {
    std::vector<AssetRef<gfx::Sprite>> out;
    for (auto [name, width] : glyphs) out.emplace_back(AssetName{"kit", name}, WidgetWorld::glyph(name, width));
    return out;
}

/// Digits 20 wide and a comma 10 wide.
std::vector<AssetRef<gfx::Sprite>> digits(bool comma = true) {
    // Only 0 to 5 have a picture, so the test texts keep to these digits. The comma is named by
    // its character code, 44.
    auto f = font({{"num_0", 20}, {"num_1", 20}, {"num_2", 20}, {"num_3", 20}, {"num_4", 20}, {"num_5", 20}});
    if (comma) f.emplace_back(AssetName{"kit", "num_44"}, WidgetWorld::glyph("num_44", 10));
    return f;
}

struct Shown {
    std::vector<float> x;  // Left edges of the visible images, in order.
    std::vector<std::string> sprites;
};

// Reads the active children only, since spare pool images stay as hidden children. The left edge
// is the position less half the width, which holds while the images have a centred pivot.
Shown shown(const Object& o) {
    Shown s;
    for (Object* child : o.children()) {
        if (!child->activeSelf()) continue;
        const Image* image = child->getComponent<Image>();
        const Transform& t = child->transform();
        s.x.push_back(t.localPosition().x - t.rect().size.x / 2);
        s.sprites.push_back(image && image->sprite() ? image->sprite()->name : "");
    }
    return s;
}

}  // namespace

using SpriteFont = WidgetWorld;

// A single character after the last underscore stands for itself, so "num_7" is the digit 7 and
// not code 7. A longer number is a character code, as 44 is the comma. An empty last part gives
// the underscore, and "300" or "xy" give a blank.
TEST(SpriteFontNames, LastPartAfterTheUnderscoreNamesTheCharacter) {
    const std::pair<const char*, char32_t> cases[] = {
        {"num_7", U'7'},  {"icon_c", U'c'},  {"num_", U'_'},   {"num_44", U','}, {"num_46", U'.'},
        {"num_37", U'%'}, {"num_300", U' '}, {"num_xy", U' '}, {"a_b_5", U'5'},  {"x", U'x'},
    };
    for (auto [name, want] : cases) EXPECT_EQ(spriteCharacter(name), want) << name;
}

TEST_F(SpriteFont, LaysOutCharactersAlignedWithTheHalfIntervalShift) {
    Object& o = box("Amount", nullptr, {0, 0}, {300, 40});
    auto& gen = o.addComponent<UIModifiedCharGenerator>();
    gen._ArrSpriteWords(digits());
    gen._fInterval(2);

    gen.SetAlinmentType(EAlinmentType::Left);
    gen.ShowWords("1,250");
    // Each character advances by its width plus the interval of 2: 0, then 0 + 22 = 22, then 22 +
    // 12 = 34 after the narrow comma, then 56 and 78.
    EXPECT_EQ(shown(o).sprites, (std::vector<std::string>{"num_1", "num_44", "num_2", "num_5", "num_0"}));
    EXPECT_EQ(shown(o).x, (std::vector<float>{0, 22, 34, 56, 78}));

    // W = 4 * (20 + 2) + (10 + 2) = 100 holds an interval after the last character too.
    gen.SetAlinmentType(EAlinmentType::Center);
    gen.ShowWords("1,250");
    EXPECT_EQ(shown(o).x.front(), -50);
    gen.SetAlinmentType(EAlinmentType::Right);
    gen.ShowWords("1,250");
    // The last digit begins at -100 + 78 = -22 and ends at -2, one interval short of the origin,
    // because the trailing interval is part of the width.
    EXPECT_EQ(shown(o).x.front(), -100);
}

TEST_F(SpriteFont, SkipsUnknownCharactersAndLeavesGapsForBlanks) {
    Object& o = box("Amount", nullptr, {0, 0}, {300, 40});
    auto& gen = o.addComponent<UIModifiedCharGenerator>();
    gen._ArrSpriteWords(digits(false));
    gen.SetAlinmentType(EAlinmentType::Left);

    gen.ShowWords("1,250");
    EXPECT_EQ(shown(o).x, (std::vector<float>{0, 20, 40, 60})) << "no comma picture: no gap either";

    gen.ShowWords("12 34");
    // A blank moves the next character on by 5 without taking an image: 20 + 20 + 5 = 45. A
    // character that has no picture, like the comma above, moves nothing.
    EXPECT_EQ(shown(o).x, (std::vector<float>{0, 20, 45, 65}));
    gen.ShowWords(" 12");
    EXPECT_EQ(shown(o).x, (std::vector<float>{5, 25})) << "a leading blank shifts the text";
    EXPECT_EQ(gen.poolSize(), 4u) << "spare images are kept, hidden";
}

TEST_F(SpriteFont, TextWidthCountsBlanksAsWritten) {
    Object& o = box("Amount", nullptr, {0, 0}, {300, 40});
    auto& gen = o.addComponent<UIModifiedCharGenerator>();
    gen._ArrSpriteWords(digits());
    gen.SetAlinmentType(EAlinmentType::Left);
    gen.ShowWords("1,250");
    // From the first image's position (its centre, 10) to the fifth's position (80) plus its width (20).
    EXPECT_FLOAT_EQ(gen.GetTextWidth(), 100 - 10);

    // The width takes the text's length, blanks included, as an index into the pool, though blanks
    // own no image. The hidden image's position is read from the object, since it is whatever an
    // earlier text left there.
    gen.ShowWords("1 2");  // Index 2 is past the last visible image: pool image 2 (hidden) is measured.
    const float hiddenEnd = o.child(2)->transform().localPosition().x + 20;
    EXPECT_FLOAT_EQ(gen.GetTextWidth(), hiddenEnd - 10);
    gen.ShowWords("1 2 3 4 5 0 0 0 0");  // Longer than the pool: the end is the origin.
    EXPECT_EQ(gen.poolSize(), 9u);
    // Nine characters make index 8, the last of the nine pooled images, so a hidden image is
    // measured again, this time at the pool's edge.
    gen.ShowWords("1        ");
    EXPECT_FLOAT_EQ(gen.GetTextWidth(), std::abs(o.child(8)->transform().localPosition().x + 20 -
                                                 o.child(0)->transform().localPosition().x));
}

TEST_F(SpriteFont, EmptyFirstTextDestroysChildrenAndReusesImagesAfter) {
    Object& o = box("Amount", nullptr, {0, 0}, {300, 40});
    box("Old0", &o, {0, 0}, {1, 1});
    box("Old1", &o, {0, 0}, {1, 1});
    auto& gen = o.addComponent<UIModifiedCharGenerator>();
    gen._ArrSpriteWords(digits());
    // Even an empty first text removes the children that were there before. The pool's images are
    // then the first children, which `o.child(0)` below relies on.
    gen.ShowWords("");
    EXPECT_EQ(o.childCount(), 0u);

    gen.ShowWords("12");
    Object* first = o.child(0);
    gen.ShowWords("21");
    EXPECT_EQ(o.child(0), first) << "images are reused";
    EXPECT_EQ(o.childCount(), 2u);
}

TEST_F(SpriteFont, TheTwoGeneratorsDifferInWhichDuplicateWinsAndInRepeats) {
    // Both names end in 5 but differ in prefix and width, so the sprite's name shows which one a
    // generator picked: the last for the newer widget, the first for the older.
    auto twoFives = font({{"a_5", 30}, {"b_5", 12}});
    Object& m = box("Modified", nullptr, {0, 0}, {300, 40});
    auto& modified = m.addComponent<UIModifiedCharGenerator>();
    modified._ArrSpriteWords(twoFives);
    modified.ShowWords("5");
    EXPECT_EQ(shown(m).sprites, std::vector<std::string>{"b_5"});
    EXPECT_EQ(modified._ArrSpriteWords().size(), 1u) << "the font keeps one picture per character";

    Object& o = box("Older", nullptr, {0, 0}, {300, 40});
    o.setActive(false);
    auto& older = o.addComponent<UICharGenerator>();
    older._ArrSpriteWork(twoFives);  // Set before it wakes, as content sets it.
    o.setActive(true);
    older.ShowWork("5");
    EXPECT_EQ(shown(o).sprites, std::vector<std::string>{"a_5"});

    // Hiding the image by hand works as a probe: a new layout would switch it on again, so it
    // stays hidden only if the repeated text was skipped.
    Object* image = o.child(0);
    image->setActive(false);
    older.ShowWork("5");
    EXPECT_FALSE(image->activeSelf()) << "the same text twice is laid out once";
    modified.ShowWords("5");
    m.child(0)->setActive(false);
    modified.ShowWords("5");
    EXPECT_TRUE(m.child(0)->activeSelf()) << "the newer widget always lays out again";
}
