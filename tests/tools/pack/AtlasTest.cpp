// Atlas pages: power-of-two sizes, no overlaps, independent of input order, edges extruded into the padding.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "Atlas.h"

namespace pack {
namespace {

// Only the first channel is the shade; the next two hold the pixel's own x and y modulo 256. A
// pixel thus tells which picture it came from and where it lay: (299, 5) carries 43 and 5.
Image solid(int w, int h, uint8_t shade) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.at(x, y);
            p[0] = shade, p[1] = static_cast<uint8_t>(x), p[2] = static_cast<uint8_t>(y), p[3] = 255;
        }
    }
    return image;
}

TEST(Atlas, PlacesEveryPictureOnceOnPowerOfTwoPages) {
    std::vector<Image> images;
    // The fixed seed gives the same pictures on each run, 20 to 319 wide and 20 to 219 high.
    std::mt19937 random(7);
    for (int i = 0; i < 60; ++i) images.push_back(solid(20 + random() % 300, 20 + random() % 200, uint8_t(i)));
    images.push_back(solid(2000, 1200, 200));  // Two of these force a second page.
    images.push_back(solid(1900, 1100, 201));
    std::vector<AtlasInput> inputs;
    // The inputs point into `images`, so they are made only once it has stopped growing; a later
    // push_back could move the pictures.
    for (size_t i = 0; i < images.size(); ++i) inputs.push_back({"p" + std::to_string(i), &images[i]});

    Atlas atlas = packAtlas(inputs);
    ASSERT_GE(atlas.pages.size(), 2u);
    for (const Image& page : atlas.pages) {
        EXPECT_LE(page.width, kAtlasMaxSide);
        EXPECT_LE(page.height, kAtlasMaxSide);
        // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 &
        // 999 is 992.
        EXPECT_EQ(page.width & (page.width - 1), 0) << page.width;
        EXPECT_EQ(page.height & (page.height - 1), 0) << page.height;
    }
    const int pad = kAtlasPadding;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const Placement& a = atlas.placements[i];
        const Image& page = atlas.pages[a.page];
        EXPECT_EQ(a.w, images[i].width);
        EXPECT_EQ(a.h, images[i].height);
        ASSERT_GE(a.x - pad, 0);
        ASSERT_LE(a.x + a.w + pad, page.width);
        ASSERT_GE(a.y - pad, 0);
        ASSERT_LE(a.y + a.h + pad, page.height);
        EXPECT_TRUE(std::equal(page.at(a.x, a.y), page.at(a.x, a.y) + 4, images[i].at(0, 0)));
        EXPECT_TRUE(std::equal(page.at(a.x - pad, a.y), page.at(a.x - pad, a.y) + 4, images[i].at(0, 0)))
            << "the left edge is extruded";
        EXPECT_TRUE(std::equal(page.at(a.x + a.w + pad - 1, a.y + a.h + pad - 1),
                               page.at(a.x + a.w + pad - 1, a.y + a.h + pad - 1) + 4, images[i].at(a.w - 1, a.h - 1)))
            << "the bottom-right corner is extruded";
        // Both rectangles are widened by the padding. With a padding of 2, a picture 10 wide at x
        // = 2 reaches to 14, so a neighbour on its right starts at 16 or later.
        for (size_t k = 0; k < i; ++k) {
            const Placement& b = atlas.placements[k];
            bool apart = a.page != b.page || a.x + a.w + pad <= b.x - pad || b.x + b.w + pad <= a.x - pad ||
                         a.y + a.h + pad <= b.y - pad || b.y + b.h + pad <= a.y - pad;
            EXPECT_TRUE(apart) << "p" << i << " overlaps p" << k;
        }
    }

    // Only the pages are compared, because the placements follow the order of the inputs and so
    // differ by design.
    std::vector<AtlasInput> shuffled = inputs;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    Atlas again = packAtlas(shuffled);
    ASSERT_EQ(again.pages.size(), atlas.pages.size());
    for (size_t p = 0; p < atlas.pages.size(); ++p) EXPECT_EQ(again.pages[p].rgba, atlas.pages[p].rgba);
}

}  // namespace
}  // namespace pack
