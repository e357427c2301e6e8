// Pictures of bundles decode on the loading threads and go to the GPU ahead of their first draw, a few a frame.
#include <gtest/gtest.h>

#include <vector>

#include "GfxFixture.h"
#include "engine/gfx/PixelJob.h"
#include "testkit/LogCapture.h"

using namespace gfxtest;

namespace {

// A picture of distinct pixels, so that a flipped or shifted copy shows.
Image pattern(glm::ivec2 size) {
    Image image(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) image.set(x, y, Color32(uint8_t(x * 40), uint8_t(y * 40), 90, 255));
    return image;
}

// A file of an open bundle: its bytes, kept alive by the bundle.
struct File {
    explicit File(const Image& image) : bytes(std::make_shared<std::vector<uint8_t>>(image.encodePng())) {}
    std::span<const uint8_t> view() const { return *bytes; }
    std::shared_ptr<std::vector<uint8_t>> bytes;
};

bool samePixels(const Image& a, const Image& b) {
    return a.size() == b.size() && std::equal(a.bytes().begin(), a.bytes().end(), b.bytes().begin());
}

class PictureLoading : public Pixels {
protected:
    Image frame(const std::shared_ptr<Texture>& texture) {
        DrawList list;
        list.addQuad({}, {nullptr, texture}, quad(-32, -32, 32, 32));
        return draw(list);
    }
    // Whether `texture`, drawn over the whole target, shows `expected` texel for texel.
    bool showsWhole(const std::shared_ptr<Texture>& texture, const Image& expected) {
        texture->setFilter(FilterMode::Point);
        const Image drawn = frame(texture);
        const glm::vec2 texel = glm::vec2(kSide) / glm::vec2(expected.size());
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (at(drawn, -32 + (float(x) + 0.5f) * texel.x, 32 - (float(y) + 0.5f) * texel.y) != expected.at(x, y))
                    return false;
        return true;
    }
};

}  // namespace

TEST(PictureSize, ReadFromTheHeaderAlone) {
    const std::vector<uint8_t> png = pattern({5, 3}).encodePng();
    // A JPEG's start, an application segment, then a baseline frame of 7 rows of 9 columns.
    const std::vector<uint8_t> jpeg = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x04, 0x00, 0x00, 0xff,
                                       0xc0, 0x00, 0x11, 0x08, 0x00, 0x07, 0x00, 0x09, 0x03};
    std::vector<uint8_t> hugePng = png;
    hugePng[18] = 0x7f;  // width above 8 million
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        std::optional<glm::ivec2> size;
    } cases[] = {
        {"png", png, glm::ivec2(5, 3)},
        {"jpeg", jpeg, glm::ivec2(9, 7)},
        {"png cut in its header", {png.begin(), png.begin() + 20}, std::nullopt},
        {"png too big", hugePng, std::nullopt},
        {"jpeg whose scan comes before any frame", {0xff, 0xd8, 0xff, 0xda, 0x00, 0x02, 0xff, 0xc0}, std::nullopt},
        {"no picture",
         {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Image::readSize(c.bytes), c.size) << c.what;
}

// Decoded on the loading threads, the picture is the one decoded here, drawn right side up, and its pixels go once it
// is on the GPU.
TEST_F(PictureLoading, DecodedOffTheEngineThreadIsTheSamePicture) {
    const Image picture = pattern({6, 4});
    const File file(picture);
    auto texture = Texture::decodeLater(file.view(), file.bytes, "page");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->size(), glm::ivec2(6, 4)) << "known at once, from the header";
    const auto here = Texture::decode(file.view());
    texture->setFilter(FilterMode::Point);
    here->setFilter(FilterMode::Point);
    EXPECT_TRUE(samePixels(frame(texture), frame(here)));
    EXPECT_TRUE(texture->resident());
    ASSERT_NE(texture->image(), nullptr) << "made again from the file for a reader";
    EXPECT_TRUE(samePixels(*texture->image(), picture));
}

TEST_F(PictureLoading, APictureThatDoesNotDecodeStaysBlankAndIsNamedOnce) {
    File file(pattern({4, 4}));
    file.bytes->resize(40);  // the header, then nothing of the picture
    testkit::LogCapture log;
    auto texture = Texture::decodeLater(file.view(), file.bytes, "kit:atlas/0.png");
    ASSERT_NE(texture, nullptr);
    frame(texture);
    frame(texture);
    EXPECT_EQ(texture->image(), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("kit:atlas/0.png"), std::string::npos) << log.errors()[0];

    std::string error;
    const std::vector<uint8_t> garbage(64, 7);
    EXPECT_EQ(Texture::decodeLater(garbage, nullptr, "garbage", &error), nullptr);
    EXPECT_NE(error.find("garbage"), std::string::npos) << error;
}

// Each frame sends the oldest ready pictures up to the budget; none is lost, and one drawn before its turn goes up at
// its draw and leaves the queue.
TEST_F(PictureLoading, TheUploadBudgetDefersButNeverLosesAPicture) {
    std::vector<File> files;
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 4; ++i) {
        files.emplace_back(pattern({8 + i, 8}));
        textures.push_back(Texture::decodeLater(files.back().view(), files.back().bytes));
    }
    PixelJob::waitForThreads();
    EXPECT_EQ(Texture::aheadCount(), 4u);
    EXPECT_EQ(Texture::uploadAhead(8 * 8 * 4), 1u);
    EXPECT_TRUE(textures[0]->resident()) << "oldest first";
    EXPECT_FALSE(textures[1]->resident());

    frame(textures[3]);
    EXPECT_TRUE(textures[3]->resident()) << "drawn before its turn, it went up at once";
    EXPECT_EQ(Texture::aheadCount(), 2u);

    EXPECT_EQ(Texture::uploadAhead(size_t(9 * 8 * 4)), 1u) << "the budget holds the second back";
    EXPECT_EQ(Texture::uploadAhead(size_t{1} << 20), 1u);
    EXPECT_EQ(Texture::aheadCount(), 0u);
    for (size_t i = 0; i < textures.size(); ++i) {
        ASSERT_TRUE(textures[i]->resident()) << i;
        ASSERT_NE(textures[i]->image(), nullptr);
        EXPECT_TRUE(samePixels(*textures[i]->image(), pattern({8 + int(i), 8}))) << i;
    }

    renderer().beginFrame();
    Texture::releaseIdle(0);
    EXPECT_TRUE(textures[1]->resident()) << "sent up ahead, it stays until its first draw";
    EXPECT_FALSE(textures[3]->resident()) << "drawn and idle, it goes";
}

// A picture bigger than a frame's share goes up in bands of rows over several frames, the next picture in line taking
// what the share leaves; it counts as up only once whole, and one drawn between its bands shows whole.
TEST_F(PictureLoading, ABigPictureGoesUpInBandsOfRows) {
    const Image bigPicture = pattern({6, 8}), nextPicture = pattern({5, 8}), smallPicture = pattern({2, 2});
    const File files[] = {File(bigPicture), File(nextPicture), File(smallPicture)};
    std::vector<std::shared_ptr<Texture>> textures;
    for (const File& file : files) textures.push_back(Texture::decodeLater(file.view(), file.bytes));
    const auto &big = textures[0], &next = textures[1], &small = textures[2];
    PixelJob::waitForThreads();

    const size_t threeRows = 6 * 4 * 3;
    EXPECT_EQ(Texture::uploadAhead(threeRows), 0u);
    EXPECT_EQ(Texture::uploadAhead(threeRows), 0u);
    EXPECT_FALSE(big->resident()) << "six rows of eight are up";
    EXPECT_EQ(Texture::aheadCount(), 3u);
    EXPECT_EQ(Texture::uploadAhead(threeRows), 1u) << "its last two rows, then a row of the next";
    EXPECT_TRUE(big->resident());
    EXPECT_FALSE(next->resident());
    EXPECT_EQ(Texture::aheadCount(), 2u);
    EXPECT_TRUE(showsWhole(big, bigPicture));

    EXPECT_TRUE(showsWhole(next, nextPicture)) << "drawn between its bands, it sent the rest";
    EXPECT_TRUE(next->resident());
    EXPECT_EQ(Texture::uploadAhead(threeRows), 1u);
    EXPECT_TRUE(small->resident());
    EXPECT_EQ(Texture::aheadCount(), 0u);

    // Its pixels were let go once it was up whole: it goes up again from its file after its GPU copy went.
    big->releaseGpu();
    renderer().beginFrame();
    EXPECT_TRUE(showsWhole(big, bigPicture));

    // Asked to go up soon after that, it decodes its file again on the loading threads and goes up ahead, rather
    // than waiting in line, without pixels, until its draw.
    next->releaseGpu();
    ASSERT_FALSE(next->decoded());
    Texture::uploadSoon(next);
    PixelJob::waitForThreads();
    EXPECT_TRUE(next->decoded());
    EXPECT_EQ(Texture::uploadAhead(size_t{1} << 20), 1u);
    EXPECT_TRUE(next->resident());
    renderer().beginFrame();
    EXPECT_TRUE(showsWhole(next, nextPicture));
    EXPECT_EQ(renderer().stats().picturesMade, 0) << "none decoded on the engine thread";
}

// In a frame the player sees, the frame that makes a big picture's storage sends no rows besides; its rows follow on
// the next frames, and each frame's counts say what went up, ahead or at the draw.
TEST_F(PictureLoading, AFrameInViewMakesABigPicturesStorageAlone) {
    const Image bigPicture = pattern({6, 8}), smallPicture = pattern({2, 2});
    const File files[] = {File(bigPicture), File(smallPicture)};
    renderer().beginFrame();
    const auto big = Texture::decodeLater(files[0].view(), files[0].bytes);
    const auto small = Texture::decodeLater(files[1].view(), files[1].bytes);
    PixelJob::waitForThreads();

    const size_t row = 6 * 4, threeRows = 3 * row;
    EXPECT_EQ(Texture::uploadAhead(threeRows, true), 0u);
    EXPECT_EQ(renderer().stats().bytesStored, 8 * row);
    EXPECT_EQ(renderer().stats().bytesAhead, 0u) << "its storage alone";
    EXPECT_FALSE(big->resident());
    EXPECT_EQ(Texture::uploadAhead(threeRows, true), 0u);
    EXPECT_EQ(Texture::uploadAhead(threeRows, true), 0u);
    EXPECT_FALSE(big->resident()) << "six rows of eight are up";
    EXPECT_EQ(Texture::uploadAhead(threeRows, true), 1u) << "its last two rows, then the small one's storage and a row";
    EXPECT_TRUE(big->resident());
    EXPECT_FALSE(small->resident());
    EXPECT_EQ(renderer().stats().bytesAhead, 8 * row + 2 * 4);
    EXPECT_EQ(renderer().stats().bytesStored, 8 * row + 2 * 2 * 4);

    EXPECT_TRUE(showsWhole(big, bigPicture));
    EXPECT_TRUE(showsWhole(small, smallPicture)) << "drawn before its last band, it sent the rest";
    EXPECT_EQ(renderer().stats().bytesAtDraw, size_t{2 * 4});
    EXPECT_EQ(renderer().stats().picturesAtDraw, 0) << "none went up whole at its draw";
}

// Pixels kept until the first draw are read without decoding the picture again; drawn, they go as the others' went
// once up.
TEST_F(PictureLoading, PixelsKeptUntilTheFirstDrawAreNotDecodedAgain) {
    const Image picture = pattern({4, 4});
    const File kept(picture), plain(pattern({3, 4}));
    renderer().beginFrame();
    const auto page = Texture::decodeLater(kept.view(), kept.bytes);
    const auto other = Texture::decodeLater(plain.view(), plain.bytes);
    page->keepPixelsUntilDrawn();
    PixelJob::waitForThreads();
    EXPECT_EQ(Texture::uploadAhead(size_t{1} << 20, true), 2u);
    ASSERT_NE(page->image(), nullptr);
    EXPECT_TRUE(samePixels(*page->image(), picture));
    EXPECT_EQ(renderer().stats().picturesMade, 0) << "its pixels were kept";
    ASSERT_NE(other->image(), nullptr);
    EXPECT_EQ(renderer().stats().picturesMade, 1) << "decoded again";

    EXPECT_TRUE(showsWhole(page, picture));
    ASSERT_NE(page->image(), nullptr);
    EXPECT_EQ(renderer().stats().picturesMade, 2) << "let go at its first draw";

    // One never drawn lets them go when an unused picture would leave the GPU.
    const File unseen(picture);
    const auto idle = Texture::decodeLater(unseen.view(), unseen.bytes);
    idle->keepPixelsUntilDrawn();
    PixelJob::waitForThreads();
    Texture::uploadAhead(size_t{1} << 20, true);
    Texture::releaseIdle(1000);
    ASSERT_NE(idle->image(), nullptr);
    EXPECT_EQ(renderer().stats().picturesMade, 2) << "not idle for long yet";
    renderer().beginFrame();
    Texture::releaseIdle(1);
    ASSERT_NE(idle->image(), nullptr);
    EXPECT_EQ(renderer().stats().picturesMade, 1) << "decoded again in this frame";
    EXPECT_TRUE(idle->resident()) << "still up for its first draw";
}

// A prefetch is taken by the texture made of those very bytes; one nothing takes is given up and lets its bundle go,
// and so does a texture dropped while its decode waits.
TEST(PictureLoadingThreads, PrefetchesAreTakenOrDroppedWithWhatTheyHold) {
    ASSERT_EQ(engine::gfx::prefetchedCount(), 0u);
    const File taken(pattern({4, 4}));
    File left(pattern({3, 4}));
    prefetchPicture(taken.view(), taken.bytes);
    prefetchPicture(left.view(), left.bytes);
    const std::vector<uint8_t> other = pattern({4, 5}).encodePng();
    EXPECT_EQ(takePrefetched(other), nullptr);

    const std::vector<uint8_t> copy(taken.bytes->begin(), taken.bytes->end());
    auto texture = Texture::decodeLater(copy, nullptr);
    EXPECT_EQ(prefetchedCount(), 1u) << "a copy of the file read out of its bundle takes its decode";
    ASSERT_NE(texture->image(), nullptr);
    EXPECT_TRUE(samePixels(*texture->image(), pattern({4, 4})));

    std::weak_ptr<std::vector<uint8_t>> leftBundle = left.bytes;
    left.bytes.reset();
    EXPECT_EQ(dropStalePrefetches(std::chrono::hours(1)), 0u) << "not stale yet";
    EXPECT_EQ(dropStalePrefetches(std::chrono::seconds(0)), 1u);
    PixelJob::waitForThreads();
    EXPECT_TRUE(leftBundle.expired()) << "the dropped decode let its bundle go";

    // Dropped while its decode may still be queued or running: the job lets its file go when it is done.
    auto dropped = std::make_shared<std::vector<uint8_t>>(pattern({64, 64}).encodePng());
    std::weak_ptr<std::vector<uint8_t>> droppedBundle = dropped;
    auto pending = Texture::decodeLater(*dropped, dropped);
    dropped.reset();
    pending.reset();
    PixelJob::waitForThreads();
    EXPECT_TRUE(droppedBundle.expired());
}
