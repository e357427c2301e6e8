/*
 * Checks the packed music as data: each track is looked up in the version list, read from the host
 * folder, decoded and then measured for level, silent edges and the jump from its last sample to
 * its first. The folder comes from an environment variable, and the test fails rather than skips
 * when the content isn't there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "ui/sound/MusicPlayer.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened gives an empty string, which the caller has to check.
    return {std::istreambuf_iterator<char>(in), {}};
}

double db(double amplitude) {
    // The floor keeps the logarithm finite: full silence gives -180 dB, full scale 0 dB.
    return 20.0 * std::log10(std::max(amplitude, 1e-9));
}

double rms(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / double(samples.size()));
}

// Every music track is a host file of the version list, decodes, stays below full scale at a comfortable level, and
// loops: no silence at either end and no jump at the seam larger than the music's own steps.
TEST(PackedMusic, EveryTrackIsAListedCleanLoop) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    if (!packed || !fs::is_directory(fs::path(packed) / "host"))
        GTEST_FAIL() << "content not packed (./check packs it)";
    const fs::path host = fs::path(packed) / "host";
    const std::string versions = readAll(host / "VersionAndroid.ver");
    for (int track : {1, 2, 3, 4, 5, 6, 7, 10, 11}) {
        const std::string file = ui::MusicPlayer::fileName(track);
        SCOPED_TRACE(file);
        // The line break and the comma make it match a whole name at the start of a line, not part
        // of a longer one.
        EXPECT_NE(versions.find("\n" + file + ","), std::string::npos) << "listed for download";
        const std::string bytes = readAll(host / file);
        ASSERT_FALSE(bytes.empty());
        auto decoded = engine::AudioClip::fromOgg(file, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                                  engine::AudioClip::Load::Decompress);
        ASSERT_TRUE(decoded) << decoded.error;
        const engine::AudioClip& clip = *decoded.clip;
        EXPECT_EQ(clip.channels(), 2);
        EXPECT_GT(clip.length(), 8.0);
        EXPECT_LT(clip.length(), 60.0);

        std::span<const float> s = clip.samples();
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 0.99f) << "clipped";
        EXPECT_GT(db(rms(s)), -30.0) << "too quiet";
        EXPECT_LT(db(rms(s)), -9.0) << "too loud";

        // Samples alternate left and right: at 44100 Hz this is 4410 * 2 = 8820 values.
        const size_t edge = size_t(clip.rate() / 10) * 2;  // 100 ms of stereo
        EXPECT_GT(db(rms(s.first(edge))), -45.0) << "silence at the start of the loop";
        EXPECT_GT(db(rms(s.last(edge))), -45.0) << "silence at the end of the loop";

        std::vector<float> steps;
        for (size_t i = 2; i < s.size(); i += 2) steps.push_back(std::abs(s[i] - s[i - 2]));
        // Puts the 99.9th percentile in place without a full sort. Taking the largest step instead
        // would let one sharp sound in the track hide a click at the seam.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const float usual = steps[steps.size() * 999 / 1000];
        // Compares the last and first sample of the same channel, which playback puts next to each
        // other when it loops.
        for (int c = 0; c < 2; ++c) EXPECT_LE(std::abs(s[s.size() - 2 + c] - s[c]), usual) << "a click at the seam";
    }
}

}  // namespace
