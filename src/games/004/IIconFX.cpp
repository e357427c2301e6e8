/*
 * Puts an effect on a cell, plays it and reports its end to whoever started it.
 */
#include "games/004/IIconFX.h"

#include <utility>

#include "engine/scene/Transform.h"
#include "games/004/CSlotUnit.h"

namespace GameService004 {

void IIconFX::showIconFX(int symbol, CSlotUnit& cell, IconFXEnd end) {
    m_endCallback = std::move(end);
    m_IconUnit = &cell;
    transform().setPosition(cell.transform().position());
    playFX(kPosition, symbol);
}

void IIconFX::endIconFX() {
    m_IconUnit = nullptr;
    // Taking the callback out first makes a second call harmless and lets the callback start a new
    // play.
    if (auto end = std::exchange(m_endCallback, {})) end(this);
}

}  // namespace GameService004
