#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "base/Callback.h"
#include "base/Lifetime.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class RawImage;
class VideoPlayer;
namespace gfx {
class RenderTexture;
class Texture;
}  // namespace gfx
}  // namespace engine

namespace Video_Play {

/// One video of a game: a video player on a scene object, the raw images that show it, and the call made when a play
/// that does not loop ends. Prepared, it rests at time 0, paused and hidden. A video that cannot be played ends as
/// soon as it is played, so whoever waits for its end is told.
class VideoSource {
public:
    static constexpr int kRenderWidth = 1280, kRenderHeight = 720;

    VideoSource(std::string _sUrl, engine::Object& _go);
    ~VideoSource();
    VideoSource(const VideoSource&) = delete;
    VideoSource& operator=(const VideoSource&) = delete;

    const std::string& sUrl() const { return m_sUrl; }
    const std::string& sName() const { return m_sName; }
    void sName(std::string name) {
        if (!name.empty()) m_sName = std::move(name);
    }
    double time() const;
    void time(double seconds);
    bool isPlaying() const;
    bool isPrepared() const;
    bool isLooping() const;
    void isLooping(bool loop);
    bool playOnAwake() const;
    void playOnAwake(bool play);
    bool isDisplayAfterPlayOver() const { return m_isDisplayAfterPlayOver; }
    void isDisplayAfterPlayOver(bool keep) { m_isDisplayAfterPlayOver = keep; }
    int64_t lFrameCount() const;
    int64_t lCurrentFrame() const;
    std::shared_ptr<engine::gfx::RenderTexture> targetTexture() const;
    void targetTexture(std::shared_ptr<engine::gfx::RenderTexture> target);
    engine::VideoPlayer* player() const;
    const std::vector<engine::Ref<engine::RawImage>>& images() const { return m_listRawImage; }

    /// Shows the video on the image (and the images already showing it) and plays it; `callback` is called at the
    /// end of a play that does not loop.
    void Play(engine::RawImage& image, base::Callback<> callback);
    void Play(const std::vector<engine::RawImage*>& images, base::Callback<> callback);
    void Pause();
    /// Back to rest: time 0, paused, hidden.
    void Stop();
    /// Shows or hides the images; hiding keeps the last frame on screen when asked to.
    void DisPlay(bool show);
    void SetColor(glm::vec4 color);
    void SetVideoOverCallback(base::Callback<> callback) { m_Callback = std::move(callback); }
    void AddPlayVideoImage(engine::RawImage& image);
    void AddPlayVideoImageGroup(const std::vector<engine::RawImage*>& images);
    void ClearPlayImage() { m_listRawImage.clear(); }
    /// Stopped, not looping, not keeping the last frame, blanked and shown nowhere.
    void Reset();
    void SetTextureSize(int width, int height) {
        m_iRenderWidth = width;
        m_iRenderHeight = height;
    }

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    void PrepareOver();
    void PlayOver();
    void ClearDraw();
    void startPlaying(base::Callback<> callback);

    engine::Ref<engine::VideoPlayer> m_VideoPlayer;
    bool m_isDisplayAfterPlayOver = false;
    std::string m_sUrl;
    std::string m_sName;
    std::vector<engine::Ref<engine::RawImage>> m_listRawImage;
    base::Callback<> m_Callback;
    std::shared_ptr<engine::gfx::Texture> texture2dBlack;
    int m_iRenderWidth = kRenderWidth;
    int m_iRenderHeight = kRenderHeight;
    base::Lifetime m_lifetime;
};

}  // namespace Video_Play
