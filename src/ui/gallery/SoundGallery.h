#pragma once
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Text.h"
#include "ui/blur/CShaderViewCanvas.h"
#include "ui/imagefx/ImageEffects.h"

namespace ui {

/// The sound and screen-effect page of the gallery: it registers the shared interface resources, as the start-up
/// does in the game, and its buttons play the common sounds and the music tracks, duck the music under a voice,
/// and freeze, blur and give back the live "map" behind it.
class SoundGallery : public engine::Component {
public:
    static void describe(engine::Type<SoundGallery>& type);

    void PlaySound(int which);  // a common interface sound, by its number
    void PlayMusic(int track);
    void StopMusic();
    void DuckMusic();
    void Freeze();
    void Blur();
    void LiveBlur();
    void Resume();

    static constexpr float kDuckTo = 0.3f;  // the music under the voice
    static constexpr float kDissolveSeconds = 2.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    void showBlurState(const char* text);

    engine::AssetRef<engine::Template> m_sharedResources;
    engine::Ref<engine::Text> m_musicState;
    engine::Ref<engine::Text> m_blurState;
    engine::Ref<Dissolove> m_dissolve;
    engine::Ref<LobbyMap::CShaderViewCanvas> m_captureView;
    engine::Ref<engine::Camera> m_mapCamera;
    float m_fDissolveTime = 0.0f;
};

}  // namespace ui
