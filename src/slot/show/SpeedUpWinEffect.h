#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "slot/show/IWinEffect.h"
#include "ui/text/UICharGenerator.h"

namespace slot {

/// The machine's own quick win display: the amount fades in, holds and fades out in 1.5 s whatever duration is
/// asked, so that one combination follows another briskly. One display at a time; a call during one is dropped.
class SpeedUpWinEffect : public engine::Component, public IWinEffect {
public:
    static void describe(engine::Type<SpeedUpWinEffect>& type);
    static constexpr float kFade = 0.3f, kHold = 0.9f;

    void showEarnMoney(int64_t _iMoney, base::Callback<> _action, float _fDuration) override;
    bool running() const { return m_bRunMoney; }

private:
    void OnDestroy() override;

    engine::Ref<engine::CanvasGroup> m_cCanvasGroup;
    engine::Ref<UITools::UICharGenerator> m_uichargenerator;
    engine::AssetRef<engine::AudioClip> m_audioclip;
    bool m_bRunMoney = false;
    base::Callback<> m_action;
    engine::Sequence m_sequence;
};

}  // namespace slot
