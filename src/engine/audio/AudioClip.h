#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

/// The result of decoding: a clip, or the reason there is none.
struct AudioClipResult {
    std::shared_ptr<AudioClip> clip;
    std::string error;
    explicit operator bool() const { return clip != nullptr; }
};

/// A sound: mono or stereo samples at the clip's own rate. A clip never changes once made and is shared by every
/// channel that plays it. A decompressed clip holds its samples; a streamed clip holds the Ogg Vorbis bytes and each
/// playing channel decodes its own way through them, so long music costs little memory.
class AudioClip {
public:
    enum class Load {
        Auto,        // Decompressed when at most kStreamAbove seconds long, streamed otherwise.
        Decompress,  // Decoded once, in full.
        Stream,      // Decoded while it plays.
    };
    static constexpr double kStreamAbove = 10.0;       // seconds
    static constexpr int kMaxRate = 192000;            // Hz; a header beyond this is taken as corrupt.
    static constexpr double kMaxDecompressed = 600.0;  // seconds held decoded at most; longer clips stream

    /// Decodes Ogg Vorbis bytes (packed or downloaded). A corrupt or unsupported file gives an error, never a clip.
    static AudioClipResult fromOgg(std::string name, std::span<const uint8_t> bytes, Load load = Load::Auto);
    /// A clip of interleaved samples in -1..1 (made by code or by a test). Empty or malformed input gives an error.
    static AudioClipResult fromSamples(std::string name, int rate, int channels, std::vector<float> interleaved);

    const std::string& name() const { return m_name; }
    int rate() const { return m_rate; }          // frames per second
    int channels() const { return m_channels; }  // 1 or 2
    int64_t frames() const { return m_frames; }
    double length() const { return double(m_frames) / m_rate; }  // seconds
    bool streamed() const { return m_samples.empty(); }

    /// Interleaved samples of a decompressed clip; empty when streamed.
    std::span<const float> samples() const { return m_samples; }
    /// The Ogg Vorbis bytes of a streamed clip.
    std::span<const uint8_t> encoded() const { return m_encoded; }

private:
    AudioClip() = default;

    std::string m_name;
    int m_rate = 0;
    int m_channels = 0;
    int64_t m_frames = 0;
    std::vector<float> m_samples;
    std::vector<uint8_t> m_encoded;
};

}  // namespace engine
