#pragma once
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "slot/frame/CSlotGame.h"
#include "slot/game/SlotGameEntry.h"

namespace ISlot {

/// The scene's view component of a game on the model-and-view frame (`FrameEntry`): the entry hands itself over
/// with the panel (`setEntry`), holds the big win and shows it when the view ends a spin through it; the view keeps
/// the frame's callbacks of the spin that it presents.
template <class InitData, class SpinData, class RewardData>
class FrameView : public engine::Component, public ISlotView<InitData, SpinData, RewardData> {
public:
    /// The win display's time.
    static constexpr float kEarnSeconds = 2.0f;

    void setBonusCallBack(PlayerGetBonusCallBack bonus) override { m_bonusCallback = std::move(bonus); }
    void setBigWin(slot::CGameControlBigWin*) override {}
    /// The entry whose `endSpin` ends each spin (the big win by the game's rule, then the end).
    void setEntry(slot::SlotGameEntry& entry) { m_entry = &entry; }

protected:
    engine::Ref<slot::SlotGameEntry> m_entry;
    engine::Ref<engine::Component> m_winEffect;  // the win display the view counts wins on
    PlayerGetBonusCallBack m_bonusCallback;      // asks the server for the bonus game
    SpinClickCallback m_spinClickCallback;
    SlotSpinStopCallback m_spinStopCallback;
    ShowRewardEndCallback m_showRewardEndCallback;
};

}  // namespace ISlot
