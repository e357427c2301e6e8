/*
 * Plays the unlock sound once and passes two moments of the unlock clip on to callbacks set by the
 * owner. Both callbacks are optional.
 */
#include "lobbymap/anim/LevelBtnAnimation.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "ui/sound/SoundPlayer.h"

namespace LobbyMap {

namespace {
constexpr int kFadeTicks = 30;
}

void LevelBtnAnimation::describe(engine::Type<LevelBtnAnimation>& type) {
    type.field("m_audioClipSound", &LevelBtnAnimation::m_audioClipSound)
        .method("AppearOtherObject", &LevelBtnAnimation::AppearOtherObject)
        .method("OnEndAnimation", &LevelBtnAnimation::OnEndAnimation);
}

void LevelBtnAnimation::OnEnable() {
    if (m_bPlayedSound) return;
    // Set before the clip is checked, so a first enable without a sound also counts.
    m_bPlayedSound = true;
    // The music is left alone (no ducking).
    if (m_audioClipSound)
        ui::SoundPlayer::PlaySound(m_audioClipSound.shared(), ui::SoundPlayer::FadeType::None,
                                   ui::SoundPlayer::SoundType::Sound, kFadeTicks, ui::SoundPlayer::kNoDuck);
}

void LevelBtnAnimation::AppearOtherObject() {
    if (m_LevelBtn_OpenState) m_LevelBtn_OpenState();
}

void LevelBtnAnimation::OnEndAnimation() {
    // Calls a copy, so the callback may replace or clear m_EndAnimation while it runs. The object
    // is hidden only afterwards.
    if (auto end = m_EndAnimation) end();
    // The animation object is the parent this component's clip runs under.
    engine::Object* animation = object().parent() ? object().parent() : &object();
    animation->setActive(false);
}

}  // namespace LobbyMap
