#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "ui/sound/SoundPlayer.h"

namespace Bonus {

/// The sound set of a mini-game: its background music, started when the object starts, and its clips played by
/// name. It keeps the player last started for each name, so a sound can be stopped, and all of them paused and
/// resumed together (the help panel). When the game object goes, its sounds stop with it; the music plays on until
/// the slot game takes the music back.
class BonusSoundMgr : public engine::Component {
public:
    static void describe(engine::Type<BonusSoundMgr>& type);

    /// Nothing for a name outside the set. `_fBGMFadeVolume` is kept for callers and not applied: these sounds
    /// never lower the music.
    void playSound(const std::string& _strSoundName, bool _bLoop = false, bool _bRecycleOnClear = false,
                   float _fBGMFadeVolume = 1.0f);
    void stopSound(const std::string& _strSoundName);
    void stopBGM();
    void pauseAllSound();
    void unPauseAllSound();
    /// Seconds; 0 for a name outside the set.
    float getSoundLength(const std::string& _strSoundName) const;

    bool m_bPausedAll() const { return m_bPausedAll_; }
    /// The player kept under a name (none when never played or refused).
    ui::AudioPlayerPtr player(const std::string& name) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::AssetRef<engine::AudioClip> m_audioClipBGM;
    std::vector<engine::AssetRef<engine::AudioClip>> m_audioClipArySound;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> m_dictionarySound;
    base::OrderedMap<std::string, ui::AudioPlayerPtr> m_dictionarySoundBuffer;
    bool m_bPausedAll_ = false;
};

}  // namespace Bonus
