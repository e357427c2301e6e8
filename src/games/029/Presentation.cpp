/*
 * Shows a background win effect that ends with its last ribbon, and plays the game's sounds by
 * clip name. `ShowWinFX` counts the ribbons down through `OnRibbonEnd` and then calls the stored
 * action. For sounds, `Awake` maps each plain name to a clip's position and sizes a list of
 * players to match, so one index serves both lists. The play, stop and pause calls look names up
 * there and do nothing for an unknown one, so `Awake` has to run before them.
 */
#include "games/029/Presentation.h"

#include <utility>

#include "engine/scene/Clock.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "ui/sound/AudioPlayer.h"

namespace GameService029 {

namespace {

constexpr int kFadeTicks = 30;

/// A clip's name without the bundle it came from.
std::string plainName(const std::string& name) {
    // The last colon counts: "a:b:ngBgm" gives "ngBgm", and a name without a colon stays whole.
    const auto colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace

// ---- Machine 45's background ----

void Game45BGFX::describe(engine::Type<Game45BGFX>& type) {
    type.field("m_goFlashLight", &Game45BGFX::m_goFlashLight).field("m_particleRibbon", &Game45BGFX::m_particleRibbon);
}

void Game45BGFX::Init() {
    if (m_goFlashLight) m_goFlashLight->setActive(true);
    for (auto& ribbon : m_particleRibbon)
        if (ribbon) ribbon->Stop();
}

void Game45BGFX::ShowWinFX(std::function<void()> end) {
    m_endCallback = std::move(end);
    // The full count is set before any ribbon starts, so one that ends early cannot finish the
    // effect. A missing ribbon counts as ended: with three entries, one of them null, the action
    // waits for the other two.
    m_iRibbonPlayCount = static_cast<int>(m_particleRibbon.size());
    engine::Ref<Game45BGFX> self(this);
    for (auto& ribbon : m_particleRibbon) {
        if (!ribbon) {
            OnRibbonEnd();
            continue;
        }
        ribbon->PlayWithCallback(0, [self] {
            if (self) self->OnRibbonEnd();
        });
    }
}

void Game45BGFX::OnRibbonEnd() {
    if (--m_iRibbonPlayCount != 0) return;
    // Emptied before the call, so the action may itself start another win effect.
    if (auto end = std::exchange(m_endCallback, {})) end();
}

// ---- Sounds ----

void SoundMgr::describe(engine::Type<SoundMgr>& type) {
    type.base<slot::MachineSound>().field("m_acArySound", &SoundMgr::m_acArySound);
}

void SoundMgr::Awake() {
    m_dicSoundName.clear();
    // An empty entry is skipped but keeps its position, so indices stay in step with the players.
    // When two clips share a plain name, the first keeps it.
    for (size_t i = 0; i < m_acArySound.size(); ++i)
        if (const auto clip = m_acArySound[i].shared()) m_dicSoundName.emplace(plainName(clip->name()), i);
    m_asPlayingSource.assign(m_acArySound.size(), nullptr);
}

// A paused sound still counts as held, because `pauseSound` leaves its player in place.
bool SoundMgr::holds(const std::string& name) const {
    const auto found = m_dicSoundName.find(name);
    return found != m_dicSoundName.end() && found->second < m_asPlayingSource.size() &&
           m_asPlayingSource[found->second] != nullptr;
}

void SoundMgr::playSound(const std::string& name, bool held, bool loop, float musicVolume) {
    const auto found = m_dicSoundName.find(name);
    if (found == m_dicSoundName.end()) return;
    const auto clip = m_acArySound[found->second].shared();
    if (!clip) return;
    // A sound that is not held leaves no player behind: `stopSound` and `pauseSound` cannot reach
    // it, copies may overlap, and `loop` is ignored.
    if (!held) {
        ui::SoundPlayer::PlaySound(clip, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound, kFadeTicks,
                                   musicVolume);
        return;
    }
    // A reference to the clip's own entry: `stopSound` empties it, then the new player goes into
    // the same place.
    ui::AudioPlayerPtr& slot = m_asPlayingSource[found->second];
    if (slot) stopSound(name);
    if (loop)
        ui::SoundPlayer::PlayLoopSound(clip, slot, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound,
                                       kFadeTicks, musicVolume);
    else
        slot = ui::SoundPlayer::PlaySound(clip, ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound,
                                          kFadeTicks, musicVolume);
}

void SoundMgr::stopSound(const std::string& name) {
    const auto found = m_dicSoundName.find(name);
    if (found == m_dicSoundName.end()) return;
    if (ui::AudioPlayerPtr player = std::exchange(m_asPlayingSource[found->second], nullptr)) player->Stop();
}

void SoundMgr::pauseSound(const std::string& name) {
    const auto found = m_dicSoundName.find(name);
    if (found == m_dicSoundName.end()) return;
    if (const auto& player = m_asPlayingSource[found->second]) player->Pause();
}

void SoundMgr::playBGM() {
    const auto found = m_dicSoundName.find("ngBgm");
    // Music goes through the base class and takes no entry in the player list, so `holds` does not
    // report it.
    if (found != m_dicSoundName.end()) playMusic(m_acArySound[found->second].shared());
}

void SoundMgr::stopBGM() {
    stopMusic();
}

void SoundMgr::OnDestroy() {
    // Held players are stopped before the base class tears down its part.
    for (auto& player : m_asPlayingSource)
        if (auto p = std::exchange(player, nullptr)) p->Stop();
    slot::MachineSound::OnDestroy();
}

}  // namespace GameService029
