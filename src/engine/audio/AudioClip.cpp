/*
 * Builds clips from Ogg Vorbis bytes or from ready samples, returning an error and no clip when a
 * check fails. fromOgg opens the decoder first, then either keeps the encoded bytes for streaming
 * or decodes everything in chunks. A finished clip has just one of m_samples and m_encoded filled,
 * and streamed() relies on this.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/OggDecoder.h"

namespace engine {
namespace {
constexpr int kDecodeChunk = 4096;  // frames per read while decompressing
}

AudioClipResult AudioClip::fromOgg(std::string name, std::span<const uint8_t> bytes, Load load) {
    OggDecoder decoder;
    if (std::string error = decoder.open(bytes); !error.empty()) return {nullptr, name + ": " + error};
    if (decoder.totalFrames() == 0) return {nullptr, name + ": no sound in the file"};

    // The constructor is private, which rules out make_shared.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    // name is moved from here on, so later errors must use clip->m_name.
    clip->m_name = std::move(name);
    clip->m_rate = decoder.rate();
    clip->m_channels = decoder.channels();
    const double seconds = double(decoder.totalFrames()) / decoder.rate();
    if (load == Load::Stream || (load == Load::Auto && seconds > kStreamAbove)) {
        // Decode the start now, so that a file whose headers are fine but whose audio is not fails here.
        std::vector<float> probe(size_t(kDecodeChunk) * clip->m_channels);
        if (decoder.read(probe.data(), kDecodeChunk) <= 0) return {nullptr, clip->m_name + ": corrupt audio data"};
        // A streamed clip takes its length from the decoder's total; a decompressed one counts the
        // frames it really got.
        clip->m_frames = decoder.totalFrames();
        clip->m_encoded.assign(bytes.begin(), bytes.end());
        return {clip, {}};
    }

    // Only an explicit Decompress can get here with such a length, since Auto has already chosen
    // streaming.
    if (seconds > kMaxDecompressed) return {nullptr, clip->m_name + ": too long to hold decoded"};
    // The stream may not decode to more than its header says (plus a little): damage could otherwise claim memory
    // without bound.
    const int64_t limit = decoder.totalFrames() + decoder.rate();
    std::vector<float> chunk(size_t(kDecodeChunk) * clip->m_channels);
    for (;;) {
        const int got = decoder.read(chunk.data(), kDecodeChunk);
        if (got < 0) return {nullptr, clip->m_name + ": corrupt audio data"};
        if (got == 0) break;
        // Checked before the chunk is stored. A header of 2 seconds at 44100 Hz allows 132300
        // frames, one second more than it states.
        if (int64_t(clip->m_samples.size()) / clip->m_channels + got > limit)
            return {nullptr, clip->m_name + ": corrupt audio data"};
        clip->m_samples.insert(clip->m_samples.end(), chunk.begin(), chunk.begin() + got * clip->m_channels);
    }
    clip->m_frames = int64_t(clip->m_samples.size()) / clip->m_channels;
    if (clip->m_frames == 0) return {nullptr, clip->m_name + ": no sound in the file"};
    return {clip, {}};
}

AudioClipResult AudioClip::fromSamples(std::string name, int rate, int channels, std::vector<float> interleaved) {
    if (rate <= 0 || rate > kMaxRate) return {nullptr, name + ": unsupported sample rate"};
    if (channels < 1 || channels > 2) return {nullptr, name + ": unsupported channel count"};
    // Empty samples would also make the clip pass for a streamed one.
    if (interleaved.empty() || interleaved.size() % channels != 0) return {nullptr, name + ": no whole frames"};
    // A NaN or infinity would spread through every sum in the mix, so it becomes silence; finite
    // values beyond -1..1 are left as they are.
    for (float& s : interleaved)
        if (!std::isfinite(s)) s = 0.0f;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_rate = rate;
    clip->m_channels = channels;
    clip->m_frames = int64_t(interleaved.size()) / channels;
    clip->m_samples = std::move(interleaved);
    return {clip, {}};
}

}  // namespace engine
