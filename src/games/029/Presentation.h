#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/common/SequenceSpriteAni.h"
#include "slot/sound/MachineSound.h"
#include "ui/effects/ParticleSystemWithStopCallback.h"
#include "ui/sound/SoundPlayer.h"

namespace GameService029 {

using GameCommon::SequenceSpriteAni;

/// The background effect of a machine that has one.
class IBGFX {
public:
    virtual ~IBGFX() = default;
    virtual void Init() = 0;
    virtual void ShowWinFX(std::function<void()> end) = 0;
};

/// Machine 45's background: a flash light that shows from the start, and ribbons that fly on a win.
class Game45BGFX final : public engine::Component, public IBGFX {
public:
    static void describe(engine::Type<Game45BGFX>& type);
    void Init() override;
    void ShowWinFX(std::function<void()> end) override;
    void OnRibbonEnd();

private:
    engine::Ref<engine::Object> m_goFlashLight;
    std::vector<engine::Ref<UITools::ParticleSystemWithStopCallback>> m_particleRibbon;
    int m_iRibbonPlayCount = 0;
    std::function<void()> m_endCallback;
};

/// The game's sounds by clip name. A held sound keeps its player in the clip's slot until stopped; starting a held
/// sound again restarts it rather than layering a second copy.
class SoundMgr final : public slot::MachineSound {
public:
    static void describe(engine::Type<SoundMgr>& type);
    void playSound(const std::string& name, bool held, bool loop, float musicVolume);
    void stopSound(const std::string& name);
    void pauseSound(const std::string& name);
    void playBGM();
    void stopBGM();
    bool holds(const std::string& name) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::AssetRef<engine::AudioClip>> m_acArySound;
    std::unordered_map<std::string, size_t> m_dicSoundName;
    std::vector<ui::AudioPlayerPtr> m_asPlayingSource;
};

}  // namespace GameService029
