#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Event.h"

namespace engine {

class VideoDecoder;

/// Plays one video on the game clock: `update` moves the time on by the game time since the last update (not on
/// the first update after `play` or `setTime`), then shows the frame due then.
/// A video that cannot be opened or decoded raises `errorReceived`, and its play ends at the next update through
/// `loopPointReached`, so a caller that waits for the end never waits forever. Engine thread only.
class VideoPlayback {
public:
    VideoPlayback();
    ~VideoPlayback();
    VideoPlayback(const VideoPlayback&) = delete;
    VideoPlayback& operator=(const VideoPlayback&) = delete;

    /// The file to play: a path, or a "file://" address. Forgets the video opened before.
    void setUrl(std::string url);
    const std::string& url() const { return m_url; }
    /// Plays bytes in memory instead of a file.
    void setBytes(std::shared_ptr<const std::vector<uint8_t>> bytes);

    /// Opens the video now, when not done yet; raises `prepareCompleted` or `errorReceived`.
    void prepare();
    bool isPrepared() const { return m_decoder != nullptr; }
    /// Starts or resumes (nothing while playing); a play that had reached its end starts again from the first frame.
    void play();
    void pause();
    /// Back to time 0, paused; no frame is current until the next play.
    void stop();
    bool isPlaying() const { return m_playing; }
    bool isLooping = false;

    double time() const { return m_time; }
    /// Moves to `seconds` (clamped to the length) and puts the frame there on show.
    void setTime(double seconds);
    int64_t frame() const;       // the frame on show, from 0; -1 when none
    int64_t frameCount() const;  // 0 until prepared
    double length() const;       // seconds
    int width() const;
    int height() const;

    /// The game clock moved on by `seconds`: advances the time while playing and shows the frame due.
    void update(double seconds);
    /// The frame on show as RGBA rows, top first (`width() * height() * 4` bytes); empty when none.
    std::span<const uint8_t> pixels();
    /// Grows by one each time a different frame goes on show, so a texture knows when to upload.
    uint64_t pictureSerial() const { return m_serial; }

    base::Event<> prepareCompleted;
    base::Event<> started;
    /// The end of the video: each time round when looping, once otherwise, and at once for one that cannot play.
    base::Event<> loopPointReached;
    base::Event<const std::string&> errorReceived;

private:
    void fail(const std::string& error);
    void showDueFrames();
    double slack() const;
    double endTime() const;
    void reachEnd();

    std::string m_url;
    std::shared_ptr<const std::vector<uint8_t>> m_bytes;
    std::unique_ptr<VideoDecoder> m_decoder;
    std::string m_error;
    bool m_playing = false;
    bool m_atEnd = false;
    bool m_endPending = false;  // an unplayable video ends at the next update
    bool m_shown = false;       // a frame is on show
    bool m_fresh = false;       // played or moved since the last update: that update keeps the time
    double m_time = 0.0;
    uint64_t m_serial = 0;
};

}  // namespace engine
