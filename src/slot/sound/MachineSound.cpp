/*
 * Keeps a player slot per clip in two lists, one for loops and one for replaceable single sounds,
 * and plays through the shared sound and music players. A loop's slot is empty until `playLoop`
 * fills it, stays filled while paused, and is emptied by `stopLoop`. `switchLoop` builds on those
 * two and adds one delayed start.
 */
#include "slot/sound/MachineSound.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "ui/sound/MusicPlayer.h"

namespace slot {

void MachineSound::describe(engine::Type<MachineSound>&) {}

namespace {
constexpr int kFadeTicks = 30;
}  // namespace

// Clips are matched by pointer. A miss adds an empty slot, which can move the vector's storage, so
// a returned reference is good only until the next lookup in the same list.
ui::AudioPlayerPtr& MachineSound::playerOf(Players& players, const std::shared_ptr<engine::AudioClip>& clip) {
    for (auto& [c, player] : players)
        if (c == clip) return player;
    return players.emplace_back(clip, nullptr).second;
}

MachineSound* MachineSound::Instance() {
    return engine::SceneSingleton<MachineSound>::get();
}

void MachineSound::playOnce(const std::shared_ptr<engine::AudioClip>& clip, float musicVolume, bool replace) {
    if (!clip) return;
    // This player is not kept, so such sounds overlap and a later replacing call does not stop
    // them.
    if (!replace) {
        ui::SoundPlayer::PlaySound(clip, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound, kFadeTicks,
                                   musicVolume);
        return;
    }
    ui::AudioPlayerPtr& last = playerOf(m_last, clip);
    // The clip is compared too, so a kept player that now holds another clip is left alone.
    if (last && last->isPlaying() && last->clip() == clip) last->Stop();
    last = ui::SoundPlayer::PlaySound(clip, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound,
                                      kFadeTicks, musicVolume);
}

void MachineSound::playMusic(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) ui::MusicPlayer::playMusicByClip(clip);
}

void MachineSound::stopMusic() {
    ui::MusicPlayer::Stop();
}

void MachineSound::playLoop(const std::shared_ptr<engine::AudioClip>& clip, float musicVolume) {
    if (!clip) return;
    ui::AudioPlayerPtr& loop = playerOf(m_loops, clip);
    // A filled slot is only unpaused, so `musicVolume` counts just when the loop starts.
    if (loop)
        loop->UnPause();
    else
        ui::SoundPlayer::PlayLoopSound(clip, loop, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound,
                                       kFadeTicks, musicVolume);
}

void MachineSound::pauseLoop(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (ui::AudioPlayerPtr& loop = playerOf(m_loops, clip)) loop->Pause();
}

void MachineSound::stopLoop(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (ui::AudioPlayerPtr& loop = playerOf(m_loops, clip)) {
        loop->Stop();
        // Emptied so that the next `playLoop` starts afresh instead of unpausing a stopped player.
        loop.reset();
    }
}

void MachineSound::switchLoop(const std::shared_ptr<engine::AudioClip>& clip, bool on, float delay) {
    // One handle serves all clips: switching any clip, or passing null, cancels whichever start is
    // waiting.
    stopTask(m_loopStart);
    if (!clip) return;
    stopLoop(clip);
    if (!on) return;
    if (delay <= 0) {
        playLoop(clip);
        return;
    }
    m_loopStart = startTask(startLoopAfter(clip, delay));
}

// The clip is taken by value so that the coroutine owns it across the wait.
engine::Task MachineSound::startLoopAfter(std::shared_ptr<engine::AudioClip> clip, float delay) {
    co_await engine::realSeconds(delay);
    playLoop(clip);
}

bool MachineSound::looping(const std::shared_ptr<engine::AudioClip>& clip) const {
    // Searches by hand because `playerOf` would add a slot for an unknown clip.
    for (const auto& [c, loop] : m_loops)
        if (c == clip) return loop && loop->isPlaying() && !loop->IsPaused();
    return false;
}

void MachineSound::OnDestroy() {
    for (auto& [clip, loop] : m_loops)
        if (loop) loop->Stop();
    m_loops.clear();
    // The single sounds' players are let go without a `Stop`, unlike the loops.
    m_last.clear();
    ui::MusicPlayer::Stop();
    engine::SceneSingleton<MachineSound>::release(*this);
}

}  // namespace slot
