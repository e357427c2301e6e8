#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// Decodes Ogg Vorbis from bytes in memory that the caller keeps alive. Mono and stereo only.
class OggDecoder {
public:
    OggDecoder();
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    /// Reads the headers; returns an error text, empty on success.
    std::string open(std::span<const uint8_t> bytes);
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    int64_t totalFrames() const { return m_total; }  // from the stream's last granule; may overstate a cut file

    /// Decodes up to `maxFrames` interleaved frames into `out`. Returns the frames written, 0 at the end, or -1 when
    /// the data is corrupt.
    int read(float* out, int maxFrames);
    bool seek(int64_t frame);

private:
    struct State;
    std::unique_ptr<State> m_state;
    int m_rate = 0;
    int m_channels = 0;
    int64_t m_total = 0;
};

}  // namespace engine
