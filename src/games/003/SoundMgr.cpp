#include "games/003/SoundMgr.h"

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "ui/sound/MusicPlayer.h"

namespace GameService003 {

namespace {
engine::Ref<SoundMgr> g_sound;
constexpr float kWinDuck = 0.6f;
}  // namespace

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.field("m_audioBGM", &SoundMgr::m_audioBGM)
        .field("m_audioStart", &SoundMgr::m_audioStart)
        .field("m_audioRolling", &SoundMgr::m_audioRolling)
        .field("m_audioStop", &SoundMgr::m_audioStop)
        .field("m_audioWild", &SoundMgr::m_audioWild)
        .field("m_audioWin", &SoundMgr::m_audioWin);
}

SoundMgr* SoundMgr::Instance() {
    if (!g_sound)
        if (engine::World* world = engine::World::current()) g_sound = world->findObjectOfType<SoundMgr>();
    return g_sound.get();
}

void SoundMgr::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (clip != m_audioWin.shared()) {
        ui::SoundPlayer::PlaySound(clip);
        return;
    }
    if (m_sourceWin && m_sourceWin->isPlaying() && m_sourceWin->clip() == clip) m_sourceWin->Stop();
    m_sourceWin = ui::SoundPlayer::PlaySound(clip, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound,
                                             30, kWinDuck);
}

void SoundMgr::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (clip == m_audioBGM.shared()) {
        ui::MusicPlayer::playMusicByClip(clip);
    } else if (clip == m_audioRolling.shared()) {
        if (m_sourceRolling)
            m_sourceRolling->UnPause();
        else
            ui::SoundPlayer::PlayLoopSound(clip, m_sourceRolling);
    }
}

void SoundMgr::StopMusic(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (clip == m_audioBGM.shared())
        ui::MusicPlayer::Stop();
    else if (clip == m_audioRolling.shared() && m_sourceRolling)
        m_sourceRolling->Pause();
}

void SoundMgr::OnDestroy() {
    if (m_sourceRolling) m_sourceRolling->Stop();
    m_sourceRolling.reset();
    ui::MusicPlayer::Stop();
    if (g_sound.get() == this) g_sound = nullptr;
}

}  // namespace GameService003
