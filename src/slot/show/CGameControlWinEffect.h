#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "slot/show/IWinEffect.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

/// The standard win popup: the amount scales in and counts up, pauses, and fades out, with its sound looping and
/// coins bursting from it; then it calls back. One show at a time: a call during a show is dropped, its action with
/// it (the games never overlap them).
class CGameControlWinEffect : public engine::Component, public IWinEffect {
public:
    static void describe(engine::Type<CGameControlWinEffect>& type);

    void showEarnMoney(int64_t _iMoney, base::Callback<> _action, float _fDuration) override;
    bool running() const { return m_bRunMoney; }

protected:
    void OnDestroy() override;
    virtual void showExtras(bool show) {}

    engine::Ref<engine::CanvasGroup> m_cCanvasGroup;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiScore;
    bool m_bRunMoney = false;
    base::Callback<> m_action;
    engine::AssetRef<engine::AudioClip> m_audioclip;
    ui::AudioPlayerPtr m_audioWinEffectBGM;
    engine::Sequence m_sequence;
    int64_t m_iShown = 0;
};

/// The win popup with fireworks behind it.
class CSlotWinWithFireWork : public CGameControlWinEffect {
public:
    static void describe(engine::Type<CSlotWinWithFireWork>& type);

protected:
    void showExtras(bool show) override;
    engine::Ref<engine::Object> m_winParticle;
};

}  // namespace slot
