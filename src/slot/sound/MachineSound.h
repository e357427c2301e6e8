#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "ui/sound/SoundPlayer.h"

namespace slot {

/// The sound-set wiring every machine shares. A game's sound manager derives from it, holds its clips (scene
/// values) and says when each plays; this base plays them on the shared players: single sounds on the sound channel
/// (optionally ducking the music and replacing the same sound still playing), the machine's music, and looping
/// sounds that pause and resume where they stood. When the machine goes, its loops and its music stop with it.
/// One per machine scene, found there on first use.
class MachineSound : public engine::Component {
public:
    static void describe(engine::Type<MachineSound>&);
    static MachineSound* Instance();

    static constexpr float kNoDuck = ui::SoundPlayer::kNoDuck;

    /// Plays once on the sound channel; a music volume below 1 lowers the music to it while the sound plays.
    /// With `replace`, the same clip still playing from an earlier call stops first.
    void playOnce(const std::shared_ptr<engine::AudioClip>& clip, float musicVolume = kNoDuck, bool replace = false);
    /// The clip becomes the background music (the same clip again changes nothing).
    void playMusic(const std::shared_ptr<engine::AudioClip>& clip);
    void stopMusic();
    /// Resumes the clip's loop where it paused, or starts it (lowering the music to `musicVolume` while it plays).
    void playLoop(const std::shared_ptr<engine::AudioClip>& clip, float musicVolume = kNoDuck);
    void pauseLoop(const std::shared_ptr<engine::AudioClip>& clip);
    void stopLoop(const std::shared_ptr<engine::AudioClip>& clip);
    /// A loop that starts over, as the reels' running sound does: on, it stops and starts again from its beginning,
    /// after `delay` seconds when above 0 (real seconds, whatever the time scale); off, it stops. Either drops a
    /// start still waiting.
    void switchLoop(const std::shared_ptr<engine::AudioClip>& clip, bool on, float delay = 0);
    /// Whether the clip's loop is playing now.
    bool looping(const std::shared_ptr<engine::AudioClip>& clip) const;

protected:
    void OnDestroy() override;

private:
    using Players = std::vector<std::pair<std::shared_ptr<engine::AudioClip>, ui::AudioPlayerPtr>>;
    /// The player kept for a clip, made empty on first use.
    static ui::AudioPlayerPtr& playerOf(Players& players, const std::shared_ptr<engine::AudioClip>& clip);

    Players m_loops, m_last;  // The loops by clip; the last player of each replacing sound.
    engine::Task startLoopAfter(std::shared_ptr<engine::AudioClip> clip, float delay);

    engine::TaskHandle m_loopStart;  // A start of `switchLoop` still waiting.
};

}  // namespace slot
