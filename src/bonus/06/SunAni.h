#pragma once
#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus06 {

/// One sun: it appears and drops into the sky on its clip "MoveUp", whose end event calls back.
class SunAni : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<SunAni>& type);

    void showSunfall(base::Callback<> callback);
    /// The end event of the clip.
    void doSunaniCallback();

    void pauseAnimation() override;
    void unPauseAnimation() override;

private:
    engine::Ref<engine::Animator> m_aniSun;
    base::Callback<> m_uaAniCallback;
};

}  // namespace Bonus06
