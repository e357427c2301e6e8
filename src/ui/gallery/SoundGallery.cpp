/*
 * Turns the page's button presses into calls on the static sound and music players and on the
 * capture view, and refreshes the page's own displays each frame. Awake registers one shared
 * resource library under a fixed key. Freeze, Blur, LiveBlur and Resume hand m_captureView a
 * callback that writes the state label, and the first three also hand it m_mapCamera. Update polls
 * the music player for its label and runs the dissolve back and forth.
 */
#include "ui/gallery/SoundGallery.h"

#include <cmath>
#include <string>

#include "core/resources/ResourceManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "ui/effects/CPublicUseResourceConst.h"
#include "ui/sound/CPublicSoundPlayMgr.h"
#include "ui/sound/MusicPlayer.h"
#include "ui/sound/SoundPlayer.h"

namespace ui {

namespace {
// Exclusive upper bound for PlaySound: 7 is still cast to the sound enum, 8 is dropped.
constexpr int kPublicSounds = 8;
}

void SoundGallery::describe(engine::Type<SoundGallery>& type) {
    type.field("m_sharedResources", &SoundGallery::m_sharedResources)
        .field("m_musicState", &SoundGallery::m_musicState)
        .field("m_blurState", &SoundGallery::m_blurState)
        .field("m_dissolve", &SoundGallery::m_dissolve)
        .field("m_captureView", &SoundGallery::m_captureView)
        .field("m_mapCamera", &SoundGallery::m_mapCamera);
    type.method("PlaySound", &SoundGallery::PlaySound)
        .method("PlayMusic", &SoundGallery::PlayMusic)
        .method("StopMusic", &SoundGallery::StopMusic)
        .method("DuckMusic", &SoundGallery::DuckMusic)
        .method("Freeze", &SoundGallery::Freeze)
        .method("Blur", &SoundGallery::Blur)
        .method("LiveBlur", &SoundGallery::LiveBlur)
        .method("Resume", &SoundGallery::Resume);
}

void SoundGallery::Awake() {
    const std::string key(CPublicUseResourceConst::CLASS_NAME);
    auto& resources = core::ResourceManager::getInstance();
    // The key is tested before anything is instantiated, so opening the page again does not build
    // a second library. An unset template also ends here, with nothing registered.
    if (resources.IsExistLibraryKey(key) || !m_sharedResources) return;
    engine::Object& library = engine::World::current()->instantiate(*m_sharedResources.shared());
    // The library is registered for the whole program rather than for this page, so the new object
    // is kept when another scene loads.
    engine::World::current()->keepAcrossLoads(library);
    resources.AddResourceLibrary(key, library);
}

void SoundGallery::PlaySound(int which) {
    if (which < 0 || which >= kPublicSounds) return;
    CPublicSoundPlayMgr::playSound(static_cast<CPublicSoundPlayMgr::E_PUBLIC_SOUND>(which));
}

void SoundGallery::PlayMusic(int track) {
    MusicPlayer::Play(static_cast<MusicPlayer::MUSIC>(track));
}

void SoundGallery::StopMusic() {
    MusicPlayer::Stop();
}

void SoundGallery::DuckMusic() {
    auto clip = CPublicUseResource::getAudioClip(CPublicUseResourceConst::AUDIO_GET_DIAMOND);
    // Without a clip the call is skipped altogether, so the music level is not touched either.
    if (clip) SoundPlayer::PlaySound(clip, SoundPlayer::FadeType::None, SoundPlayer::SoundType::Sound, 30, kDuckTo);
}

void SoundGallery::showBlurState(const char* text) {
    if (m_blurState) m_blurState->setText(text);
}

void SoundGallery::Freeze() {
    if (!m_captureView) return;
    // Written before Pause is called, so that even a callback run at once would have the last word
    // on the label.
    showBlurState("Freezing...");
    auto self = engine::Ref<SoundGallery>(this);
    m_captureView->Pause({m_mapCamera}, [self] {
        // The callback may come after the page is gone; the Ref then tests false and the label is
        // left alone.
        if (self) self->showBlurState("Frozen");
    });
}

void SoundGallery::Blur() {
    if (!m_captureView) return;
    showBlurState("Blurring...");
    auto self = engine::Ref<SoundGallery>(this);
    m_captureView->PauseAndBlur(
        {m_mapCamera},
        [self] {
            if (self) self->showBlurState("Blurred still");
        },
        true, 3, 2, 3.0f);
}

void SoundGallery::LiveBlur() {
    if (!m_captureView) return;
    auto self = engine::Ref<SoundGallery>(this);
    // The false after the callback, where Blur passes true, asks for the live form. No interim
    // text is written, so the label keeps its old words until the callback runs.
    m_captureView->PauseAndBlur(
        {m_mapCamera},
        [self] {
            if (self) self->showBlurState("Live blur");
        },
        false, 2, 2, 3.0f);
}

void SoundGallery::Resume() {
    if (!m_captureView) return;
    auto self = engine::Ref<SoundGallery>(this);
    m_captureView->Resume([self] {
        if (self) self->showBlurState("Live");
    });
}

void SoundGallery::Update() {
    if (m_musicState) {
        // Index 0 means that no track is chosen. A chosen track that is not playing yet gets the
        // suffix: track 3 reads "Track 3 (loading)" first and "Track 3" once it plays.
        const int track = MusicPlayer::currentMusicIndex();
        std::string text = track == 0 ? std::string("No music") : "Track " + std::to_string(track);
        if (track != 0 && !MusicPlayer::IsPlaying()) text += " (loading)";
        // Compared first, so the text component is only touched when the words change and not on
        // every frame.
        if (m_musicState->text() != text) m_musicState->setText(text);
    }
    if (m_dissolve) {
        m_fDissolveTime += engine::World::current()->clock().deltaTime();
        // A triangle wave: phase runs from 0 to 2 over twice kDissolveSeconds, and its second half
        // is mirrored. At 1.25 s the phase is 0.5 and the amount 0.5; at 3.75 s the phase is 1.5
        // and the amount is 0.5 again on the way back; at 5 s it starts over from 0.
        const float phase = std::fmod(m_fDissolveTime / kDissolveSeconds, 2.0f);
        m_dissolve->_Dissolove(phase < 1.0f ? phase : 2.0f - phase);
    }
}

}  // namespace ui
