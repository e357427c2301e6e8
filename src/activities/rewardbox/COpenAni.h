#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "ui/sound/SoundPlayer.h"

namespace engine {
class Animator;
}

namespace activities {

/// The reward box's opening: its animator's "Show" with the reward sound over ducked music; the clip's end mark
/// calls `onAniEnd`.
class COpenAni : public engine::Component {
public:
    static constexpr const char* kShowTrigger = "Show";
    static constexpr float kMusicUnderReward = 0.2f;

    static void describe(engine::Type<COpenAni>& type);
    void showOpenAni(std::function<void()> endCallback);
    void onAniEnd();
    void stopOpenAni();
    void setBGScale(float fScale);

private:
    engine::Ref<engine::Animator> m_aniOpen;
    std::function<void()> m_endCallback;
    engine::AssetRef<engine::AudioClip> m_acRewardSound;
    ui::AudioPlayerPtr m_asRewardSound;
};

}  // namespace activities
