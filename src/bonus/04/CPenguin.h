#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "base/Callback.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusPause.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"

namespace BonusGame04 {

/// The penguin. Its animator's parameters drive it from the jump in through the run and the stop to the
/// celebration and back to rest; the clips' events call back here.
class CPenguin : public engine::Component, public Bonus::IBonusPause {
public:
    using PenguinEndCallBack = base::Callback<>;
    static void describe(engine::Type<CPenguin>& type);

    void playStartAni(PenguinEndCallBack _CallBack);
    void playRunAni(int _iPowerLevel);
    void stopRunAndPlayStopAni(PenguinEndCallBack _CallBack);
    void playWinToIdle(PenguinEndCallBack _CallBack);
    void hidePenguin();
    void doCallBack();

    // Clip events.
    void onStartAniEnd() { doCallBack(); }
    void onIdelToRunAniStart();
    void onIdelToRunAniEnd();
    void onRunToStopAniEnd();
    void onWinAniEnd();
    void OnStopToIdleEnd();

    void pauseAnimation() override;
    void unPauseAnimation() override;

    float runningSpeed() const { return m_fRunningSpeed; }

protected:
    void OnDestroy() override { m_AniTweener.kill(); }

private:
    engine::Ref<engine::Animator> m_aniPengine;
    glm::vec3 m_v3ReadyPosition{0, -130, -200};
    glm::vec3 m_v3RunningPosition{0, -80, -280};
    float m_fMaveTime = 1.5f;
    std::vector<float> m_fAryRunSpeed{1.0f, 1.33f, 1.66f, 2.0f};
    float m_fRunningSpeed = 1;
    bool m_bPengineForward = false;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
    PenguinEndCallBack m_CallBack;
    engine::Tween m_AniTweener;
};

}  // namespace BonusGame04
