/*
 * Pairs the component classes of the sound service, the blur, the gallery and the black-backed
 * image with the qualified names the engine's type registry knows them by, all in one call.
 */
#include "ui/sound/SoundTypes.h"

#include "engine/scene/Type.h"
#include "ui/blur/ABlurCanvas.h"
#include "ui/blur/BlurController.h"
#include "ui/blur/CShaderViewCanvas.h"
#include "ui/blur/CUIImageWithBlackBG.h"
#include "ui/blur/GaussBlur.h"
#include "ui/blur/GaussBlurMgr.h"
#include "ui/gallery/SoundGallery.h"
#include "ui/imagefx/ImageEffects.h"
#include "ui/sound/SoundPlayer.h"

namespace ui {

void registerSoundTypes() {
    engine::registerType<AudioListener>("ui::AudioListener");
    engine::registerType<SoundFadeUpdate>("ui::SoundFadeUpdate");
    engine::registerType<LobbyMap::GaussBlur>("LobbyMap::GaussBlur");
    engine::registerType<LobbyMap::CShaderViewCanvas>("LobbyMap::CShaderViewCanvas");
    engine::registerType<LobbyMap::BlurController>("LobbyMap::BlurController");
    engine::registerType<LobbyMap::GaussBlurMgr>("LobbyMap::GaussBlurMgr");
    engine::registerType<CUIImageWithBlackBG>("ui::CUIImageWithBlackBG");
    // The image effects are registered by a function of their own, so their names do not appear in
    // this list.
    registerImageEffectTypes();
    engine::registerType<SoundGallery>("ui::SoundGallery");
}

}  // namespace ui
