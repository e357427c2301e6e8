#pragma once
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace LobbyMap {

/// The clip side of a new level's unlock, on the first child of the unlock animation object: its clip calls
/// `AppearOtherObject` where the button's new state is to appear and `OnEndAnimation` at its end. The object is
/// reused for every unlock of one map object; only the first plays the unlock sound.
class LevelBtnAnimation : public engine::Component {
public:
    static void describe(engine::Type<LevelBtnAnimation>& type);

    std::function<void()> m_LevelBtn_OpenState;
    std::function<void()> m_EndAnimation;

    void AppearOtherObject();
    void OnEndAnimation();

protected:
    void OnEnable() override;

private:
    engine::AssetRef<engine::AudioClip> m_audioClipSound;
    bool m_bPlayedSound = false;
};

}  // namespace LobbyMap
