/*
 * Keeps the free-spin mode, its bet and its winnings in step with the remaining count.
 */
#include "slot/core/CFreeSpinInfo.h"

namespace slot {

void CFreeSpinInfo::grant(uint8_t count, uint32_t bet) {
    if (count == 0) return;
    m_bFreeSpinMode = true;
    _byteFreeSpin(count);
    m_uintBet = bet;
}

void CFreeSpinInfo::addWin(uint32_t win) {
    if (m_bFreeSpinMode) m_iWinScoreByFreeSpin += win;
}

void CFreeSpinInfo::countSpin() {
    if (!m_bFreeSpinMode || _byteFreeSpin() == 0) return;
    const uint8_t left = _byteFreeSpin() - 1;
    _byteFreeSpin(left);
    // From 2 left, one call leaves 1 with the mode on; the next leaves 0 and ends it.
    if (left == 0) {
        m_bFreeSpinMode = false;
        m_bReadyEndFreeSpin = true;
    }
}

}  // namespace slot
