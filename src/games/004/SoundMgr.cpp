/*
 * Plays the machine's sounds by their ESound index into the clip list. BGM goes to the base
 * class's music and has no player here; a kept sound stores its player in m_asPlayingSource until
 * stopSound or OnDestroy, and a one-shot is not recorded, so holds() is false for it.
 */
#include "games/004/SoundMgr.h"

#include "engine/scene/Type.h"

namespace GameService004 {

namespace {
constexpr int kFadeTicks = 30;
}

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>().field("m_acArySound", &SoundMgr::m_acArySound);
}

std::shared_ptr<engine::AudioClip> SoundMgr::clip(ESound sound) const {
    const auto index = static_cast<size_t>(sound);
    // A sound without an entry in the list gives null, and playSound then stays silent.
    return index < m_acArySound.size() ? m_acArySound[index].shared() : nullptr;
}

bool SoundMgr::holds(ESound sound) const {
    const auto index = static_cast<size_t>(sound);
    return index < m_asPlayingSource.size() && m_asPlayingSource[index] != nullptr;
}

void SoundMgr::playSound(ESound sound, bool keep, bool loop, float musicDuck) {
    const auto audio = clip(sound);
    if (!audio) return;
    if (sound == ESound::BGM) {
        playMusic(audio);
        return;
    }
    const auto index = static_cast<size_t>(sound);
    // Tested before `keep`, so a held sound also blocks a one-shot of itself.
    if (index >= m_asPlayingSource.size() || holds(sound)) return;
    if (!keep) {
        playOnce(audio, musicDuck);
        return;
    }
    ui::AudioPlayerPtr& player = m_asPlayingSource[index];
    // PlayLoopSound is given the slot itself, while PlaySound returns the player to store there.
    if (loop)
        ui::SoundPlayer::PlayLoopSound(audio, player, ui::SoundPlayer::FadeType::None,
                                       ui::SoundPlayer::SoundType::Sound, kFadeTicks, musicDuck);
    else
        player = ui::SoundPlayer::PlaySound(audio, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound,
                                            kFadeTicks, musicDuck);
}

void SoundMgr::stopSound(ESound sound) {
    if (sound == ESound::BGM) {
        stopMusic();
        return;
    }
    const auto index = static_cast<size_t>(sound);
    if (index >= m_asPlayingSource.size()) return;
    // The slot is emptied before Stop, so the sound can be started again and a second stop does
    // nothing.
    if (ui::AudioPlayerPtr player = std::exchange(m_asPlayingSource[index], nullptr)) player->Stop();
}

void SoundMgr::OnDestroy() {
    for (auto& player : m_asPlayingSource)
        if (auto p = std::exchange(player, nullptr)) p->Stop();
    slot::MachineSound::OnDestroy();
}

}  // namespace GameService004
