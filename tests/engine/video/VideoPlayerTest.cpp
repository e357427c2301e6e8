/*
 * Runs the VideoPlayer component inside a World, where a step brings on the next frame of a
 * four-frame clip. One test checks play on awake and the player's own texture, one takes the clip
 * through the asset loader as bytes, and one draws into a render texture and reads it back. The
 * frame on show is again told by the colour of the middle pixel.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "VideoWriter.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using engine::VideoPlayer;
using testing_video::Rgb;

const std::vector<Rgb> kColours = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerSceneTypes();
        engine::registerVideoTypes();
        path = (std::filesystem::path(::testing::TempDir()) / ("marlowen-player-" + std::to_string(getpid()) + ".webm"))
                   .string();
        ASSERT_EQ(testing_video::writeVideo(path, kColours, 32, 16, 30), "");
    }
    void TearDown() override { std::filesystem::remove(path); }

    static void expectColour(const engine::gfx::Image& image, const Rgb& want, const std::string& where) {
        const engine::gfx::Color32 got = image.at(image.width() / 2, image.height() / 2);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 12) << where << " channel " << c;
    }

    std::string path;
    engine::World world;
};

TEST_F(VideoPlayerTest, PlaysOnAwakeIntoItsTextureAndReportsTheEnd) {
    VideoPlayer& player = world.createObject("Intro").addComponent<VideoPlayer>();
    player.setUrl("file://" + path);
    int ends = 0;
    player.loopPointReached().add([&] { ++ends; });
    EXPECT_FALSE(player.isPlaying());  // set up first; it starts on its first frame
    for (size_t i = 0; i < kColours.size(); ++i) {
        world.step();
        ASSERT_EQ(player.frame(), int64_t(i));
        ASSERT_TRUE(player.texture());
        expectColour(*player.texture()->image(), kColours[i], "frame " + std::to_string(i));
    }
    EXPECT_EQ(ends, 0);
    world.step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.frameCount(), 4);
}

TEST_F(VideoPlayerTest, ClipAssetsPlayFromBytesAndStopWhenDisabled) {
    const engine::AssetKind* kind = engine::findAssetKind("videos");
    ASSERT_TRUE(kind);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The reader ignores the path it is asked for and hands back the file's bytes, so the loader
    // needs no asset package.
    engine::AssetRequest request{"videos",
                                 {"game", "game062video03"},
                                 nullptr,
                                 "video/game062video03.webm",
                                 [&](std::string_view) { return bytes; },
                                 nullptr};
    auto clip = std::static_pointer_cast<engine::VideoClip>(kind->loader(request));
    ASSERT_EQ(clip->name, "game062video03");

    VideoPlayer& player = world.createObject("Gamble").addComponent<VideoPlayer>();
    // This has to come before the first step, which would otherwise start the play; preparing
    // alone does not start it either.
    player.setPlayOnAwake(false);
    player.setClip(clip);
    player.setLooping(true);
    player.prepare();
    EXPECT_TRUE(player.isPrepared());
    world.step();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.call("Play"));
    // Six steps over four frames show 0, 1, 2, 3, 0, 1.
    for (int i = 0; i < 6; ++i) world.step();
    EXPECT_EQ(player.frame(), 1);  // round the loop once
    // Disabling is a stop, not a pause: the time goes back to 0.
    player.setEnabled(false);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.0);
}

TEST_F(VideoPlayerTest, CopiesEachFrameIntoTheTargetTexture) {
    std::string error;
    // Render textures need a GL context; without one the test fails instead of being skipped.
    auto window = engine::gfx::Window::open({}, &error);
    if (!window) GTEST_FAIL() << "no GL context: " << error;
    // The shape differs from the 32 x 16 clip on purpose of the corner check below: kept in
    // proportion, the picture would be 64 x 32 with two bare rows above and below, and (1, 1)
    // would fall in one of them. Frame 0 has red 255, so a black bar there would fail.
    auto target = engine::gfx::RenderTexture::create({64, 36}, false, "Render Texture");
    VideoPlayer& player = world.createObject("Area").addComponent<VideoPlayer>();
    player.setUrl(path);
    player.setTargetTexture(target);
    for (size_t i = 0; i < 3; ++i) {
        window->renderer().beginFrame();
        // The step draws the new frame into the target, so the pixels are read after it.
        world.step();
        const engine::gfx::Image shown = window->renderer().readPixels(target.get());
        ASSERT_EQ(shown.size(), glm::ivec2(64, 36));
        expectColour(shown, kColours[i], "target at frame " + std::to_string(i));
        // Stretched over the whole target: the corners show the frame too.
        const engine::gfx::Color32 corner = shown.at(1, 1);
        EXPECT_NEAR(corner[0], kColours[i][0], 16);
    }
}

}  // namespace
