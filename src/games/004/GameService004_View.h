#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/004/CRewardLineAni.h"
#include "games/004/CSlotMachine.h"
#include "games/004/GameService004_Model.h"
#include "slot/frame/FrameView.h"

namespace slot {
class CGameControlMgr;
class CGameControlBigWin;
}  // namespace slot

namespace GameService004 {

/// The fruit machine on screen: the reels, the winning lines and cells, the win display, the bonus cells and the
/// big win. The entry object forwards the panel's spin start to `onSpinClick` (and sends the request itself); the
/// view listens to the panel's stop.
/// The cell effects end within the win display's time (`kEarnSeconds`).
class GameService004_View : public ISlot::FrameView<CGameService004InitData, SpinDataPtr, RewardDataPtr> {
public:
    static void describe(engine::Type<GameService004_View>& type);

    static constexpr int SLOT_ROW = kRows;
    static constexpr int SLOT_COLUMN = kColumns;

    void initSlotView(const CGameService004InitData& _initData, ISlot::SpinClickCallback _spinClickCallback) override;
    void spinSlot(const SpinDataPtr& _spinData, ISlot::SlotSpinStopCallback _spinStopCallback) override;
    void showBonusReward(int32_t _iBonusReward, ISlot::BonusRewardEndCallBack _bonusRewardEndCallBack) override;
    void showSlotReward(const RewardDataPtr& _rewardData, ISlot::ShowRewardEndCallback _showRewardEndCallback) override;
    void setReadyToSpin() override;
    void setWinEffect(engine::Object* _goWinEffect) override;
    void setCGameControlMgr(engine::Object* _goGameControlMgr) override;

    /// The panel's spin start: the reels turn and the spin callback hears the bet.
    void onSpinClick();
    void onStopClick();
    CSlotMachine* machine() const { return m_slotmachine.get(); }

private:
    void onReadyToStopSpin();
    void onSpinRunStop();
    void onSpinStop();
    void checkBonus();
    void showWinEffect();
    void bigWinOrEnd(int64_t win, std::function<void()> end);

    engine::Ref<CSlotMachine> m_slotmachine;
    engine::Ref<engine::Object> m_templateFGAni, m_templateLineAni;  // inactive prototypes in the scene
    engine::Ref<engine::Object> m_tfFG;
    engine::Ref<CLineSpriteMgr> m_lineSpriteMgr;
    engine::Ref<engine::Object> m_GameWin;  // the machine's own win display, when it carries one

    engine::Ref<slot::CGameControlMgr> m_gameCtrlMgr;
    engine::Ref<CRewardLineAni> m_rewardLineMgr;
    RewardDataPtr m_rewardData;
};

}  // namespace GameService004
