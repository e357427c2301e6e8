#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace slot {
class CGameControlBigWin;
class IComboWinEffect;
}  // namespace slot

namespace GameCommon {

/// The win displays of a game whose controller runs the whole spin: the combo win display, placed under the
/// controller's parent, and the big win, over the machine under that parent's parent. Either is none until its
/// bundle is in, and none again once its object has gone.
class WinDisplays {
public:
    void placeWinEffect(engine::Component& controller, engine::Object* go);
    void placeBigWin(engine::Component& controller, engine::Object* go);

    slot::IComboWinEffect* combo() const { return m_comboRef ? m_combo : nullptr; }
    slot::CGameControlBigWin* bigWin() const;

private:
    slot::IComboWinEffect* m_combo = nullptr;
    engine::Ref<engine::Component> m_comboRef;
    engine::Ref<engine::Component> m_bigWin;
};

}  // namespace GameCommon
