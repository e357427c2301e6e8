#pragma once
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/029/CSlotMachine.h"
#include "games/029/GameService029_Model.h"
#include "games/029/Presentation.h"
#include "slot/frame/FrameView.h"

namespace slot {
class UIGameControlDoubleBetting;
}

namespace GameService029 {

/// The hunt on screen: it hands the panel the left and right bet buttons, turns the reels, and presents a spin in a
/// fixed order: the winning cells, the pay lines and the win display together, then the bonus cells and the bonus
/// game, or the big win for the line win, and last the end of the spin through the entry.
class GameService029_View : public ISlot::FrameView<CGameService029InitData, SpinDataPtr, RewardDataPtr> {
public:
    static void describe(engine::Type<GameService029_View>& type);
    static constexpr int SLOT_COLUMN = kColumns;
    static constexpr int SLOT_ROW = kRows;

    void initSlotView(const CGameService029InitData& _initData, ISlot::SpinClickCallback _spinClickCallback) override;
    void spinSlot(const SpinDataPtr& _spinData, ISlot::SlotSpinStopCallback _spinStopCallback) override;
    void showBonusReward(int32_t _iBonusReward, ISlot::BonusRewardEndCallBack _bonusRewardEndCallBack) override;
    void showSlotReward(const RewardDataPtr& _rewardData, ISlot::ShowRewardEndCallback _showRewardEndCallback) override;
    void setReadyToSpin() override;
    void setWinEffect(engine::Object* _goWinEffect) override;
    void setCGameControlMgr(engine::Object* _goGameControlMgr) override;

    /// The panel's spin start: the spin callback hears both bets and the reels turn.
    void onSpinClick();
    CSlotMachine* machine() const { return m_SlotMachine.get(); }
    int actionsRunning() const { return m_iActionCount; }

private:
    void onSpinStop();
    void doCheckBonus();
    void checkBigWin();
    void doGetBonusCallBack();
    void resetSlotGame();
    void InitBGEffect();
    void setBetButtonSprite();
    /// The big win for `lineWin` at `bet` (none: the panel's bet), then `end`.
    void endWithBigWin(int32_t lineWin, std::optional<int32_t> bet, std::function<void()> end);

    engine::Ref<CSlotMachine> m_SlotMachine;
    engine::Ref<SoundMgr> m_soundMgr;
    engine::Ref<engine::Object> m_templateBetBtns, m_templateWinEffect, m_tfWinEffect, m_templateBGEffect, m_tfBG;

    engine::Ref<slot::UIGameControlDoubleBetting> m_GameControl;
    engine::Ref<engine::Object> m_BGEffectObject;
    IBGFX* m_BGEffect = nullptr;
    SpinDataPtr m_spinData;
    RewardDataPtr m_rewardData;
    int m_iActionCount = 0;
    ISlot::BonusRewardEndCallBack m_bonusRewardEndCallBack;
};

}  // namespace GameService029
