/*
 * Plays the cutscene before a mini-game and reports its end once. PlayCutscenes resets what the
 * last run left, sets the icon for the bonus type and starts the main animator; showRewardIcon and
 * OnCutscenesEnd are registered as methods so that the animation can call them. m_bIsPlaying_
 * guards both ends: a second start and a stray end are ignored.
 */
#include "bonus/CutscenesAni.h"

#include "engine/scene/Type.h"
#include "ui/sound/SoundPlayer.h"

namespace Bonus {

namespace {
constexpr int kFadeTicks = 30;
constexpr float kMusicSilent = 0.0f;  // The music ducks to nothing while the cutscene sounds.
}  // namespace

void CutscenesAni::describe(engine::Type<CutscenesAni>& type) {
    type.field("m_matCylinder", &CutscenesAni::m_matCylinder)
        .required("m_aniBonusSelector", &CutscenesAni::m_aniBonusSelector)
        .field("m_imgMidIcon", &CutscenesAni::m_imgMidIcon)
        .field("m_sprAryIcon", &CutscenesAni::m_sprAryIcon)
        .field("m_aniShowIcon", &CutscenesAni::m_aniShowIcon)
        .field("m_imgWhiteBG", &CutscenesAni::m_imgWhiteBG)
        .field("m_audioClipBGM", &CutscenesAni::m_audioClipBGM)
        .method("showRewardIcon", &CutscenesAni::showRewardIcon)
        .method("OnCutscenesEnd", &CutscenesAni::OnCutscenesEnd);
}

void CutscenesAni::Init() {
    // Kept off until PlayCutscenes enables it.
    if (engine::Animator* animator = m_aniBonusSelector.get()) animator->setEnabled(false);
    m_bIsPlaying_ = false;
}

void CutscenesAni::PlayCutscenes(int _iBonusIndex, CutscenesEndCallBack _CallBack) {
    // Returns before anything is stored, so the running cutscene keeps its own callback.
    if (m_bIsPlaying_) return;
    if (m_audioClipBGM)
        ui::SoundPlayer::PlaySound(m_audioClipBGM.shared(), ui::SoundPlayer::FadeType::None,
                                   ui::SoundPlayer::SoundType::Sound, kFadeTicks, kMusicSilent);
    m_bIsPlaying_ = true;
    // Type 5 gives index 2, the third icon. Type 1 gives -2, which fails the range check below, so
    // the drum and the icon stay as they were.
    m_iBonusIndex_ = _iBonusIndex - BONUS_INDEX_START;
    m_CallBack = std::move(_CallBack);
    // Clears the last run's reveal and makes the white picture fully transparent.
    if (engine::Animator* reveal = m_aniShowIcon.get()) reveal->setEnabled(false);
    if (engine::Image* white = m_imgWhiteBG.get()) white->setColor({1, 1, 1, 0});
    if (m_iBonusIndex_ >= 0 && m_iBonusIndex_ < static_cast<int>(m_sprAryIcon.size())) {
        if (m_matCylinder) m_matCylinder.shared()->setFloat("_InitValue", static_cast<float>(m_iBonusIndex_));
        if (engine::Image* icon = m_imgMidIcon.get()) icon->setSprite(m_sprAryIcon[size_t(m_iBonusIndex_)].shared());
    }
    if (engine::Animator* animator = m_aniBonusSelector.get()) {
        animator->setEnabled(true);
        animator->Play("BonusCut", 0, 0);
    }
}

void CutscenesAni::showRewardIcon() {
    if (engine::Animator* reveal = m_aniShowIcon.get()) {
        reveal->setEnabled(true);
        reveal->Play("BonusSelectorTransition", 0, 0);
    }
}

void CutscenesAni::OnCutscenesEnd() {
    if (!m_bIsPlaying_) return;
    m_bIsPlaying_ = false;
    if (engine::Animator* animator = m_aniBonusSelector.get()) animator->setEnabled(false);
    if (engine::Animator* reveal = m_aniShowIcon.get()) reveal->setEnabled(false);
    // Moved out and cleared before the call, with the flag already down, so the callback may start
    // another cutscene without losing its new callback.
    CutscenesEndCallBack callback = std::move(m_CallBack);
    m_CallBack = {};
    callback();
}

}  // namespace Bonus
