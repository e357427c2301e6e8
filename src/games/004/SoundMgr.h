#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/TypeFwd.h"
#include "slot/sound/MachineSound.h"
#include "ui/sound/SoundPlayer.h"

namespace GameService004 {

/// The machine's sounds by name. A kept sound holds its player until stopped (the reels' run, the bonus cells), and
/// a kept sound still held does not start again.
class SoundMgr final : public slot::MachineSound {
public:
    enum class ESound { BGM = 0, START = 1, STOP = 2, WIN = 3, BONUS = 4, COUNT = 5 };
    static constexpr float kNoDuck = slot::MachineSound::kNoDuck;

    static void describe(engine::Type<SoundMgr>& type);

    void playSound(ESound sound, bool keep = false, bool loop = false, float musicDuck = kNoDuck);
    void stopSound(ESound sound);
    /// A kept player holds the sound.
    bool holds(ESound sound) const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::AudioClip> clip(ESound sound) const;

    std::vector<engine::AssetRef<engine::AudioClip>> m_acArySound;
    std::array<ui::AudioPlayerPtr, static_cast<size_t>(ESound::COUNT)> m_asPlayingSource;
};

}  // namespace GameService004
