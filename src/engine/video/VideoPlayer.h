#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayback.h"

namespace engine::gfx {
class Texture;
class RenderTexture;
}  // namespace engine::gfx

namespace engine {

/// Plays a video on its object's game clock into a texture: `texture()` holds the frame on show, and a
/// `targetTexture` (when set, and a renderer runs) receives a copy scaled to fill it. The source is a `clip` asset or
/// a `url` (a path or "file://" address). With `playOnAwake` it starts at its first frame, so code that adds it can
/// set it up first; disabling it stops it. Stored fields: `clip`, `url`, `playOnAwake`, `isLooping`. Methods by
/// name: Play, Pause, Stop, Prepare.
class VideoPlayer : public Component {
public:
    static void describe(Type<VideoPlayer>& type);

    const std::string& url() const { return m_url; }
    void setUrl(std::string url);
    std::shared_ptr<VideoClip> clip() const { return m_clip.shared(); }
    void setClip(std::shared_ptr<VideoClip> clip);

    void prepare();
    void play();
    void pause() { m_playback.pause(); }
    void stop() { m_playback.stop(); }
    bool isPlaying() const { return m_playback.isPlaying(); }
    bool isPrepared() const { return m_playback.isPrepared(); }
    bool isLooping() const { return m_playback.isLooping; }
    void setLooping(bool loop) { m_isLooping = m_playback.isLooping = loop; }
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool play) { m_playOnAwake = play; }

    double time() const { return m_playback.time(); }
    void setTime(double seconds);
    int64_t frame() const { return m_playback.frame(); }
    int64_t frameCount() const { return m_playback.frameCount(); }
    double length() const { return m_playback.length(); }

    /// The frame on show, at the video's own size; null until the first frame shows.
    const std::shared_ptr<gfx::Texture>& texture() const { return m_texture; }
    const std::shared_ptr<gfx::RenderTexture>& targetTexture() const { return m_target; }
    void setTargetTexture(std::shared_ptr<gfx::RenderTexture> target);

    base::Event<>& prepareCompleted() { return m_playback.prepareCompleted; }
    base::Event<>& started() { return m_playback.started; }
    /// The end of the video (each round when looping); at once after play for a video that cannot play.
    base::Event<>& loopPointReached() { return m_playback.loopPointReached; }
    base::Event<const std::string&>& errorReceived() { return m_playback.errorReceived; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Play() { play(); }
    void Pause() { pause(); }
    void Stop() { stop(); }
    void Prepare() { prepare(); }
    bool hasSource() const { return m_clip || !m_url.empty(); }
    void useSource();
    void present();

    AssetRef<VideoClip> m_clip;
    std::string m_url;
    bool m_playOnAwake = true;
    bool m_isLooping = false;
    bool m_sourceSet = false;  // the playback holds the current clip or url
    VideoPlayback m_playback;
    uint64_t m_shownSerial = 0;
    std::shared_ptr<gfx::Texture> m_texture;
    std::shared_ptr<gfx::RenderTexture> m_target;
};

/// Registers the video types and the asset kind "videos" (.mp4 and .webm files in a bundle).
void registerVideoTypes();

}  // namespace engine
