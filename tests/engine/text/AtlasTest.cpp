#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <set>

#include "SystemFonts.h"
#include "engine/text/StandardFonts.h"
#include "engine/text/TextLayout.h"
#include "testkit/LogCapture.h"

namespace {

using namespace engine::text;

TEST(Atlas, GlyphPixelsAppearWhereTheQuadPoints) {
    FontLibrary& library = texttest::sharedLibrary();
    const uint64_t before = library.atlas().version();
    const TextLayout layout = layoutText(library, texttest::body(), "H", {}, {200, 100});
    ASSERT_EQ(layout.quads.size(), 1u);
    const TextQuad& q = layout.quads[0];
    EXPECT_GT(library.atlas().version(), before);
    // The middle of the H's left stem is covered; the gap left of the glyph is not.
    EXPECT_GT(texttest::maxAlpha(library.atlas(), q), 250);
    EXPECT_GT(texttest::alphaAt(library.atlas(), q.page, q.uvMin.x + (q.uvMax.x - q.uvMin.x) * 0.1f,
                                (q.uvMin.y + q.uvMax.y) / 2),
              128);
    EXPECT_EQ(texttest::alphaAt(library.atlas(), q.page, q.uvMin.x - 1.0f / library.atlas().pageSize(),
                                (q.uvMin.y + q.uvMax.y) / 2),
              0);
    // The uploader sees the glyph inside the dirty part; once clean, laying out again draws nothing new.
    AtlasPage& page = library.atlas().page(q.page);
    const auto dirty = page.dirty();
    ASSERT_TRUE(dirty.has_value());
    const float size = static_cast<float>(page.size());
    EXPECT_LE(dirty->x, q.uvMin.x * size);
    EXPECT_GE(dirty->x + dirty->width, q.uvMax.x * size);
    page.markClean();
    const uint64_t drawn = library.atlas().version();
    layoutText(library, texttest::body(), "HH", {}, {200, 100});
    EXPECT_EQ(library.atlas().version(), drawn);
    EXPECT_FALSE(page.dirty().has_value());
}

TEST(Atlas, QuadsShowGlyphsUprightInEngineTextureCoordinates) {
    // The bar of a T is at the top of its quad (high v, high y); below the bar's left end there is nothing.
    FontLibrary& library = texttest::sharedLibrary();
    const TextQuad q = layoutText(library, texttest::body(), "T", {}, {200, 100}).quads.at(0);
    const float left = q.uvMin.x + (q.uvMax.x - q.uvMin.x) * 0.1f;
    const float row = 0.5f / library.atlas().pageSize();
    EXPECT_GT(texttest::alphaAt(library.atlas(), q.page, left, q.uvMax.y - 2 * row), 128);
    EXPECT_EQ(texttest::alphaAt(library.atlas(), q.page, left, q.uvMin.y + 2 * row), 0);
    EXPECT_GT(q.max.y, q.min.y);
}

TEST(Atlas, PacksWithoutOverlapAndSaysWhenFull) {
    AtlasPage page(64);
    std::vector<PixelRect> rects;
    while (const auto r = page.allocate(10, 7)) rects.push_back(*r);
    EXPECT_GE(rects.size(), 25u);
    for (size_t i = 0; i < rects.size(); ++i) {
        const PixelRect& a = rects[i];
        EXPECT_GE(a.x, 1);
        EXPECT_LE(a.x + a.width, 63);
        EXPECT_LE(a.y + a.height, 63);
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const PixelRect& b = rects[j];
            const bool apart = a.x + a.width < b.x || b.x + b.width < a.x || a.y + a.height < b.y ||
                               b.y + b.height < a.y;  // At least one pixel of gap.
            EXPECT_TRUE(apart) << i << " " << j;
        }
    }
    EXPECT_FALSE(page.allocate(100, 1).has_value());
}

// A page, new or in place of a dropped one, sends up what was written to it and the gap around it, which a texture
// that held older pictures must not keep; nothing else.
TEST(Atlas, APageIsDirtyWhereWrittenWithTheGapAroundIt) {
    AtlasPage page(64);
    EXPECT_FALSE(page.dirty().has_value());
    const std::vector<uint8_t> picture(10 * 7 * 4, 255);
    const PixelRect first = *page.allocate(10, 7);
    page.write(first, picture.data());
    EXPECT_EQ(page.dirty(), (PixelRect{first.x - 1, first.y - 1, 12, 9}));
    page.markClean();
    PixelRect last;
    while (const auto r = page.allocate(10, 7)) last = *r;  // Down to the last shelf, with its gap below.
    page.write(last, picture.data());
    EXPECT_EQ(page.dirty(), (PixelRect{last.x - 1, last.y - 1, 12, 9}));
}

TEST(Atlas, StartsAgainWhenFullAndTheLayoutStillPointsAtItsGlyphs) {
    testkit::LogCapture log;
    FontLibrary library(128, 1);  // Room for a few dozen glyphs of size 24.
    const std::filesystem::path folders[] = {texttest::kSystemFonts};
    loadStandardFonts(library, folders);
    const Font& font = *library.font("body");
    const TextLayout first = layoutText(library, font, "abcdefghijklmnopqrstuvwxyz", {}, {2000, 100});
    const uint64_t epoch = library.atlas().epoch();
    EXPECT_EQ(first.atlasEpoch, epoch);
    library.atlas().page(0).markClean();
    const uint64_t firstVersion = library.atlas().page(0).version();
    const TextLayout second = layoutText(library, font, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {}, {2000, 100});
    EXPECT_GT(library.atlas().epoch(), epoch);  // The first layout is stale now.
    EXPECT_EQ(second.atlasEpoch, library.atlas().epoch());
    // The page that replaced the dropped one has its pictures to send, and its version keeps rising for the uploader.
    EXPECT_TRUE(library.atlas().page(0).dirty().has_value());
    EXPECT_GT(library.atlas().page(0).version(), firstVersion);
    ASSERT_EQ(second.quads.size(), 26u);
    for (const TextQuad& q : second.quads) {
        ASSERT_LT(q.page, library.atlas().pageCount());
        EXPECT_GT(texttest::maxAlpha(library.atlas(), q), 128);
    }
    // Each glyph of the second text is stored now, and only once.
    EXPECT_EQ(library.atlas().glyphCount(), 26u);
    EXPECT_TRUE(log.errors().empty());
}

// The glyphs of texts gone from view stay until the atlas starts again; the texts in view then draw from the first
// page and the next. Between frames the atlas starts again once it has grown past what was in view after its last
// start, and a text that alone needs two pages is not made again frame after frame.
TEST(Atlas, SettlesTheTextsInViewOnAsFewPagesAsTheyNeed) {
    FontLibrary library(128, 4);  // One page holds the 26 letters of one case at size 24, not both.
    const std::filesystem::path folders[] = {texttest::kSystemFonts};
    loadStandardFonts(library, folders);
    const Font& font = *library.font("body");
    GlyphAtlas& atlas = library.atlas();
    const auto pagesOf = [](const TextLayout& layout) {
        std::set<uint16_t> pages;
        for (const TextQuad& q : layout.quads) pages.insert(q.page);
        return pages.size();
    };
    layoutText(library, font, "abcdefghijklmnopqrstuvwxyz", {}, {2000, 100});  // Shown, then gone.
    EXPECT_FALSE(atlas.settle(false));
    const TextLayout spilled = layoutText(library, font, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {}, {2000, 100});
    EXPECT_EQ(pagesOf(spilled), 2u);
    const uint64_t epoch = atlas.epoch();
    EXPECT_TRUE(atlas.settle(false));
    EXPECT_GT(atlas.epoch(), epoch);  // The text in view is laid out again in the next frame...
    const TextLayout again = layoutText(library, font, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {}, {2000, 100});
    EXPECT_EQ(pagesOf(again), 1u);  // ...on one page,
    EXPECT_EQ(atlas.glyphCount(), 26u);
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(atlas.settle(false));  // and stays there.

    // Both cases in view at once take two pages: that is what they need, and it holds until a third is added.
    layoutText(library, font, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", {}, {4000, 100});
    ASSERT_EQ(atlas.pageCount(), 2u);
    EXPECT_TRUE(atlas.settle(false));
    const TextLayout both =
        layoutText(library, font, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", {}, {4000, 100});
    EXPECT_EQ(pagesOf(both), 2u);
    const uint64_t settled = atlas.epoch();
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(atlas.settle(false));
    EXPECT_EQ(atlas.epoch(), settled);
    TextSettings large;
    large.size = 40;
    layoutText(library, font, "abcdefghijklmnopqrstuvwxyz", large, {4000, 100});
    ASSERT_EQ(atlas.pageCount(), 3u);
    EXPECT_TRUE(atlas.settle(false));
}

// A loading overlay coming up over a page more than half taken by glyphs laid out since the last start hides a start,
// so that the next screen finds room on the page; once a cover, and not for a page with room or nothing new.
TEST(Atlas, StartsAgainAsAnOverlayComesUpOverACrowdedPage) {
    FontLibrary library(128, 4);  // The 26 letters of one case at size 30 take most of a page.
    const std::filesystem::path folders[] = {texttest::kSystemFonts};
    loadStandardFonts(library, folders);
    const Font& font = *library.font("body");
    GlyphAtlas& atlas = library.atlas();
    TextSettings settings;
    settings.size = 30;
    layoutText(library, font, "ab", settings, {2000, 100});
    EXPECT_FALSE(atlas.settle(true));  // Room left on the page.
    EXPECT_FALSE(atlas.settle(false));
    layoutText(library, font, "abcdefghijklmnopqrstuvwxyz", settings, {2000, 100});
    ASSERT_EQ(atlas.pageCount(), 1u);
    EXPECT_FALSE(atlas.settle(false));  // In view: the page still serves.
    const uint64_t epoch = atlas.epoch();
    EXPECT_TRUE(atlas.settle(true));
    EXPECT_GT(atlas.epoch(), epoch);
    layoutText(library, font, "abcdefghijklmnopqrstuvwxyz", settings, {2000, 100});  // Still in view under the overlay.
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(atlas.settle(true));
    EXPECT_FALSE(atlas.settle(false));
    EXPECT_FALSE(atlas.settle(true));  // The next cover: nothing new since the start.
    EXPECT_EQ(atlas.glyphCount(), 26u);
}

TEST(Fonts, FindsFamiliesByNameAndStyle) {
    FontLibrary& library = texttest::sharedLibrary();
    const std::filesystem::path folders[] = {"/nonexistent", texttest::kSystemFonts};
    const auto bold = library.findFont("league spartan", "Bold", folders);
    ASSERT_TRUE(bold.has_value());
    EXPECT_EQ(bold->path.filename(), "LeagueSpartan-Bold.otf");
    const auto fallback = library.findFont("Lobster Two", "Heavy", folders);  // No such style: Regular.
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(fallback->path.filename(), "LobsterTwo-Regular.otf");
    const auto mono = library.findFont("WenQuanYi Micro Hei Mono", "Regular", folders);
    ASSERT_TRUE(mono.has_value());
    EXPECT_EQ(mono->index, 1);  // The second face of the collection.
    EXPECT_FALSE(library.findFont("No Such Family", "Regular", folders).has_value());
}

TEST(Fonts, EveryPackedFileIsAFontByItsNameWithTheFallbacks) {
    FontLibrary& library = texttest::sharedLibrary();
    const auto extraBold = library.font("LeagueSpartan-ExtraBold");
    ASSERT_NE(extraBold, nullptr);
    EXPECT_EQ(extraBold->primary().style(), "ExtraBold");
    ASSERT_EQ(extraBold->faces().size(), 3u);
    EXPECT_EQ(extraBold->faces()[1]->family(), "WenQuanYi Micro Hei");
    EXPECT_TRUE(extraBold->faces()[2]->isColor());
    // The Chinese face is not its own fallback, and one file is opened once.
    EXPECT_EQ(library.font("wqy-microhei")->faces().size(), 2u);
    EXPECT_EQ(library.font("wqy-microhei")->faces()[0], extraBold->faces()[1]);
    EXPECT_EQ(library.font("bold")->faces()[0], library.font("LeagueSpartan-Bold")->faces()[0]);
}

TEST(Fonts, RefusesWhatIsNoFont) {
    FontLibrary library;
    EXPECT_THROW(library.loadFace(std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}), FontError);
    EXPECT_THROW(library.loadFace(FontFile{"/nonexistent/font.ttf"}), FontError);
    EXPECT_THROW(library.addFont("empty", {}), FontError);
    const std::filesystem::path none[] = {"/nonexistent"};
    testkit::LogCapture log;  // The missing fallbacks are warned about first.
    EXPECT_THROW(loadStandardFonts(library, none), FontError);
}

}  // namespace
