#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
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
    /// The base game's music (`kind` 0: the clip `normal`) or the free games' (1: `free`) as the music; another
    /// kind, or a clip that is not there, plays nothing and answers false.
    bool PlayGameMusic(int kind, int normal, int free);

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    bool m_bPlaySound = true;
};

/// An indexed sound manager that is its scene's one: `Self::GetInstance()` answers it (none: nothing plays),
/// claimed when it wakes; when it goes, the music stops with it.
template <class Self>
class SceneSound : public IndexedSound {
public:
    static void describe(engine::Type<SceneSound>& type) { type.template base<IndexedSound>(); }

    /// The scene's instance, or none.
    static Self* GetInstance() { return engine::SceneSingleton<Self>::get(); }

protected:
    void Awake() override { engine::SceneSingleton<Self>::claim(static_cast<Self&>(*this)); }
    void OnDestroy() override {
        stopMusic();
        engine::SceneSingleton<Self>::release(static_cast<Self&>(*this));
        IndexedSound::OnDestroy();
    }
};

}  // namespace GameCommon
