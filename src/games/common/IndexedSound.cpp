/*
 * Plays clips by list index. Both play methods fetch through GetSound, so its mute switch and
 * range check cover effects and music alike.
 */
#include "games/common/IndexedSound.h"

#include "engine/scene/Type.h"

namespace GameCommon {

void IndexedSound::describe(engine::Type<IndexedSound>& type) {
    type.base<slot::MachineSound>()
        .field("m_AryAllSounds", &IndexedSound::m_AryAllSounds)
        .field("m_bPlaySound", &IndexedSound::m_bPlaySound);
}

std::shared_ptr<engine::AudioClip> IndexedSound::GetSound(int index) const {
    // Checking for a negative index first keeps the cast to size_t below from turning it into a
    // huge one.
    if (!m_bPlaySound || index < 0 || index >= static_cast<int>(m_AryAllSounds.size())) return nullptr;
    return m_AryAllSounds[size_t(index)].shared();
}

void IndexedSound::PlaySound(int index, float musicVolume) {
    if (auto clip = GetSound(index)) playOnce(clip, musicVolume);
}

bool IndexedSound::PlayGameMusic(int kind, int normal, int free) {
    if (kind != 0 && kind != 1) return false;
    auto clip = GetSound(kind == 0 ? normal : free);
    if (!clip) return false;
    playMusic(clip);
    return true;
}

}  // namespace GameCommon
