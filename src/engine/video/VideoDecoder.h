#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class VideoDecoder;

struct VideoDecoderResult {
    std::unique_ptr<VideoDecoder> decoder;
    std::string error;
    explicit operator bool() const { return decoder != nullptr; }
};

/// Decodes the picture track of an .mp4 or .webm file (from a path or from bytes) frame by frame into RGBA. Only those
/// two containers are read; any other, and a file without a decodable picture, is an error. Damaged frames are
/// skipped; a file that stays unreadable ends. Engine thread only.
class VideoDecoder {
public:
    static constexpr int kMaxSize = 4096;  // pixels a side; a larger picture is taken as corrupt

    static VideoDecoderResult open(const std::string& path);
    static VideoDecoderResult open(std::shared_ptr<const std::vector<uint8_t>> bytes);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int64_t frameCount() const { return m_frameCount; }  // counted over the whole file when it opened
    double length() const { return m_length; }           // seconds, up to the end of the last frame
    double frameRate() const;

    /// Decodes the next frame into the pending slot; false at the end, or when the file failed (`error()`).
    bool decodeNext();
    double pendingTime() const { return m_pendingTime; }  // seconds from the start
    /// Makes the pending frame the current one.
    void take();
    int64_t currentIndex() const { return m_currentIndex; }  // -1 before the first
    double currentTime() const { return m_currentTime; }
    /// The current frame as rows of RGBA pixels, top row first; converted on the first call after `take`.
    std::span<const uint8_t> rgba();
    /// Back to the first frame; false when the file cannot seek.
    bool rewind();
    const std::string& error() const { return m_error; }

private:
    struct State;
    VideoDecoder();
    static VideoDecoderResult finishOpen(std::unique_ptr<VideoDecoder> decoder, int opened);

    std::unique_ptr<State> m_state;
    int m_width = 0;
    int m_height = 0;
    int64_t m_frameCount = 0;
    double m_length = 0.0;
    double m_pendingTime = 0.0;
    double m_currentTime = 0.0;
    int64_t m_decoded = 0;  // frames decoded since the start
    int64_t m_currentIndex = -1;
    bool m_hasPending = false;
    bool m_converted = false;
    std::vector<uint8_t> m_rgba;
    std::string m_error;
};

}  // namespace engine
