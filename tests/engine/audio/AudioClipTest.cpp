/*
 * Checks that Ogg bytes and raw samples become clips that sound right, and that unusable input
 * comes back as an error. The decoding tests encode a sine in memory, load it in the modes they
 * compare and listen through playLeft, which runs the clip through an AudioSystem without a
 * device, so what they measure is the 48 kHz mix. Each playLeft call builds its own system, so no
 * mix state passes from one run to the next.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "OggWriter.h"
#include "engine/audio/AudioSystem.h"
#include "testkit/LogCapture.h"

namespace {

using engine::AudioClip;
using testing_audio::encodeOgg;
using testing_audio::sine;

// Sums in double and divides by the samples visited, not by the span's size, so a stride above 1
// still gives a true mean. An empty span gives 0 and not a division by zero.
float rms(std::span<const float> samples, size_t stride = 1) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = 0; i < samples.size(); i += stride, ++n) sum += double(samples[i]) * samples[i];
    return n ? float(std::sqrt(sum / double(n))) : 0.0f;
}

// Plays `clip` from `start` seconds through a silent system and gives the left channel of `seconds` of the mix.
std::vector<float> playLeft(std::shared_ptr<AudioClip> clip, double seconds, double start = 0.0, bool loop = false) {
    engine::AudioSystem audio({.openDevice = false});
    auto channel = audio.createChannel();
    channel->setClip(std::move(clip));
    channel->loop = loop;
    channel->setTime(start);
    channel->play();
    std::vector<float> left;
    // Steps the clock as a game would: 1.5 s is 45 updates of 1600 stereo frames, so 72000 left
    // samples. Rounding keeps a product just under a whole number from losing an update.
    for (int frame = 0; frame < int(std::lround(seconds * 30)); ++frame) {
        auto mix = audio.update(1.0 / 30);
        for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
    }
    return left;
}

TEST(AudioClip, DecodesOggInFullOrStreamedWithNameLengthAndLevel) {
    const auto tone = sine(2.0, 44100, 440.0, 0.5f);
    const auto ogg = encodeOgg(tone, 44100, 1);
    for (auto load : {AudioClip::Load::Auto, AudioClip::Load::Decompress, AudioClip::Load::Stream}) {
        SCOPED_TRACE(int(load));
        auto decoded = AudioClip::fromOgg("music10.ogg", ogg, load);
        ASSERT_TRUE(decoded) << decoded.error;
        const AudioClip& clip = *decoded.clip;
        EXPECT_EQ(clip.name(), "music10.ogg");
        EXPECT_EQ(clip.rate(), 44100);
        EXPECT_EQ(clip.channels(), 1);
        EXPECT_EQ(clip.frames(), 88200);
        EXPECT_DOUBLE_EQ(clip.length(), 2.0);
        // Auto has to choose decompression for a clip as short as these two seconds.
        EXPECT_EQ(clip.streamed(), load == AudioClip::Load::Stream);
        // A 0.5 sine has an RMS of 0.354; the mix resamples 44.1 kHz to 48 kHz.
        const auto left = playLeft(decoded.clip, 1.5);
        // Skips the first 0.1 s and measures one second, which is 440 whole cycles, so no part of
        // a cycle shifts the level.
        EXPECT_NEAR(rms(std::span(left).subspan(4800, 48000)), 0.3536f, 0.01f);
    }
}

TEST(AudioClip, StreamedClipSoundsLikeTheDecompressedOneAcrossSeeksAndLoops) {
    const auto ogg = encodeOgg(sine(1.0, 48000, 300.0, 0.4f), 48000, 1);
    auto full = AudioClip::fromOgg("a", ogg, AudioClip::Load::Decompress).clip;
    auto streamed = AudioClip::fromOgg("a", ogg, AudioClip::Load::Stream).clip;
    ASSERT_TRUE(full && streamed);
    for (double start : {0.0, 0.5, 0.9}) {
        const auto a = playLeft(full, 1.5, start, true);
        const auto b = playLeft(streamed, 1.5, start, true);
        ASSERT_EQ(a.size(), b.size());
        // Both clips come from the same bytes, so the codec's loss cancels out and the bound can
        // be tight. Started at 0.9, the 1.5 s played cross the loop point twice, after 0.1 s and
        // after 1.1 s.
        for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 1e-5f) << "start " << start << " at " << i;
    }
}

TEST(AudioClip, CorruptFilesAreErrorsNeverCrashes) {
    const auto ogg = encodeOgg(sine(12.0, 22050, 500.0, 0.5f), 22050, 1, 0.1f);
    std::vector<uint8_t> garbage(5000);
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 7919 % 251);
    const std::vector<uint8_t> cut(ogg.begin(), ogg.begin() + 60);
    for (auto bytes : {std::vector<uint8_t>{}, garbage, cut}) {
        auto decoded = AudioClip::fromOgg("bad.ogg", bytes);
        EXPECT_FALSE(decoded);
        EXPECT_NE(decoded.error.find("bad.ogg"), std::string::npos) << decoded.error;
    }
    // Damage inside the audio: decoding may fail, or give a clip that plays and stops; it always ends.
    testkit::LogCapture log;
    for (size_t at : {ogg.size() / 3, ogg.size() / 2, ogg.size() - 200}) {
        auto damaged = ogg;
        // XOR with a value other than zero changes every one of the 64 bytes, whatever they held.
        for (size_t i = at; i < at + 64; ++i) damaged[i] ^= 0x5a;
        for (auto load : {AudioClip::Load::Decompress, AudioClip::Load::Stream}) {
            auto decoded = AudioClip::fromOgg("damaged.ogg", damaged, load);
            // 13 s is longer than the 12 s tone, so playback also has to get past the clip's end.
            if (decoded) playLeft(decoded.clip, 13.0);
        }
    }
    EXPECT_TRUE(log.errors().empty());
}

TEST(AudioClip, FromSamplesRejectsWhatCannotPlay) {
    // In order: three channels, a rate of zero, three samples that do not fill whole stereo
    // frames, and no samples at all.
    EXPECT_FALSE(AudioClip::fromSamples("x", 48000, 3, {0, 0, 0}));
    EXPECT_FALSE(AudioClip::fromSamples("x", 0, 1, {0}));
    EXPECT_FALSE(AudioClip::fromSamples("x", 48000, 2, {0, 0, 0}));
    EXPECT_FALSE(AudioClip::fromSamples("x", 48000, 1, {}));
    auto ok = AudioClip::fromSamples("x", 48000, 2, {NAN, 1});
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok.clip->samples()[0], 0.0f);
}

}  // namespace
