/*
 * Sends each clip to the right kind of playback of the shared machine sound. The reel loop runs as
 * a loop of its own, other clips given to PlayMusic become the background music, and single sounds
 * go through PlaySound. The normal and free-game tunes pass through switchMusic, which remembers
 * the one it started last.
 */
#include "games/010/SoundMgr.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "ui/sound/MusicPlayer.h"

namespace GameService010 {

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>()
        .field("m_clipNGBgm", &SoundMgr::m_clipNGBgm)
        .field("m_clipNGStart", &SoundMgr::m_clipNGStart)
        .field("m_clipNGRolling", &SoundMgr::m_clipNGRolling)
        .field("m_clipNGStop", &SoundMgr::m_clipNGStop)
        .field("m_clipNGCast", &SoundMgr::m_clipNGCast)
        .field("m_clipNGIcon", &SoundMgr::m_clipNGIcon)
        .field("m_clipNGLine", &SoundMgr::m_clipNGLine)
        .field("m_clipFGBgm", &SoundMgr::m_clipFGBgm)
        .field("m_clipFGIcon", &SoundMgr::m_clipFGIcon)
        .field("m_clipNGWin", &SoundMgr::m_clipNGWin);
}

SoundMgr* SoundMgr::Instance() {
    return engine::SceneSingleton<SoundMgr>::get();
}

void SoundMgr::PlaySound(const Clip& clip, float musicVolume) {
    if (clip) playOnce(clip.shared(), musicVolume);
}

void SoundMgr::PlayMusic(const Clip& clip) {
    if (!clip) return;
    // The reel loop is known by its clip, not by the caller, so the same clip in another field
    // would be treated as the loop too.
    if (clip.shared() == m_clipNGRolling.shared()) {
        if (!looping(clip.shared())) playLoop(clip.shared());
        return;
    }
    playMusic(clip.shared());
}

void SoundMgr::StopMusic(const Clip& clip) {
    if (!clip) return;
    if (clip.shared() == m_clipNGRolling.shared())
        stopLoop(clip.shared());
    else
        stopMusic();
}

void SoundMgr::switchMusic(const Clip& clip, int type) {
    // A clip that is not set leaves the present music playing.
    if (!clip) return;
    // Already the current music: it goes on where it is. The other one starts from its beginning.
    if (m_iBGMType == type && ui::MusicPlayer::IsPlaying()) return;
    m_fBgmTime = ui::MusicPlayer::getMusicTime();
    playMusic(clip.shared());
    m_iBGMType = type;
}

void SoundMgr::PlayBGMusic() {
    switchMusic(m_clipNGBgm, 0);
}

void SoundMgr::PlayFGMusic() {
    switchMusic(m_clipFGBgm, 1);
}

void SoundMgr::DestroyBGMusic() {
    // The remembered music type stays as it is; the IsPlaying test in switchMusic is what lets the
    // same tune start again after this.
    stopMusic();
    stopLoop(m_clipNGRolling.shared());
}

}  // namespace GameService010
