#pragma once
#include <vector>
#include "bonus/common/TweenAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// A shine that blinks over the stop button, faster after 4 s; pressing the button stops it. The template binds the
/// pointer handlers to the button's pointer events.
class CStartBtnAni : public Bonus::TweenAnimator {
public:
    static void describe(engine::Type<CStartBtnAni>& type);

    void init();
    void playStartShine();
    void stopFadeAni();
    void onPointerDown();
    void onPointerUp() { m_bBtnDown = false; }
    void onPointerEnter();
    void onPointerExit();

protected:
    std::vector<engine::Tween*> tweens() override { return {&m_FadeTweener, &m_twTimer}; }

private:
    void fade(bool in);

    engine::Ref<engine::Image> m_imgShineStart;
    float m_fFadeTime = 0.5f;
    float m_fNowFadeTime = 0.5f;
    bool m_bBtnDown = false;
    engine::Tween m_FadeTweener;
    engine::Tween m_twTimer;
};

}  // namespace BonusGame04
