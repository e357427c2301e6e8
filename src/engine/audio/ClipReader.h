#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Random access to the frames of one clip for one playing voice. Decompressed clips are read in place; streamed clips
/// are decoded into a small window that follows the reads and seeks when they jump.
class ClipReader {
public:
    explicit ClipReader(std::shared_ptr<AudioClip> clip);
    ~ClipReader();
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

    const AudioClip& clip() const { return *m_clip; }
    /// The `channels()` samples of frame `index`; null past the end, or once the stream could not be decoded.
    const float* frame(int64_t index);
    /// Whether decoding a streamed clip failed (reported once by the caller).
    bool failed() const { return m_failed; }

private:
    struct Stream;
    bool fill(int64_t index);

    std::shared_ptr<AudioClip> m_clip;
    std::unique_ptr<Stream> m_stream;
    bool m_failed = false;
};

}  // namespace engine
