#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "slot/show/IFXAnis.h"

namespace GameService004 {

class CSlotUnit;
class IIconFX;

/// Told which effect has ended, so its column can take it back.
using IconFXEnd = std::function<void(IIconFX*)>;

/// The effect played on a winning or bonus cell: the slot framework's cell effect in this game's form, a set of one
/// that plays on one cell at a time (position 0). Its column keeps three and reuses them; every play ends exactly
/// once. A kind says in `initFX`, `playFX` and `stopFX` what it shows on `cell()`, and ends a play with
/// `endIconFX`.
class IIconFX : public engine::Component, public slot::IFXAnis {
public:
    static constexpr int kPosition = 0;

    void init() { initFX(); }
    void resetIconFX() { stopFX(kPosition); }
    /// Plays on `cell` for `symbol` (the bonus symbol for a bonus cell) and calls `end` with itself when over.
    void showIconFX(int symbol, CSlotUnit& cell, IconFXEnd end);

protected:
    /// The cell of the running play; none once it has ended.
    CSlotUnit* cell() const { return m_IconUnit.get(); }
    /// Ends the running play: its end callback once, with this effect.
    void endIconFX();

    IconFXEnd m_endCallback;
    engine::Ref<CSlotUnit> m_IconUnit;
};

}  // namespace GameService004
