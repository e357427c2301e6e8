#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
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
    /// The base game's music (`kind` 0: the clip `normal`) or the free games' (1: `free`) as the music; another
    /// kind, or a clip that is not there, plays nothing and answers false.
    bool PlayGameMusic(int kind, int normal, int free);

    std::vector<engine::AssetRef<engine::AudioClip>> m_AryAllSounds;
    bool m_bPlaySound = true;
};

/// The sound manager a scene holds once: `Self::GetInstance()` answers it (none in a scene without one, which then
/// plays nothing), claimed when it wakes and let go, its music stopped, when it goes. `PlayBGMusic` plays the clip
/// `m_iBGMusic`; `m_iRollMusic` is the loop the reels run with. A game derives `Self` from it and names its clips.
template <class Self>
class SceneSound : public IndexedSound {
public:
    static void describe(engine::Type<SceneSound>& type) {
        type.template base<IndexedSound>()
            .field("m_iBGMusic", &SceneSound::m_iBGMusic)
            .field("m_iRollMusic", &SceneSound::m_iRollMusic);
    }

    static Self* GetInstance() { return engine::SceneSingleton<Self>::get(); }
    void PlayBGMusic() {
        if (auto clip = GetSound(m_iBGMusic)) playMusic(clip);
    }

    int m_iBGMusic = 0;
    int m_iRollMusic = 1;

protected:
    void Awake() override { engine::SceneSingleton<Self>::claim(static_cast<Self&>(*this)); }
    void OnDestroy() override {
        DestroyBGMusic();
        engine::SceneSingleton<Self>::release(static_cast<Self&>(*this));
        IndexedSound::OnDestroy();
    }
};

}  // namespace GameCommon
