/*
 * Plays one video address through an engine video player and shows it on raw images by way of the
 * player's target texture. Play registers the images and starts the player; the end of the video
 * comes back through PlayOver, which rewinds, pauses, hides the images and runs the callback.
 * Unless the source is to stay displayed, hiding also forgets the images and releases the target,
 * so the next play needs both again.
 */
#include "assets/video/VideoSource.h"

#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace Video_Play {

VideoSource::VideoSource(std::string _sUrl, engine::Object& _go) : m_sUrl(std::move(_sUrl)) {
    auto& player = _go.addComponent<engine::VideoPlayer>();
    m_VideoPlayer = &player;
    player.setPlayOnAwake(false);
    player.prepareCompleted().add(base::Callback<>(m_lifetime, [this] { PrepareOver(); }));
    player.loopPointReached().add(base::Callback<>(m_lifetime, [this] { PlayOver(); }));
    texture2dBlack = engine::gfx::Texture::create(engine::gfx::Image({1, 1}, engine::gfx::Color32(0, 0, 0, 255)));
    if (m_sUrl.empty()) return;  // nothing passed: it ends as soon as it is played
    player.setUrl(m_sUrl);
    player.prepare();
}

VideoSource::~VideoSource() = default;

engine::VideoPlayer* VideoSource::player() const {
    return m_VideoPlayer.get();
}

double VideoSource::time() const {
    return m_VideoPlayer ? m_VideoPlayer->time() : 0;
}
void VideoSource::time(double seconds) {
    if (m_VideoPlayer) m_VideoPlayer->setTime(seconds);
}
bool VideoSource::isPlaying() const {
    return m_VideoPlayer && m_VideoPlayer->isPlaying();
}
bool VideoSource::isPrepared() const {
    return m_VideoPlayer && m_VideoPlayer->isPrepared();
}
bool VideoSource::isLooping() const {
    return m_VideoPlayer && m_VideoPlayer->isLooping();
}
void VideoSource::isLooping(bool loop) {
    if (m_VideoPlayer) m_VideoPlayer->setLooping(loop);
}
bool VideoSource::playOnAwake() const {
    return m_VideoPlayer && m_VideoPlayer->playOnAwake();
}
void VideoSource::playOnAwake(bool play) {
    if (m_VideoPlayer) m_VideoPlayer->setPlayOnAwake(play);
}
int64_t VideoSource::lFrameCount() const {
    return m_VideoPlayer ? m_VideoPlayer->frameCount() : 0;
}
// A missing player gives -1, which cannot be taken for the first frame, 0.
int64_t VideoSource::lCurrentFrame() const {
    return m_VideoPlayer ? m_VideoPlayer->frame() : -1;
}
std::shared_ptr<engine::gfx::RenderTexture> VideoSource::targetTexture() const {
    return m_VideoPlayer ? m_VideoPlayer->targetTexture() : nullptr;
}
void VideoSource::targetTexture(std::shared_ptr<engine::gfx::RenderTexture> target) {
    if (m_VideoPlayer) m_VideoPlayer->setTargetTexture(std::move(target));
}

void VideoSource::PrepareOver() {
    Stop();
}

void VideoSource::Play(engine::RawImage& image, base::Callback<> callback) {
    if (auto target = targetTexture();
        target && (target->width() != m_iRenderWidth || target->height() != m_iRenderHeight)) {
        targetTexture(engine::gfx::RenderTexture::create({m_iRenderWidth, m_iRenderHeight}, false, target->name()));
        ClearDraw();
    }
    // This follows the resizing because it hands the image the target of the moment; done earlier,
    // the image would keep the replaced texture.
    AddPlayVideoImage(image);
    startPlaying(std::move(callback));
}

void VideoSource::Play(const std::vector<engine::RawImage*>& images, base::Callback<> callback) {
    AddPlayVideoImageGroup(images);
    startPlaying(std::move(callback));
}

void VideoSource::startPlaying(base::Callback<> callback) {
    // A looping play has no end to report, as PlayOver returns early for it.
    if (!isLooping()) m_Callback = std::move(callback);
    DisPlay(true);
    if (m_sUrl.empty()) return PlayOver();
    if (m_VideoPlayer) m_VideoPlayer->play();
}

void VideoSource::AddPlayVideoImage(engine::RawImage& image) {
    engine::Ref<engine::RawImage> ref(&image);
    if (std::find(m_listRawImage.begin(), m_listRawImage.end(), ref) == m_listRawImage.end())
        m_listRawImage.push_back(ref);
    // Set even for an image already listed, since the target may have changed since its last play.
    image.setTexture(targetTexture());
}

void VideoSource::AddPlayVideoImageGroup(const std::vector<engine::RawImage*>& images) {
    for (engine::RawImage* image : images) {
        if (image) AddPlayVideoImage(*image);
    }
}

void VideoSource::Pause() {
    if (m_VideoPlayer) m_VideoPlayer->pause();
}

void VideoSource::Stop() {
    time(0);
    Pause();
    DisPlay(false);
}

void VideoSource::DisPlay(bool show) {
    if (show) {
        for (auto& image : m_listRawImage) {
            if (image) image->setEnabled(true);
        }
        return;
    }
    // The target with its last picture stays, and the images remain listed so that a later call
    // can still hide them.
    if (m_isDisplayAfterPlayOver) return;
    for (auto& image : m_listRawImage) {
        if (image) image->setEnabled(false);
    }
    m_listRawImage.clear();
    // Blackened before the target is let go, as ClearDraw draws into the current target and does
    // nothing without one.
    ClearDraw();
    targetTexture(nullptr);
}

void VideoSource::SetColor(glm::vec4 color) {
    for (auto& image : m_listRawImage) {
        if (image) image->setColor(color);
    }
}

void VideoSource::ClearDraw() {
    auto target = targetTexture();
    engine::gfx::Renderer* renderer = engine::gfx::Renderer::current();
    if (target && renderer) renderer->blit(*texture2dBlack, target.get());
}

void VideoSource::PlayOver() {
    // A looping play reaches this point too and must go on untouched.
    if (isLooping()) return;
    time(0);
    Pause();
    DisPlay(false);
    // Runs last, so that the callback finds the video already rewound and paused.
    if (m_Callback) m_Callback();
}

void VideoSource::Reset() {
    // Stop still sees the old display flag. When it is set, the images stay enabled and listed,
    // and the steps below blacken the target and empty the list; when it is not, the target is
    // already released and ClearDraw does nothing.
    Stop();
    isLooping(false);
    m_isDisplayAfterPlayOver = false;
    ClearDraw();
    m_listRawImage.clear();
}

}  // namespace Video_Play
