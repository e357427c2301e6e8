/*
 * Keeps the play time of one video and chooses the frame that belongs to it. A source is only
 * remembered until prepare opens it; update then advances the time, and showDueFrames pulls frames
 * from the decoder up to that time. The decoder always works forward, so going back means
 * rewinding and decoding again. Failures go through fail, which drops the decoder, so code that
 * may have called it checks the pointer again.
 */
#include "engine/video/VideoPlayback.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/video/VideoDecoder.h"

namespace engine {
namespace {
constexpr double kEpsilon = 1e-6;  // seconds
constexpr std::string_view kFileScheme = "file://";
}  // namespace

VideoPlayback::VideoPlayback() = default;
VideoPlayback::~VideoPlayback() = default;

void VideoPlayback::setUrl(std::string url) {
    if (url.starts_with(kFileScheme)) url.erase(0, kFileScheme.size());
    m_url = std::move(url);
    m_bytes.reset();
    m_decoder.reset();
    m_error.clear();
    stop();
}

void VideoPlayback::setBytes(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    m_bytes = std::move(bytes);
    m_url.clear();
    m_decoder.reset();
    m_error.clear();
    stop();
}

void VideoPlayback::prepare() {
    // An error is remembered until a new source is set, so a video that failed is not opened again
    // on each play.
    if (m_decoder || !m_error.empty()) return;
    auto opened = m_bytes ? VideoDecoder::open(m_bytes) : VideoDecoder::open(m_url);
    if (!opened) {
        fail(opened.error);
        return;
    }
    m_decoder = std::move(opened.decoder);
    prepareCompleted.raise();
}

void VideoPlayback::fail(const std::string& error) {
    // `error` may refer to text inside the decoder, so it is copied before the decoder is
    // destroyed.
    m_error = error.empty() ? "the video cannot play" : error;
    m_decoder.reset();
    base::log::warn("video {}: {}", m_bytes ? std::string("in memory") : m_url, m_error);
    errorReceived.raise(m_error);
}

void VideoPlayback::play() {
    prepare();
    if (!m_decoder) {
        m_playing = true;
        m_endPending = true;
        return;
    }
    if (m_playing) return;
    if (m_atEnd) setTime(0.0);
    m_atEnd = false;
    m_fresh = true;
    m_playing = true;
    started.raise();
}

void VideoPlayback::pause() {
    m_playing = false;
}

void VideoPlayback::stop() {
    m_playing = false;
    m_atEnd = false;
    m_endPending = false;
    m_shown = false;
    m_time = 0.0;
    if (m_decoder && !m_decoder->rewind()) fail(m_decoder->error());
    // The rewind may have failed and dropped the decoder, hence the second check. Otherwise the
    // first frame is decoded now and waits for the next play.
    if (m_decoder) m_decoder->decodeNext();
}

void VideoPlayback::setTime(double seconds) {
    if (!m_decoder) return;
    // Infinity and NaN become 0; clamp alone would let NaN through.
    const double target = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, length());
    m_atEnd = false;
    // Forward within reach decodes on; anything else starts from the first frame and skips up to the target.
    if (target + kEpsilon < m_decoder->currentTime() || !m_shown) {
        if (!m_decoder->rewind()) {
            fail(m_decoder->error());
            return;
        }
        m_shown = false;
    }
    m_time = target;
    m_fresh = true;
    showDueFrames();
}

int64_t VideoPlayback::frame() const {
    // The decoder keeps its old index after a rewind, so m_shown decides whether there is a frame.
    return m_decoder && m_shown ? m_decoder->currentIndex() : -1;
}
int64_t VideoPlayback::frameCount() const {
    return m_decoder ? m_decoder->frameCount() : 0;
}
double VideoPlayback::length() const {
    return m_decoder ? m_decoder->length() : 0.0;
}
int VideoPlayback::width() const {
    return m_decoder ? m_decoder->width() : 0;
}
int VideoPlayback::height() const {
    return m_decoder ? m_decoder->height() : 0;
}

// The view points into the decoder's buffer: a later conversion overwrites it, and a new source or
// a failure frees it.
std::span<const uint8_t> VideoPlayback::pixels() {
    if (!m_decoder || !m_shown) return {};
    return m_decoder->rgba();
}

void VideoPlayback::update(double seconds) {
    if (m_endPending) {
        // The flags are cleared before the event, so a handler can start another play.
        m_endPending = false;
        m_playing = false;
        loopPointReached.raise();
        return;
    }
    if (!m_playing || !m_decoder) return;
    // The clock moved on since the last update, unless the play started or moved since then.
    if (!m_fresh) m_time += std::max(0.0, seconds);
    m_fresh = false;
    // Running out of frames is not yet the end: the last one stays up for its own duration. At 25
    // frames per second with the last frame at 9.96, the end is 10.00 and counts as reached from
    // 9.98.
    if (!m_decoder->decodeNext() && m_time + slack() >= endTime()) {
        if (!m_decoder->error().empty()) {
            m_playing = false;
            fail(m_decoder->error());
            loopPointReached.raise();
            return;
        }
        reachEnd();
        // The play may have ended, or a handler may have stopped it or changed the source.
        if (!m_playing || !m_decoder) return;
    }
    showDueFrames();
}

double VideoPlayback::endTime() const {
    // The end of the last frame decoded; earlier than the length when damage cut the file short.
    if (m_decoder->currentIndex() < 0) return 0.0;
    return std::min(length(), m_decoder->currentTime() + 1.0 / m_decoder->frameRate());
}

double VideoPlayback::slack() const {
    // Containers round frame times (WebM to milliseconds), so a frame counts as due half a frame early.
    const double rate = m_decoder ? m_decoder->frameRate() : 0.0;
    return rate > 0.0 ? 0.5 / rate : kEpsilon;
}

void VideoPlayback::showDueFrames() {
    bool taken = false;
    // Takes every frame that is due, so after a long update the late ones are skipped. Only the
    // last is shown, and the serial grows by one.
    while (m_decoder->decodeNext() && m_decoder->pendingTime() <= m_time + slack()) {
        m_decoder->take();
        taken = true;
    }
    if (taken) {
        m_shown = true;
        ++m_serial;
    }
}

void VideoPlayback::reachEnd() {
    if (isLooping) {
        // Time past the end carries over into the next round: 10.01 in a video of 10 seconds
        // continues at 0.01. setTime marks the time as fresh, which is undone so that the next
        // update advances it.
        const double over = m_time - length();
        setTime(0.0);
        m_time = std::clamp(over, 0.0, length());
        m_fresh = false;
        loopPointReached.raise();
        return;
    }
    m_playing = false;
    m_atEnd = true;
    m_time = length();
    loopPointReached.raise();
}

}  // namespace engine
