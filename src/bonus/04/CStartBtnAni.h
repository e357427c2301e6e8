#pragma once
#include "bonus/IBonusPause.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// A shine that blinks over the stop button, faster after 4 s; pressing the button stops it. The template binds the
/// pointer handlers to the button's pointer events.
class CStartBtnAni : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CStartBtnAni>& type);

    void init();
    void playStartShine();
    void stopFadeAni();
    void onPointerDown();
    void onPointerUp() { m_bBtnDown = false; }
    void onPointerEnter();
    void onPointerExit();

    void pauseAnimation() override;
    void unPauseAnimation() override;

protected:
    void OnDestroy() override;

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
