/*
 * Drives the small effects around level progress: level labels, stars with their sounds and a
 * looping flip-book. Animation clips and taps trigger the stars, while the flip-book advances
 * itself on the world's clock. The star sounds share one helper that silences the music and skips
 * an unset clip.
 */
#include "lobbymap/anim/StarAnimations.h"

#include <string>

#include "engine/scene/Clock.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "ui/sound/SoundPlayer.h"

namespace LobbyMap {

namespace {

constexpr int kFadeTicks = 30;
constexpr float kSilenceMusic = 0.0f;  // the music is silenced while the sound plays

void playDucked(const engine::AssetRef<engine::AudioClip>& clip) {
    if (clip)
        ui::SoundPlayer::PlaySound(clip.shared(), ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound,
                                   kFadeTicks, kSilenceMusic);
}

}  // namespace

void UnlockAni::describe(engine::Type<UnlockAni>& type) {
    type.field("m_uiLevel_0", &UnlockAni::m_uiLevel_0).field("m_uiLevel_1", &UnlockAni::m_uiLevel_1);
}

void UnlockAni::SetLevel(int32_t level) {
    const std::string text = std::to_string(level);
    if (m_uiLevel_0) m_uiLevel_0->ShowWords(text);
    if (m_uiLevel_1) m_uiLevel_1->ShowWords(text);
}

void GetANewStarAnimation::describe(engine::Type<GetANewStarAnimation>& type) {
    type.base<ui::AnimationEndCallBack>()
        .field("m_Animator", &GetANewStarAnimation::m_Animator)
        .field("m_audioClipSound", &GetANewStarAnimation::m_audioClipSound);
}

engine::Animator* GetANewStarAnimation::animator() {
    // Looked up on the own object at first need when the field was not filled; may still be null
    // afterwards.
    if (!m_Animator) m_Animator = object().getComponent<engine::Animator>();
    return m_Animator.get();
}

void GetANewStarAnimation::Start() {
    playDucked(m_audioClipSound);
}

void GetANewStarAnimation::OnPointerClick(engine::PointerEventData& /*data*/) {
    engine::Animator* a = animator();
    // Taps during the appearing or leaving clip are ignored, so the trigger is not set ahead of
    // time.
    if (a && a->currentStateName(0) == kIdle) a->SetTrigger(kDisappear);
}

void AllStars::describe(engine::Type<AllStars>& type) {
    type.field("m_arryGOStars", &AllStars::m_arryGOStars)
        .field("m_audioClipGetAStar", &AllStars::m_audioClipGetAStar)
        .method("AssignStarAnimationByIndex", &AllStars::AssignStarAnimationByIndex);
}

void AllStars::AssignStarAnimationByIndex(int index) {
    // A negative index counts as the first star; one past the end, or an empty slot, does nothing
    // and plays no sound.
    if (index < 0) index = 0;
    if (index >= static_cast<int>(m_arryGOStars.size())) return;
    engine::Object* star = m_arryGOStars[static_cast<size_t>(index)].get();
    if (!star) return;
    star->setActive(true);
    playDucked(m_audioClipGetAStar);
}

void GoNextMap::describe(engine::Type<GoNextMap>& type) {
    type.field("m_AniImage", &GoNextMap::m_AniImage)
        .field("arraySprite", &GoNextMap::arraySprite)
        .field("TimePerFrame", &GoNextMap::TimePerFrame);
}

void GoNextMap::Active(bool on) {
    m_bWork = on;
    if (on) {
        // Rewinds before the object is shown, so the first picture seen is frame 0 and not the one
        // it stopped on.
        fTime = 0.0f;
        m_iIndex = 0;
        showFrame();
    }
    object().setActive(on);
}

void GoNextMap::setFrames(const std::vector<std::shared_ptr<engine::gfx::Sprite>>& frames) {
    arraySprite.clear();
    for (const auto& frame : frames) arraySprite.emplace_back(engine::AssetName{}, frame);
}

void GoNextMap::showFrame() {
    // The index itself is not checked here: callers set it to 0 or wrap it to the list's size
    // first.
    if (!m_AniImage || arraySprite.empty()) return;
    m_AniImage->setSprite(arraySprite[static_cast<size_t>(m_iIndex)].shared());
}

void GoNextMap::Update() {
    if (!m_bWork || arraySprite.empty()) return;
    fTime += object().world().clock().deltaTime();
    if (fTime <= TimePerFrame) return;
    // The rest is kept: at 0.1 s per frame, a 0.35 s step shows one new frame and leaves 0.25 s,
    // which later updates work off one frame each.
    fTime -= TimePerFrame;  // one frame at most per rendered frame, however long the stall
    m_iIndex = (m_iIndex + 1) % static_cast<int32_t>(arraySprite.size());
    showFrame();
}

}  // namespace LobbyMap
