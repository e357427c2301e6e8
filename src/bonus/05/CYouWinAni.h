#pragma once
#include "base/Callback.h"
#include "bonus/IBonusPause.h"
#include "bonus/common/CountUpLabel.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace BonusGame05 {

/// The win display: the title drops in, the win counts up from 0, the amount beats, then the callback.
class CYouWinAni : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CYouWinAni>& type);

    static constexpr float kCountSeconds = 1.5f;
    static constexpr float kHoldSeconds = 1.2f;

    void initWinAni();
    void showTotalWinAni(int win, base::Callback<> callback);
    /// The title clip's event: the count starts.
    void onTitleShowIn();

    void pauseAnimation() override;
    void unPauseAnimation() override;

protected:
    void OnDestroy() override;

private:
    void onWashScoreEnd();

    engine::Ref<engine::Animator> m_aniYouWin;
    engine::Ref<engine::Canvas> m_canvasBG;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiMCGScore;
    engine::Ref<Bonus::CountUpLabel> m_twWinAni;  // Counts on the sprite font above.
    int m_iWashScore = 0;
    base::Callback<> m_uaEndCallback;
    engine::Tween m_twHold;
};

}  // namespace BonusGame05
