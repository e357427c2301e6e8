/*
 * Connects a video playback to the scene: the component hands over its clip or address, feeds the
 * playback the world's frame time, and uploads new pictures to a texture. Both Update and setTime
 * end in present, which compares picture serials to avoid needless uploads. The registration at
 * the end makes the component and its clips known to the engine.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace engine {

void VideoPlayer::describe(Type<VideoPlayer>& type) {
    type.field("clip", &VideoPlayer::m_clip)
        .field("url", &VideoPlayer::m_url)
        .field("playOnAwake", &VideoPlayer::m_playOnAwake)
        .field("isLooping", &VideoPlayer::m_isLooping);
    type.method("Play", &VideoPlayer::Play)
        .method("Pause", &VideoPlayer::Pause)
        .method("Stop", &VideoPlayer::Stop)
        .method("Prepare", &VideoPlayer::Prepare);
}

void VideoPlayer::setUrl(std::string url) {
    m_url = std::move(url);
    m_clip.reset();
    m_sourceSet = false;
    useSource();
}

void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
    // The name is read first because the clip is moved away on the next line.
    const std::string name = clip ? clip->name : std::string();
    m_clip.set({{}, name}, std::move(clip));
    m_url.clear();
    m_sourceSet = false;
    useSource();
}

// Passes the source on once per change. Doing so on every play would drop the open decoder and
// start from the beginning. A clip takes precedence over an address.
void VideoPlayer::useSource() {
    if (m_sourceSet) return;
    m_sourceSet = true;
    if (m_clip)
        m_playback.setBytes(m_clip->bytes);
    else
        m_playback.setUrl(m_url);
}

void VideoPlayer::prepare() {
    useSource();
    m_playback.prepare();
}

void VideoPlayer::play() {
    useSource();
    m_playback.play();
}

void VideoPlayer::setTime(double seconds) {
    m_playback.setTime(seconds);
    present();
}

void VideoPlayer::setTargetTexture(std::shared_ptr<gfx::RenderTexture> target) {
    m_target = std::move(target);
    m_shownSerial = 0;  // the new target gets the frame on show at the next update
}

void VideoPlayer::Awake() {
    m_playback.isLooping = m_isLooping;
}

void VideoPlayer::Start() {
    if (m_playOnAwake && hasSource()) play();
}

void VideoPlayer::Update() {
    m_playback.update(world().clock().deltaTime());
    present();
}

// Stopping leaves no frame on show, but the texture keeps its last picture because nothing is
// uploaded here.
void VideoPlayer::OnDisable() {
    m_playback.stop();
}

void VideoPlayer::present() {
    // Checked before asking for pixels, since that call may convert a whole frame.
    if (m_playback.pictureSerial() == m_shownSerial) return;
    const auto pixels = m_playback.pixels();
    if (pixels.empty()) return;
    m_shownSerial = m_playback.pictureSerial();
    const glm::ivec2 size{m_playback.width(), m_playback.height()};
    const gfx::Image image = gfx::Image::fromRgba(size, pixels);
    // A texture is kept while the size matches and only its content is replaced; a video of
    // another size gets a new one.
    if (!m_texture || m_texture->size() != size)
        m_texture = gfx::Texture::create(image, "video " + (m_clip ? m_clip->name : m_url));
    else
        m_texture->update({0, 0}, image);
    if (m_target) {
        if (gfx::Renderer* renderer = gfx::Renderer::current()) renderer->blit(*m_texture, m_target.get());
    }
}

void registerVideoTypes() {
    registerType<VideoPlayer>("engine::VideoPlayer");
    registerAssetKind<VideoClip>("videos", [](const AssetRequest& request) -> std::shared_ptr<void> {
        auto clip = std::make_shared<VideoClip>();
        clip->name = request.name.name;
        // Without a reader, or with an empty file, the clip still exists but holds no bytes.
        // Opening it then fails, and its play ends at the next update.
        const std::string bytes = request.readFile ? request.readFile(request.file) : std::string();
        clip->bytes = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
        return clip;
    });
}

}  // namespace engine
