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

    /// A grant from the game service: with a count other than 0 free-spin mode starts with that many at `bet`.
    void grant(uint8_t count, uint32_t bet);
    /// A win counted into the wallet: in free-spin mode it joins the free spins' total.
    void addWin(uint32_t win);
    /// The end of a spin: in free-spin mode one free spin is counted; after the last the mode ends and its end
    /// is to be shown.
    void countSpin();
};

}  // namespace slot
