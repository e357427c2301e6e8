#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "bonus/07/rules/ShootGameData.h"
#include "bonus/BonusHelp.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusPause.h"
#include "bonus/IBonusTimer.h"
#include "bonus/common/EndWait.h"
#include "core/timers/DelayTimerList.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Bonus07 {

class AniMgr;
class Round;
class ShowScore;

/// The gallery's screen: its three stages in turn, the arrow meter and stage display, the win display and the
/// end wait. Stage changes and the win play out on its own delay timer, which the help panel pauses.
class ShootGameView : public engine::Component, public Bonus::IBonusTimer, public Bonus::IBonusPause {
public:
    using OnCompleteEvent = base::Callback<std::string>;
    static constexpr float kWinAniTime = 2.0f;
    static constexpr float kTurnRestDelay = 2.5f;  // from the lit pair to the rest of the boards turning
    static constexpr float kWinShowDelay = 1.5f;   // from the turned boards to the win display
    static constexpr float kCountDelay = 1.5f;     // from the win display to its count
    static constexpr float kEndWait = 4.0f;
    static constexpr float kLevelUpDelay = 2.0f;    // from the turned boards to the stage change
    static constexpr float kLevelRestDelay = 2.0f;  // the stage display cheers this long
    static constexpr float kNextStageDelay = 2.5f;  // from the stage change to the next stage opening

    static void describe(engine::Type<ShootGameView>& type);

    void Init(OnCompleteEvent _Complete);
    /// The displayed score, each stage's pictures and pair, and the server's win (what the display falls back on
    /// when the data end the game without a win).
    void SetRoundResult(const ShootGameData::ResultData& _ResultData, int32_t serverWin);
    void OnClickAutoPanel();
    void onSkipGameWait();

    void onHelpClose() override;
    void onHelpOpen() override;
    void pauseAnimation() override;
    void unPauseAnimation() override;

    int iRound() const { return m_iRound; }
    int32_t iFinalScore() const { return m_iFinalScore; }
    bool bAutoMode() const { return m_bAutoMode; }
    Round* nowRound() const;

private:
    void startPlay();
    void listen(Round& round);
    void after(float seconds, std::function<void()> step);
    void onWin();
    void onLevelUp();
    void onArrowUp();
    void onOutOfBoards();
    void lightPairThenTurn(std::function<void()> next, float delay);
    void DoLevelUpAni();
    void ShowScore(int32_t score);
    void EndGame();
    void onStartAutoPlay();
    void setAutoCanvas(bool on);

    std::vector<engine::Ref<Round>> m_AryRound;
    int m_iRound = 0;
    engine::Ref<Round> m_NowRound;
    engine::Ref<AniMgr> m_AniMgr;
    engine::Ref<Bonus07::ShowScore> m_ShowScore;
    engine::Ref<engine::Image> m_imgBack;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprBackGroup;
    engine::Ref<engine::Object> m_LevelUp;
    engine::Ref<engine::Object> m_ObjYouWin;
    engine::Ref<Bonus::BonusHelp> m_Help;
    engine::Ref<engine::Button> m_btnOpenHelp;
    engine::Ref<UTimer_Test::DelayTimer> m_DelayTimer;
    engine::Ref<Bonus::EndWait> m_endWait;
    float m_fExpAniTime = 0.6f;
    OnCompleteEvent m_Complete;
    int32_t m_iFinalScore = 0;
    int32_t m_iServerWin = 0;
    engine::Ref<engine::Object> m_AutoCanvas;
    bool m_bAutoMode = false;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
    engine::Ref<engine::Object> m_eventTriggerSkipWait;
    bool m_bEnded = false;
};

}  // namespace Bonus07
