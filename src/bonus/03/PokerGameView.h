#pragma once
#include <cstdint>
#include <vector>

#include "base/Callback.h"
#include "bonus/03/COddsBar.h"
#include "bonus/03/CPokerSprite.h"
#include "bonus/03/CShowCard.h"
#include "bonus/03/CWashScore.h"
#include "bonus/03/CWin.h"
#include "bonus/03/PokerTypes.h"
#include "bonus/BonusHelp.h"
#include "bonus/BonusSoundMgr.h"
#include "bonus/IBonusTimer.h"
#include "bonus/common/BonusCamera.h"
#include "bonus/common/CountUpLabel.h"
#include "bonus/common/EndWait.h"
#include "bonus/common/IdleAutoPlay.h"
#include "core/timers/DelayTimer.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Bonus03 {

class PokerGame;

/// The card table: the dealer's spot and the fan, the odds ladder, the score counter, the two call buttons with
/// their shine and chosen marks, the auto panel, the help and the total win. The game waits on it through one end
/// callback at a time.
class PokerGameView : public engine::Component, public Bonus::IBonusTimer {
public:
    enum class EButton { BIG = 0, SMILL = 1, COUNT = 2 };
    using ViewCallBack = base::Callback<>;
    static constexpr float kAutoCallSeconds = 1.0f;
    static constexpr float kDealWait = 0.3f;
    static constexpr float kToFanDelay = 0.5f;
    static constexpr float kTopWait = 1.0f;

    static void describe(engine::Type<PokerGameView>& type);

    void setCanvasCamera(engine::Camera* camera);
    void undoCameraSetting();
    void Init(int32_t bet, PokerGame* game, ViewCallBack start);
    void Show7();
    void setSelectButtonEnable(bool enable);
    void OnSelectBet(EButton button);
    void OnSelectBig() { OnSelectBet(EButton::BIG); }
    void OnSelectSmall() { OnSelectBet(EButton::SMILL); }
    void ShowCardAni(const SPokerCard& card, bool win, ViewCallBack done);
    /// A right call: the ladder's next step and the counter; the card to the fan; then `done`.
    void showRightCall(int32_t score, ViewCallBack done);
    void ShowTotalWon(int32_t score, ViewCallBack done);
    void autoBet();
    void onCancelAutoMod();
    void skipEndGameWait();
    void hideAutoPanel();

    void onHelpClose() override;
    void onHelpOpen() override;

    bool autoMode() const { return m_bAutoPlay; }
    Bonus::IdleAutoPlay* autoPlayTimer() const { return m_autoPlayTimer.get(); }
    Bonus::BonusSoundMgr* sounds() const { return m_SoundMgr.get(); }

protected:
    void OnDestroy() override;

private:
    void dealSeven(int suit);
    void On7ShowOver();
    void showShine(bool on);
    void armAutoCall(float seconds);
    void endView(ViewCallBack& callback);

    engine::Ref<PokerGame> m_PokerGame;
    engine::Ref<UTimer::DelayTimer> m_GameTimer;  // The short waits, which the help does not pause.
    engine::Ref<Bonus::EndWait> m_endWait;        // The last wait, over the total win; a touch skips it.
    std::vector<engine::Ref<engine::Canvas>> m_canvAryGame;
    engine::Ref<engine::Canvas> m_canvAutoPanel;
    engine::Ref<Bonus::CountUpLabel> m_uiMCGBetScore;
    std::vector<engine::Ref<engine::Button>> m_aryBtnSet;
    std::vector<engine::Ref<engine::Object>> m_aryBtnShine;
    std::vector<engine::Ref<engine::Object>> m_aryBtnSelected;
    engine::Ref<CShowCard> m_showCard;
    engine::Ref<CPokerSprite> m_pokerSprite;
    engine::Ref<COddsBar> m_OddsBar;
    engine::Ref<CWin> m_winAni;
    engine::Ref<CWashScore> m_washScore;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
    ViewCallBack m_CallBack;
    engine::Ref<Bonus::IdleAutoPlay> m_autoPlayTimer;
    bool m_bAutoPlay = false;
    engine::Ref<Bonus::BonusHelp> m_bonusHelp03;
    engine::Ref<engine::Button> m_btnHelp;
    engine::Ref<engine::Object> m_eventTriggerSkipWait;
    Bonus::BonusCamera m_GameCamera;
    double m_fWinStarted = 0;
};

}  // namespace Bonus03
