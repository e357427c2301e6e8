/*
 * Hands out single frames of a clip by index. Clips held as samples are answered by pointer
 * arithmetic; streamed ones go through `fill`, which decodes forward or seeks until the window
 * covers the index. A decoding error sets `m_failed` for good, after which `frame` returns null.
 */
#include "engine/audio/ClipReader.h"

#include <vector>

#include "engine/audio/OggDecoder.h"

namespace engine {
namespace {
constexpr int kChunk = 2048;  // frames decoded at a time
constexpr int64_t kKeep = 4;  // frames kept behind the window when it slides
// Tested before each read, so the window can reach 16384 + 2048 = 18432 frames before it slides.
constexpr int64_t kMaxWindow = 16384;
}  // namespace

struct ClipReader::Stream {
    OggDecoder decoder;
    std::vector<float> window;  // interleaved frames [start, start + count)
    int64_t start = 0;
    int64_t count = 0;
    int64_t end = 0;  // frames the stream really holds, once known, else the header's total
};

ClipReader::ClipReader(std::shared_ptr<AudioClip> clip) : m_clip(std::move(clip)) {
    if (!m_clip->streamed()) return;
    m_stream = std::make_unique<Stream>();
    m_stream->end = m_clip->frames();
    if (!m_stream->decoder.open(m_clip->encoded()).empty()) m_failed = true;
}

// Defined here, where `Stream` is complete, as its `unique_ptr` requires.
ClipReader::~ClipReader() = default;

const float* ClipReader::frame(int64_t index) {
    if (index < 0 || m_failed) return nullptr;
    const int channels = m_clip->channels();
    if (!m_stream) return index < m_clip->frames() ? m_clip->samples().data() + index * channels : nullptr;
    Stream& s = *m_stream;
    if (index >= s.end) return nullptr;
    if (index < s.start || index >= s.start + s.count) {
        if (!fill(index)) return nullptr;
    }
    // Points into the window, so it holds only until a later call has to fill: that may move or
    // erase the samples.
    return s.window.data() + (index - s.start) * channels;
}

bool ClipReader::fill(int64_t index) {
    Stream& s = *m_stream;
    const int channels = m_clip->channels();
    // A target less than one second past the window is reached by decoding on. At 48000 Hz with
    // window [0, 2048), index 50047 is read forward, while 50048 or anything behind the window
    // seeks.
    const bool ahead = index >= s.start + s.count && index < s.start + s.count + m_clip->rate();
    if (!ahead) {
        if (!s.decoder.seek(index)) {
            m_failed = true;
            return false;
        }
        s.window.clear();
        s.start = index;
        s.count = 0;
    }
    while (index >= s.start + s.count) {
        if (s.count > kMaxWindow) {
            // Raising `start` by what is erased keeps `window[0]` equal to frame `start`. The few
            // frames kept let reads slightly behind go on without a seek.
            const int64_t drop = s.count - kKeep;
            s.window.erase(s.window.begin(), s.window.begin() + drop * channels);
            s.start += drop;
            s.count -= drop;
        }
        const size_t at = s.window.size();
        // Makes room for a full chunk, then trims to what was really decoded, so the size matches
        // `count` even after an error.
        s.window.resize(at + size_t(kChunk) * channels);
        const int got = s.decoder.read(s.window.data() + at, kChunk);
        s.window.resize(at + size_t(std::max(got, 0)) * channels);
        if (got < 0) {
            m_failed = true;
            return false;
        }
        if (got == 0) {
            s.end = s.start + s.count;  // The file holds less than its header said.
            return false;
        }
        s.count += got;
    }
    return true;
}

}  // namespace engine
