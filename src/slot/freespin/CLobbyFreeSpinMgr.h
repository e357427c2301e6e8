#pragma once
#include <cstdint>
#include <memory>

namespace slot {

/// The lobby free-spin event's count of free spins: the machine's grant writes it, each free spin lowers it, and the
/// lobby shows it. Per login.
class CLobbyFreeSpinMgr {
public:
    enum class E_FREE_SPIN_MODE { IDLE = 0, GET_FREE_SPIN = 1, WIAT_FREE_SPIN_COUNDOWN = 2 };

    static CLobbyFreeSpinMgr& _instaince();
    static void doDestroy();

    uint8_t _byteFreeSpin() const { return m_byteFreeSpin; }
    /// 0 moves the event into its wait for the next countdown.
    void _byteFreeSpin(uint8_t count);
    E_FREE_SPIN_MODE _eType() const { return m_eType; }
    /// Redraws the event's button and view.
    void refreshUI();

private:
    uint8_t m_byteFreeSpin = 0;
    E_FREE_SPIN_MODE m_eType = E_FREE_SPIN_MODE::IDLE;
    static std::unique_ptr<CLobbyFreeSpinMgr>& slot();
};

}  // namespace slot
