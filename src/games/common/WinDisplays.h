#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace slot {
class CGameControlBigWin;
class IComboWinEffect;
class IWinEffect;
}  // namespace slot

namespace GameCommon {

/// The win displays of a game whose controller runs the whole spin: the win display (a popup, or the combo win
/// display that also shows a you-win total), placed under the controller's parent, and the big win, over the machine
/// under that parent's parent. Either is none until its bundle is in, and none again once its object has gone.
class WinDisplays {
public:
    void placeWinEffect(engine::Component& controller, engine::Object* go);
    void placeBigWin(engine::Component& controller, engine::Object* go);

    slot::IComboWinEffect* combo() const { return m_comboRef ? m_combo : nullptr; }
    /// The win display as a popup that shows one amount, whichever kind it is.
    slot::IWinEffect* winEffect() const { return m_winRef ? m_win : nullptr; }
    slot::CGameControlBigWin* bigWin() const;

private:
    slot::IComboWinEffect* m_combo = nullptr;
    engine::Ref<engine::Component> m_comboRef;
    slot::IWinEffect* m_win = nullptr;
    engine::Ref<engine::Component> m_winRef;
    engine::Ref<engine::Component> m_bigWin;
};

}  // namespace GameCommon
