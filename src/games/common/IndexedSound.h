#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"

namespace GameCommon {

/// The sound manager of a game whose clips are one list set in the scene (`m_AryAllSounds`),
/// each sound of the game an index into it, and `m_bPlaySound` off silences them all. A game derives from it and
/// names its indices, which music it plays and which loop runs while its reels spin (the base's `switchLoop`).
class IndexedSound : public slot::MachineSound {
public:
    static void describe(engine::Type<IndexedSound>& type);

    /// The clip of that index; none outside the list or with the sounds off.
    std::shared_ptr<engine::AudioClip> GetSound(int index) const;
    /// Once on the sound channel, lowering the music to `musicVolume` meanwhile.
    void PlaySound(int index, float musicVolume = kNoDuck);
    void DestroyBGMusic() { stopMusic(); }

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    bool m_bPlaySound = true;
};

}  // namespace GameCommon
