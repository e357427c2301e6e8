#include "GfxFixture.h"
#include "engine/gfx/Blur.h"

using namespace gfxtest;

using Targets = Pixels;

TEST_F(Targets, RenderTextureIsSampledLikeAnyTexture) {
    DrawList first;
    first.addQuad({}, {}, quad(-32, 0, 32, 32, {0, 1, 0, 1}));  // Top half green on red.
    renderer().render(first, m_camera, m_target.get());

    auto screenTarget = RenderTexture::create({kSide, kSide});
    DrawList second;
    second.addQuad({}, {nullptr, m_target}, quad(-32, -32, 32, 32));
    renderer().render(second, m_camera, screenTarget.get());
    const Image image = renderer().readPixels(screenTarget.get());
    EXPECT_EQ(at(image, 0, 16), Color32(0, 255, 0, 255)) << "not upside down";
    EXPECT_EQ(at(image, 0, -16), Color32(255, 0, 0, 255));

    const Image corner = renderer().readPixels(screenTarget.get(), glm::ivec4(0, 60, 10, 100));
    EXPECT_EQ(corner.size(), glm::ivec2(10, 4)) << "the area is clipped to the target";
    EXPECT_EQ(corner.at(0, 0), Color32(0, 255, 0, 255));
}

TEST_F(Targets, ViewportDrawsIntoPartOfTheTarget) {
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
    frame();
    EXPECT_TRUE(texture->resident());
    texture->update({0, 0}, Image({2, 2}, {0, 0, 255, 255}));  // Top-left quarter.
    Image image = frame();
    EXPECT_EQ(at(image, -16, 16), Color32(0, 0, 255, 255));
    EXPECT_EQ(at(image, 16, -16), Color32(255, 0, 0, 255));
    EXPECT_THROW(texture->update({3, 3}, Image({2, 2})), std::out_of_range);

    renderer().beginFrame();
    EXPECT_GE(Texture::releaseIdle(1), 1u);
    EXPECT_FALSE(texture->resident());
    EXPECT_TRUE(m_target->resident()) << "render textures keep their content";
    texture->resize({8, 4});  // Grows to the right, like a glyph atlas.
    image = frame();
    EXPECT_TRUE(texture->resident());
    EXPECT_EQ(at(image, -28, 16), Color32(0, 0, 255, 255)) << "kept pixels at the top-left";
    EXPECT_EQ(at(image, 16, 0), Color32(255, 0, 0, 255)) << "the transparent new half shows the background";
    EXPECT_EQ(texture->uvOfPixels({0, 0, 4, 2}), (Rect{{0, 0.5f}, {0.5f, 1}}));
}

// A picture decoded from a file holds its pixels only until it is on the GPU, and makes them again, right side up,
// for a reader and for the upload after an idle release; one that was changed keeps its own.
TEST_F(Targets, ADecodedTextureDropsItsPixelsOnTheGpuAndMakesThemAgain) {
    Image picture({4, 4}, {255, 0, 0, 255});
    picture.set(0, 0, {0, 255, 0, 255});  // Top-left pixel green.
    const std::vector<uint8_t> png = picture.encodePng();
    int made = 0;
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
    EXPECT_EQ(at(frame(), -28, 28), Color32(0, 255, 0, 255));
    EXPECT_EQ(made, 0) << "the first upload takes the pixels it was made with";
    ASSERT_NE(texture->image(), nullptr);
    EXPECT_EQ(made, 1) << "dropped once on the GPU, made again for a reader";
    EXPECT_EQ(texture->image()->at(0, 0), Color32(0, 255, 0, 255)) << "not the upside-down upload copy";

    // The reader's copy goes up after a release and is dropped there; the next release makes it again.
    for (const int decodes : {1, 2}) {
        renderer().beginFrame();
        EXPECT_GE(Texture::releaseIdle(1), 1u);
        const Image again = frame();
        EXPECT_EQ(made, decodes);
        EXPECT_EQ(at(again, -28, 28), Color32(0, 255, 0, 255)) << "the upload after the release is right side up";
        EXPECT_EQ(at(again, 28, -28), Color32(255, 0, 0, 255));
    }

    texture->update({1, 1}, Image({1, 1}, {0, 0, 255, 255}));
    frame();
    ASSERT_NE(texture->image(), nullptr);
    EXPECT_EQ(made, 3) << "changed pixels are the texture's own and stay";
    EXPECT_EQ(texture->image()->at(1, 1), Color32(0, 0, 255, 255));
}

TEST_F(Targets, BlurSpreadsALineAndKeepsTheTotal) {
    m_camera.background = {0, 0, 0, 1};
    DrawList list;
    list.addQuad({}, {}, quad(-2, -32, 2, 32));  // A white band 4 pixels wide.
    renderer().render(list, m_camera, m_target.get());
    auto blurred = RenderTexture::create({kSide, kSide});
    gaussianBlur(renderer(), *m_target, blurred.get(), {1, 1.0f, 2});
    const Image image = renderer().readPixels(blurred.get());
    EXPECT_LT(at(image, 0, 0).r, 250) << "the band's centre dims";
    EXPECT_GT(at(image, 5, 0).r, 20) << "light reaches beside the band";
    EXPECT_EQ(at(image, 28, 0).r, 0) << "but not far";
    int sum = 0;
    for (int x = 0; x < kSide; ++x) sum += image.at(x, 32).r;
    EXPECT_NEAR(sum, 4 * 255, 4 * 255 / 5) << "a blur moves light, it does not make it";
    EXPECT_GT(RenderTexture::pooledTemporaries(), 0u) << "temporaries go back to the pool";
}

TEST(Screen, SavedShotIsThePictureOnScreen) {
    Renderer& r = window().renderer();
    CameraView camera = CameraView::forCanvas(screen::current());
    camera.clear = ClearMode::Color;
    camera.background = {0, 0.5f, 1, 1};
    DrawList none;
    r.render(none, camera);
    const std::string path = ::testing::TempDir() + "gfx-shot.png";
    std::string error;
    ASSERT_TRUE(r.saveScreen(path, &error)) << error;
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<uint8_t> bytes(1 << 16);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
    fclose(f);
    std::remove(path.c_str());
    auto shot = Image::decode(bytes);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->size(), screen::current().pixelSize());
    EXPECT_EQ(shot->at(10, 10), Color32(0, 128, 255, 255));
    EXPECT_FALSE(r.saveScreen("/no/such/folder/shot.png", &error));
    EXPECT_NE(error.find("/no/such/folder"), std::string::npos) << error;
}

TEST(Image, PngRoundTripAndBadBytes) {
    Image image({3, 2}, {10, 20, 30, 255});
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
    EXPECT_EQ(Texture::decode(garbage, "atlas/0.png", &error), nullptr);
    EXPECT_NE(error.find("atlas/0.png"), std::string::npos) << error;
    EXPECT_FALSE(Image::decode({}, &error));
    EXPECT_THROW(Image::fromRgba({2, 2}, std::vector<uint8_t>(15)), std::invalid_argument);
}

TEST_F(Targets, HalfFloatTargetKeepsLightAboveOne) {
    auto hdr = RenderTexture::create({kSide, kSide}, false, "hdr", RenderFormat::RgbaHalf);
    auto add = std::make_shared<Material>(Shader::sprite());
    add->setBlend(BlendMode::Additive);
    m_camera.background = {0, 0, 0, 1};
    DrawList list;
    for (int i = 0; i < 2; ++i) list.addQuad({}, {add}, quad(-32, -32, 32, 32, {0.75f, 0.75f, 0.75f, 1}));
    renderer().render(list, m_camera, hdr.get());
    EXPECT_EQ(renderer().readPixels(hdr.get()).at(0, 0).r, 255) << "read back clamped";

    // Halving on the way out shows that 1.5 was kept: an 8-bit target would have stored 1 and given 128.
    auto half = std::make_shared<Material>(Shader::sprite());
    half->setColor({0.5f, 0.5f, 0.5f, 1});
    renderer().blit(*hdr, m_target.get(), half.get());
    EXPECT_NEAR(renderer().readPixels(m_target.get()).at(0, 0).r, 191, 1);
}
