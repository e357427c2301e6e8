#pragma once
#include <cstdint>

namespace slot {

/// Free spins granted to this machine by the lobby's free-spin event. The remaining count is the lobby manager's,
/// so that the lobby shows the same number.
struct CFreeSpinInfo {
    uint32_t m_uintBet = 0;  // the free bet, as the server sent it (three bytes)
    bool m_bFreeSpinMode = false;
    bool m_bReadyEndFreeSpin = false;
    uint32_t m_iWinScoreByFreeSpin = 0;  // the wins of this machine's free spins; never reset

    bool _bFreeSpinMode() const { return m_bFreeSpinMode; }
    static uint8_t _byteFreeSpin();
    static void _byteFreeSpin(uint8_t count);
};

}  // namespace slot
