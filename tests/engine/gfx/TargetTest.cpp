/*
 * Exercises render targets, textures and images by drawing simple quads, reading the pixels back
 * and comparing colours at chosen points. The target tests use the fixture's square target of
 * kSide pixels, where one world unit covers one pixel. The fixture's at() counts from the centre
 * with y up, while Image::at() counts from the top-left with y down. Texture tests follow pixels
 * from memory to the GPU, through an idle release and up again, so the order of drawing,
 * beginFrame and releaseIdle matters in them. The image tests need no renderer and check PNG data
 * and error reports.
 */
#include "GfxFixture.h"
#include "engine/gfx/Blur.h"

using namespace gfxtest;

using Targets = Pixels;

TEST_F(Targets, RenderTextureIsSampledLikeAnyTexture) {
    DrawList first;
    first.addQuad({}, {}, quad(-32, 0, 32, 32, {0, 1, 0, 1}));  // Top half green on red.
    renderer().render(first, m_camera, m_target.get());

    // A second target is needed because m_target is now the texture being read, and a GL draw must
    // not sample the texture it writes to.
    auto screenTarget = RenderTexture::create({kSide, kSide});
    DrawList second;
    second.addQuad({}, {nullptr, m_target}, quad(-32, -32, 32, 32));
    renderer().render(second, m_camera, screenTarget.get());
    const Image image = renderer().readPixels(screenTarget.get());
    EXPECT_EQ(at(image, 0, 16), Color32(0, 255, 0, 255)) << "not upside down";
    EXPECT_EQ(at(image, 0, -16), Color32(255, 0, 0, 255));

    // Row 60 lies in the green top half, so the area's y counts up from the bottom. Of the rows
    // asked for, only 64 - 60 = 4 exist.
    const Image corner = renderer().readPixels(screenTarget.get(), glm::ivec4(0, 60, 10, 100));
    EXPECT_EQ(corner.size(), glm::ivec2(10, 4)) << "the area is clipped to the target";
    EXPECT_EQ(corner.at(0, 0), Color32(0, 255, 0, 255));
}

TEST_F(Targets, ViewportDrawsIntoPartOfTheTarget) {
    // Covers columns 32 to 63. The other half is expected to be fully transparent, which holds
    // only while nothing has been drawn into the target before.
    m_camera.viewport = {{0.5f, 0}, {1, 1}};
    m_camera.background = {0, 0, 1, 1};
    DrawList none;
    const Image image = draw(none);
    EXPECT_EQ(image.at(8, 32), Color32(0, 0, 0, 0)) << "left half untouched by the clear";
    EXPECT_EQ(image.at(56, 32), Color32(0, 0, 255, 255));
}

TEST_F(Targets, TextureUpdatesSurviveReleaseAndReupload) {
    auto texture = Texture::create(Image({4, 4}, {255, 0, 0, 255}));
    texture->setFilter(FilterMode::Point);
    auto frame = [&] {
        DrawList list;
        list.addQuad({}, {nullptr, texture}, quad(-32, -32, 32, 32));
        return draw(list);
    };
    // The first frame puts the texture on the GPU, so the update below has to reach a copy that is
    // already there.
    frame();
    EXPECT_TRUE(texture->resident());
    texture->update({0, 0}, Image({2, 2}, {0, 0, 255, 255}));  // Top-left quarter.
    Image image = frame();
    EXPECT_EQ(at(image, -16, 16), Color32(0, 0, 255, 255));
    EXPECT_EQ(at(image, 16, -16), Color32(255, 0, 0, 255));
    // Two pixels from 3 on would end at 5, beyond the 4 x 4 texture: an update that does not fit
    // throws and is not clipped.
    EXPECT_THROW(texture->update({3, 3}, Image({2, 2})), std::out_of_range);

    // The last draw belongs to the frame before; starting a new one without drawing the texture
    // lets releaseIdle(1) count it as idle.
    renderer().beginFrame();
    EXPECT_GE(Texture::releaseIdle(1), 1u);
    EXPECT_FALSE(texture->resident());
    EXPECT_TRUE(m_target->resident()) << "render textures keep their content";
    // Resized while off the GPU, so the kept pixels must come from memory and the next frame
    // uploads them in the new size.
    texture->resize({8, 4});  // Grows to the right, like a glyph atlas.
    image = frame();
    EXPECT_TRUE(texture->resident());
    // Eight texels now span 64 pixels, 8 pixels each. x = -28 is column 4, in texel 0, which the
    // update made blue; x = 16 is column 48, in texel 6 of the added half.
    EXPECT_EQ(at(image, -28, 16), Color32(0, 0, 255, 255)) << "kept pixels at the top-left";
    EXPECT_EQ(at(image, 16, 0), Color32(255, 0, 0, 255)) << "the transparent new half shows the background";
    // Pixel rows count down from the top but v counts up, so rows 0 to 2 of 4 become v 0.5 to 1;
    // columns 0 to 4 of 8 become u 0 to 0.5.
    EXPECT_EQ(texture->uvOfPixels({0, 0, 4, 2}), (Rect{{0, 0.5f}, {0.5f, 1}}));
}

// A picture decoded from a file holds its pixels only until it is on the GPU, and makes them again, right side up,
// for a reader and for the upload after an idle release; one that was changed keeps its own.
TEST_F(Targets, ADecodedTextureDropsItsPixelsOnTheGpuAndMakesThemAgain) {
    Image picture({4, 4}, {255, 0, 0, 255});
    picture.set(0, 0, {0, 255, 0, 255});  // Top-left pixel green.
    const std::vector<uint8_t> png = picture.encodePng();
    int made = 0;
    // The callback is how the texture gets its pixels back. It captures png and made by reference,
    // so both must outlive any call to it; made counts the decodes.
    auto texture = Texture::create(picture, "from a file", [&] {
        ++made;
        return Image::decode(png);
    });
    texture->setFilter(FilterMode::Point);
    auto frame = [&] {
        DrawList list;
        list.addQuad({}, {nullptr, texture}, quad(-32, -32, 32, 32));
        return draw(list);
    };
    // Each texel covers 16 x 16 pixels, so this point falls well inside the single green one. One
    // differing corner is enough to reveal a flipped picture.
    EXPECT_EQ(at(frame(), -28, 28), Color32(0, 255, 0, 255));
    EXPECT_EQ(made, 0) << "the first upload takes the pixels it was made with";
    // Asking for the image is what triggers the decode, since the upload dropped the pixels.
    ASSERT_NE(texture->image(), nullptr);
    EXPECT_EQ(made, 1) << "dropped once on the GPU, made again for a reader";
    EXPECT_EQ(texture->image()->at(0, 0), Color32(0, 255, 0, 255)) << "not the upside-down upload copy";

    // The reader's copy goes up after a release and is dropped there; the next release makes it again.
    for (const int decodes : {1, 2}) {
        renderer().beginFrame();
        EXPECT_GE(Texture::releaseIdle(1), 1u);
        const Image again = frame();
        // In the first pass the reader's copy is still in memory and goes up, so the count stays
        // at 1. That upload drops it, so the second pass has to decode and reaches 2.
        EXPECT_EQ(made, decodes);
        EXPECT_EQ(at(again, -28, 28), Color32(0, 255, 0, 255)) << "the upload after the release is right side up";
        EXPECT_EQ(at(again, 28, -28), Color32(255, 0, 0, 255));
    }

    // The second pass dropped the pixels again, so changing one needs a third decode. From then on
    // the decoded file no longer matches the texture, so the pixels must be kept: the later
    // image() call leaves the count at 3.
    texture->update({1, 1}, Image({1, 1}, {0, 0, 255, 255}));
    frame();
    ASSERT_NE(texture->image(), nullptr);
    EXPECT_EQ(made, 3) << "changed pixels are the texture's own and stay";
    EXPECT_EQ(texture->image()->at(1, 1), Color32(0, 0, 255, 255));
}

TEST_F(Targets, BlurSpreadsALineAndKeepsTheTotal) {
    // A black background makes the row's sum count the band's light alone.
    m_camera.background = {0, 0, 0, 1};
    DrawList list;
    list.addQuad({}, {}, quad(-2, -32, 2, 32));  // A white band 4 pixels wide.
    renderer().render(list, m_camera, m_target.get());
    auto blurred = RenderTexture::create({kSide, kSide});
    gaussianBlur(renderer(), *m_target, blurred.get(), {1, 1.0f, 2});
    const Image image = renderer().readPixels(blurred.get());
    EXPECT_LT(at(image, 0, 0).r, 250) << "the band's centre dims";
    // The band ends at x = 2, so x = 5 was black before the blur; x = 28 is too far away for any
    // light to arrive.
    EXPECT_GT(at(image, 5, 0).r, 20) << "light reaches beside the band";
    EXPECT_EQ(at(image, 28, 0).r, 0) << "but not far";
    int sum = 0;
    for (int x = 0; x < kSide; ++x) sum += image.at(x, 32).r;
    // Four white columns hold 4 * 255 = 1020. A fifth of that, 204, is allowed for rounding and
    // for the filter's weights.
    EXPECT_NEAR(sum, 4 * 255, 4 * 255 / 5) << "a blur moves light, it does not make it";
    // The blur borrows temporary targets; finding some in the pool afterwards shows that they were
    // handed back.
    EXPECT_GT(RenderTexture::pooledTemporaries(), 0u) << "temporaries go back to the pool";
}

TEST(Screen, SavedShotIsThePictureOnScreen) {
    Renderer& r = window().renderer();
    CameraView camera = CameraView::forCanvas(screen::current());
    camera.clear = ClearMode::Color;
    camera.background = {0, 0.5f, 1, 1};
    DrawList none;
    // No target is passed, so this draws to the screen, which is what saveScreen reads.
    r.render(none, camera);
    const std::string path = ::testing::TempDir() + "gfx-shot.png";
    std::string error;
    ASSERT_TRUE(r.saveScreen(path, &error)) << error;
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> bytes(1 << 16);
    // Cut to the length fread returned, so the decoder gets the file's bytes without the buffer's
    // trailing zeros.
    bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
    fclose(f);
    // Removed before the picture is checked, so a failing check below leaves no file behind.
    std::remove(path.c_str());
    auto shot = Image::decode(bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), screen::current().pixelSize());
    // Half of 255 is 127.5, which is stored as 128.
    EXPECT_EQ(shot->at(10, 10), Color32(0, 128, 255, 255));
    // A path that cannot be written must give false and an error naming it, not an exception.
    EXPECT_FALSE(r.saveScreen("/no/such/folder/shot.png", &error));
    EXPECT_NE(error.find("/no/such/folder"), std::string::npos) << error;
}

TEST(Image, PngRoundTripAndBadBytes) {
    Image image({3, 2}, {10, 20, 30, 255});
    // A half-transparent pixel with strong colour: it must come back unchanged, so colours are not
    // multiplied by alpha on the way.
    image.set(2, 1, {200, 100, 0, 128});
    const auto png = image.encodePng();
    ASSERT_FALSE(png.empty());
    auto back = Image::decode(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), image.size());
    EXPECT_EQ(back->at(2, 1), Color32(200, 100, 0, 128));
    EXPECT_EQ(back->at(0, 0), Color32(10, 20, 30, 255));

    std::string error;
    const uint8_t garbage[] = {1, 2, 3, 4, 5};
    // Five bytes are shorter than the PNG signature. The name passed in must turn up in the error,
    // so that a bad file can be found.
    EXPECT_EQ(Texture::decode(garbage, "atlas/0.png", &error), nullptr);
    EXPECT_NE(error.find("atlas/0.png"), std::string::npos) << error;
    EXPECT_FALSE(Image::decode({}, &error));
    // A 2 x 2 image needs 2 * 2 * 4 = 16 bytes; 15 is one short and is refused, not padded.
    EXPECT_THROW(Image::fromRgba({2, 2}, std::vector<uint8_t>(15)), std::invalid_argument);
}

// Every kind of PNG reads as the 8-bit RGBA it shows: palettes and their transparency, grey, fewer and more bits
// a channel, a colour key. Each file is two pixels wide and one high.
TEST(Image, PngKindsDecodeToTheirRgba) {
    struct Case {
        const char* kind;
        std::vector<uint8_t> file;
        // Expected colours of the pixels at x = 0 and x = 1.
        Color32 left, right;
    };
    const Case cases[] = {
        {"palette with transparency",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
          0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3, 0xfc, 0x8f, 0xb8, 0x00,
          0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0x0a, 0x14, 0x1e, 0xc8, 0x64, 0x00, 0xbf, 0x77, 0xe2, 0x1c,
          0x00, 0x00, 0x00, 0x01, 0x74, 0x52, 0x4e, 0x53, 0x40, 0x36, 0x3a, 0x99, 0xf6, 0x00, 0x00, 0x00, 0x0b,
          0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0x2c, 0xde,
          0x48, 0xad, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {10, 20, 30, 64},
         {200, 100, 0, 255}},
        {"grey with alpha",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
          0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00, 0x00, 0x00, 0x5e, 0x2b, 0xb7, 0x01, 0x00, 0x00, 0x00,
          0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x30, 0xfa, 0x7f, 0x82, 0x01, 0x00, 0x05, 0x5a, 0x01, 0xfa,
          0x05, 0xb5, 0xdd, 0xce, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {50, 50, 50, 255},
         {200, 200, 200, 0}},
        {"grey of one bit",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
          0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0xdc, 0x59, 0x42, 0x27, 0x00,
          0x00, 0x00, 0x0a, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x70, 0x00, 0x00, 0x00, 0x42, 0x00, 0x41,
          0x84, 0xbf, 0x8e, 0x62, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {0, 0, 0, 255},
         {255, 255, 255, 255}},
        {"16 bits a channel",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
          0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x10, 0x06, 0x00, 0x00, 0x00, 0xa4, 0xb2, 0xa3, 0xc9, 0x00,
          0x00, 0x00, 0x19, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x10, 0x32, 0xf9, 0xcf, 0xc0, 0xc0, 0xf0,
          0xff, 0xff, 0xea, 0xb3, 0x8c, 0x8c, 0x0d, 0x0d, 0xf5, 0x0c, 0x00, 0x34, 0x98, 0x06, 0x3d, 0xf7, 0xf3,
          0xda, 0x3b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {0x12, 0xff, 0x00, 0xff},
         {0xab, 0x01, 0x80, 0x7f}},
        {"colour key",
         {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
          0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b, 0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00,
          0x06, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0xc9, 0x4b, 0xab, 0xf5, 0x00, 0x00, 0x00,
          0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x64, 0x62, 0x66, 0x61, 0x65, 0x03, 0x00, 0x00, 0x3f,
          0x00, 0x16, 0x98, 0xc1, 0x68, 0x13, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82},
         {1, 2, 3, 0},
         {4, 5, 6, 255}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto image = Image::decode(c.file, &error);
        // Stops here on a failed decode, because the lines below dereference the result; the kind
        // in each message tells which row failed.
        ASSERT_TRUE(image) << c.kind << ": " << error;
        EXPECT_EQ(image->size(), glm::ivec2(2, 1)) << c.kind;
        EXPECT_EQ(image->at(0, 0), c.left) << c.kind;
        EXPECT_EQ(image->at(1, 0), c.right) << c.kind;
    }

    // A file cut short is refused with a reason, whatever part of it is left.
    const auto whole = Image({64, 64}, {1, 2, 3, 4}).encodePng();
    // 30 bytes end inside the header chunk, which closes at byte 33. Half a file ends somewhere in
    // the middle. Dropping 13 bytes removes the 12-byte end chunk and one byte of the chunk before
    // it, so even a nearly whole file must fail.
    for (const size_t kept : {size_t(30), whole.size() / 2, whole.size() - 13}) {
        std::string error;
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(kept));
        EXPECT_FALSE(Image::decode(cut, &error)) << kept << " bytes";
        EXPECT_FALSE(error.empty()) << kept << " bytes";
    }
}

TEST_F(Targets, HalfFloatTargetKeepsLightAboveOne) {
    auto hdr = RenderTexture::create({kSide, kSide}, false, "hdr", RenderFormat::RgbaHalf);
    auto add = std::make_shared<Material>(Shader::sprite());
    add->setBlend(BlendMode::Additive);
    // Starting from black, the two additive quads sum to 0.75 + 0.75 = 1.5, above what an 8-bit
    // channel can hold.
    m_camera.background = {0, 0, 0, 1};
    DrawList list;
    for (int i = 0; i < 2; ++i) list.addQuad({}, {add}, quad(-32, -32, 32, 32, {0.75f, 0.75f, 0.75f, 1}));
    renderer().render(list, m_camera, hdr.get());
    EXPECT_EQ(renderer().readPixels(hdr.get()).at(0, 0).r, 255) << "read back clamped";

    // Halving on the way out shows that 1.5 was kept: an 8-bit target would have stored 1 and given 128.
    auto half = std::make_shared<Material>(Shader::sprite());
    half->setColor({0.5f, 0.5f, 0.5f, 1});
    renderer().blit(*hdr, m_target.get(), half.get());
    // 1.5 * 0.5 = 0.75, and 0.75 * 255 = 191.25; the tolerance of 1 covers rounding.
    EXPECT_NEAR(renderer().readPixels(m_target.get()).at(0, 0).r, 191, 1);
}
