/*
 * Plays short clips written to the temp directory, in which each frame is one plain colour, so the
 * middle pixel tells which frame is on show. Time moves by the updates a test makes, not by a
 * clock, which makes the frame numbers exact. The Formats tests run once per container and cover
 * normal play, loops and seeks. The last two tests feed in unplayable or damaged data and expect
 * the end event all the same.
 */
#include "engine/video/VideoPlayback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "VideoWriter.h"
#include "engine/video/VideoDecoder.h"
#include "testkit/LogCapture.h"

namespace {

using engine::VideoPlayback;
using testing_video::Rgb;

// The clips run at 30 frames a second, so an update of this length moves the play on by one frame.
constexpr double kFrame = 1.0 / 30;
// Even near pairs such as (255, 0, 0) and (200, 0, 0) lie 55 apart in a channel, far beyond the
// margin of 12 in expectColour, so one frame can't pass for another.
const std::vector<Rgb> kColours = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},   {255, 255, 255},
                                   {0, 0, 0},     {255, 255, 0}, {0, 255, 255}, {255, 0, 255},
                                   {128, 64, 32}, {32, 64, 128}, {200, 0, 0},   {0, 200, 0}};

// The process id keeps test processes that run at the same time off each other's files.
std::string tempPath(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / ("marlowen-video-" + std::to_string(getpid()) + "-" + name))
        .string();
}

std::shared_ptr<std::vector<uint8_t>> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void expectColour(VideoPlayback& video, const Rgb& want, const std::string& where) {
    auto pixels = video.pixels();
    ASSERT_EQ(pixels.size(), size_t(video.width()) * video.height() * 4) << where;
    // For 64 x 48 this is (24 * 64 + 32) * 4 = 6272, the first byte of the middle pixel. Lossy
    // coding shifts colours a little, hence the margin; alpha has to be exact.
    const size_t centre = (size_t(video.height() / 2) * video.width() + video.width() / 2) * 4;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixels[centre + c], want[c], 12) << where << " channel " << c;
    EXPECT_EQ(pixels[centre + 3], 255) << where;
}

struct Counts {
    int prepared = 0, ends = 0, errors = 0;
    void watch(VideoPlayback& video) {
        video.prepareCompleted.add([this] { ++prepared; });
        video.loopPointReached.add([this] { ++ends; });
        video.errorReceived.add([this](const std::string&) { ++errors; });
    }
};

class Formats : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        path = tempPath(std::string("colours") + GetParam());
        ASSERT_EQ(testing_video::writeVideo(path, kColours, 64, 48, 30), "");
    }
    void TearDown() override { std::filesystem::remove(path); }
    std::string path;
};

TEST_P(Formats, PlaysEveryFrameAtTheGameFrameTimesThenEnds) {
    for (bool fromBytes : {false, true}) {
        SCOPED_TRACE(fromBytes ? "bytes" : "file");
        VideoPlayback video;
        Counts counts;
        counts.watch(video);
        if (fromBytes)
            video.setBytes(readFile(path));
        else
            video.setUrl("file://" + path);
        video.prepare();
        ASSERT_TRUE(video.isPrepared());
        EXPECT_EQ(counts.prepared, 1);
        EXPECT_EQ(video.frameCount(), 12);
        EXPECT_NEAR(video.length(), 0.4, 1e-6);
        EXPECT_EQ(video.width(), 64);
        EXPECT_EQ(video.height(), 48);
        EXPECT_EQ(video.frame(), -1);
        video.play();
        for (int i = 0; i < 12; ++i) {
            // The first update shows frame 0 instead of stepping past it, so twelve updates show 0
            // to 11 and the thirteenth reports the end.
            video.update(kFrame);
            ASSERT_EQ(video.frame(), i);
            expectColour(video, kColours[i], "frame " + std::to_string(i));
        }
        EXPECT_EQ(counts.ends, 0);
        EXPECT_TRUE(video.isPlaying());
        video.update(kFrame);
        EXPECT_EQ(counts.ends, 1);
        EXPECT_FALSE(video.isPlaying());
        EXPECT_EQ(video.frame(), 11);  // the last frame stays on show
        video.update(kFrame);
        EXPECT_EQ(counts.ends, 1);
        video.play();  // from the start again
        video.update(kFrame);
        EXPECT_EQ(video.frame(), 0);
        EXPECT_EQ(counts.errors, 0);
    }
}

TEST_P(Formats, LoopsWithoutAGapAndReportsEachRound) {
    VideoPlayback video;
    Counts counts;
    counts.watch(video);
    video.setUrl(path);
    video.isLooping = true;
    video.play();
    std::vector<int64_t> frames;
    for (int i = 0; i < 30; ++i) {
        video.update(kFrame);
        frames.push_back(video.frame());
    }
    // Frame 0 follows on the very next update after frame 11. The wraps at i = 12 and i = 24 give
    // two ends, and i = 29 leaves frame 5 on show.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(frames[i], i % 12) << i;
    EXPECT_EQ(counts.ends, 2);
    expectColour(video, kColours[5], "after two rounds");
    EXPECT_TRUE(video.isPlaying());
}

TEST_P(Formats, SeeksPausesAndStops) {
    VideoPlayback video;
    video.setUrl(path);
    video.play();
    video.update(kFrame);
    // 0.2 s * 30 is frame 6, shown at once. The first update after the seek stays there, like the
    // first after play(), and the next moves on.
    video.setTime(0.2);
    EXPECT_EQ(video.frame(), 6);
    video.update(kFrame);
    EXPECT_EQ(video.frame(), 6);
    video.update(kFrame);
    EXPECT_EQ(video.frame(), 7);
    video.setTime(0.04);  // backwards, inside frame 1
    EXPECT_EQ(video.frame(), 1);
    expectColour(video, kColours[1], "after seeking back");
    video.pause();
    for (int i = 0; i < 5; ++i) video.update(kFrame);
    EXPECT_EQ(video.frame(), 1);
    EXPECT_NEAR(video.time(), 0.04, 1e-9);
    // A pause kept the time at 0.04 and the frame on show; a stop drops both, so the next play
    // begins at frame 0.
    video.stop();
    EXPECT_EQ(video.time(), 0.0);
    EXPECT_EQ(video.frame(), -1);
    EXPECT_FALSE(video.isPlaying());
    video.play();
    video.update(kFrame);
    EXPECT_EQ(video.frame(), 0);
    for (int i = 1; i <= 3; ++i) {
        video.play();  // asking again while it plays changes nothing
        video.update(kFrame);
        EXPECT_EQ(video.frame(), i);
    }
}

// The name skips the leading dot, since test names may hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Video, Formats, ::testing::Values(".mp4", ".webm"),
                         [](const auto& info) { return std::string(info.param + 1); });

TEST(VideoPlayback, UnplayableVideosFailAndEndAtTheNextUpdate) {
    const std::string good = tempPath("good.mp4");
    ASSERT_EQ(testing_video::writeVideo(good, kColours, 64, 48, 30), "");
    const auto bytes = readFile(good);
    const std::string avi = tempPath("other.avi");  // a container the game does not ship
    ASSERT_EQ(testing_video::writeVideo(avi, kColours, 64, 48, 30), "");
    auto garbage = std::make_shared<std::vector<uint8_t>>(4000);
    for (size_t i = 0; i < garbage->size(); ++i) (*garbage)[i] = uint8_t(i * 131 % 253);
    auto cut = std::make_shared<std::vector<uint8_t>>(bytes->begin(), bytes->begin() + bytes->size() / 3);
    std::filesystem::remove(good);

    testkit::LogCapture log;
    struct Case {
        const char* name;
        std::string url;
        // Null selects the url. The empty case has a vector with nothing in it, so it goes through
        // setBytes like the other byte cases.
        std::shared_ptr<const std::vector<uint8_t>> bytes;
    } cases[] = {{"missing", tempPath("missing.mp4"), nullptr},
                 {"other container", avi, nullptr},
                 {"garbage", "", garbage},
                 {"empty", "", std::make_shared<std::vector<uint8_t>>()},
                 {"cut short", "", cut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VideoPlayback video;
        Counts counts;
        counts.watch(video);
        if (c.bytes)
            video.setBytes(c.bytes);
        else
            video.setUrl(c.url);
        video.isLooping = true;  // even a looping play ends
        video.play();
        // The error comes within play() but the end waits for the update, so code that waits for
        // the end event goes on as after a normal play.
        EXPECT_EQ(counts.errors, 1);
        EXPECT_FALSE(video.isPrepared());
        EXPECT_EQ(counts.ends, 0);
        video.update(kFrame);
        EXPECT_EQ(counts.ends, 1);
        EXPECT_FALSE(video.isPlaying());
        EXPECT_TRUE(video.pixels().empty());
        EXPECT_EQ(video.frame(), -1);
    }
    std::filesystem::remove(avi);
    EXPECT_TRUE(log.errors().empty());  // failures are warnings: the game goes on
    EXPECT_EQ(log.warnings().size(), std::size(cases));
}

TEST(VideoPlayback, DamageAnywhereEndsThePlaySoon) {
    testkit::LogCapture log;
    for (const char* format : {".mp4", ".webm"}) {
        const std::string good = tempPath(std::string("damage") + format);
        ASSERT_EQ(testing_video::writeVideo(good, kColours, 64, 48, 30), "");
        const auto bytes = readFile(good);
        std::filesystem::remove(good);
        // Damage in the headers, in frame data and in frame times: the play ends within a few frames of the
        // video's own length (or at once), whatever the damaged times claim.
        std::mt19937 random(7);
        for (int round = 0; round < 150; ++round) {
            // A fresh copy each round keeps damage from adding up; 1 to 20 random bytes are
            // overwritten. The fixed seed gives the same damage on each run, so a failing round
            // can be repeated.
            auto damaged = std::make_shared<std::vector<uint8_t>>(*bytes);
            for (int n = 1 + int(random() % 20); n > 0; --n) (*damaged)[random() % damaged->size()] = uint8_t(random());
            VideoPlayback video;
            int ends = 0;
            video.loopPointReached.add([&] { ++ends; });
            video.setBytes(damaged);
            video.play();
            // An undamaged play ends on its thirteenth update, so 20 leaves seven to spare.
            // Damaged times that claim a longer video must not stretch the play beyond that.
            for (int i = 0; i < 20 && ends == 0; ++i) {
                video.update(kFrame);
                (void)video.pixels();
            }
            EXPECT_EQ(ends, 1) << format << " round " << round;
        }
    }
}

}  // namespace
