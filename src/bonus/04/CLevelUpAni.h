#pragma once
#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// The level-up banner: a bar fills, the banner rises and fades in, holds, and goes.
class CLevelUpAni : public engine::Component, public Bonus::IBonusPause {
public:
    using LevelUpAniEndCallBack = base::Callback<>;
    static void describe(engine::Type<CLevelUpAni>& type);

    void initLevelUpAni() { reset(); }
    void reset();
    void playLevelUpAni(LevelUpAniEndCallBack _CallBack);

    void pauseAnimation() override { m_seqTweener.pause(); }
    void unPauseAnimation() override { m_seqTweener.play(); }

protected:
    void OnDestroy() override { m_seqTweener.kill(); }

private:
    engine::Ref<engine::Image> m_imgBlueBG, m_imgLevelUp;
    float m_fStartY = -600;
    float m_fBGTime = 0.5f;
    float m_fLevelUpInTime = 1;
    float m_fEndDelayTime = 1.5f;
    engine::Ref<engine::Object> m_goBlueBG, m_goLevelUp;
    engine::Sequence m_seqTweener;
    LevelUpAniEndCallBack m_CallBack;
};

}  // namespace BonusGame04
