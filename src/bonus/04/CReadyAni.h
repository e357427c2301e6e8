#pragma once
#include <vector>
#include "base/Callback.h"
#include "bonus/common/TweenAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// The ready banner: a bar fills and the banner slides in (only the first time; later slides it simply waits),
/// and while the meter swings the banner and the stop button shine.
class CReadyAni : public Bonus::TweenAnimator {
public:
    using ReadyAniEndCallBack = base::Callback<>;
    static void describe(engine::Type<CReadyAni>& type);

    void initReadyAni();
    void reset();
    void playReadyAni(ReadyAniEndCallBack _CallBack);
    void playFadeAni();
    void stopFadeAni();

    void pauseAnimation() override;
    void unPauseAnimation() override;

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_seqTweener, &m_twTimer}; }

private:
    engine::Ref<engine::Image> m_imgBlueBG, m_imgReady;
    float m_fStartX = 1000;
    float m_fBGTime = 0.5f;
    float m_fReadyInTime = 1;
    float m_fEndDelayTime = 1.5f;
    engine::Ref<engine::Animator> m_aniFade, m_aniBtnFade;
    engine::Ref<engine::Object> m_goBlueBG, m_goReady;
    engine::Sequence m_seqTweener;
    engine::Tween m_twTimer;
    ReadyAniEndCallBack m_CallBack;
};

}  // namespace BonusGame04
