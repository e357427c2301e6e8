#pragma once
#include <string_view>

#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace BonusGame05 {

/// Plays one animator state and calls back at the clip's end event (`onAniEnd`). The animator is off between plays.
class CAniWithCallback : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CAniWithCallback>& type);

    void play(std::string_view state, base::Callback<> callback);
    /// The clip's end event.
    void onAniEnd();

    void pauseAnimation() override;
    void unPauseAnimation() override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_callbackAnimator;
    base::Callback<> m_uaEndCallback;
};

}  // namespace BonusGame05
