#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "base/ByteArray.h"
#include "core/timers/CCountdownSec.h"

namespace Lobby::FreeSpin {

/// The lobby free-spin event: free spins on one machine, announced by the server with a countdown. Its count of
/// free spins is the one the machine framework spends: the game service's grant writes it, each free spin lowers
/// it. Once it is spent the event waits for its countdown (or a renewal bought with diamonds). Per login; engine
/// thread.
class CLobbyFreeSpinMgr {
public:
    enum class E_FREE_SPIN_MODE { IDLE = 0, GET_FREE_SPIN = 1, WIAT_FREE_SPIN_COUNDOWN = 2 };
    static constexpr int kMainNumber = 214;
    static constexpr int kRenewal = 31;
    static constexpr int kState = 32;
    static constexpr int kEnter = 33;
    static constexpr int kTestSub = 39;
    static constexpr int kTooFewDiamonds = 30;

    static CLobbyFreeSpinMgr& _instaince();
    static bool exists();
    /// Drops the model and its button and dialog.
    static void doDestroy();
    static void doRemoveUI();

    uint8_t _byteFreeSpin() const { return m_byteFreeSpin; }
    /// 0 moves the event into its wait for the next countdown.
    void _byteFreeSpin(uint8_t count);
    E_FREE_SPIN_MODE _eType() const { return m_eType; }

    void revFreeSpinData214_30(base::ByteArray& reader);
    void revFreeSpinData214_31(base::ByteArray& reader);
    void revFreeSpinData214_32(base::ByteArray& reader);
    void revEnterFreeSpin214_33(base::ByteArray& reader);
    /// Redraws the event's button and dialog, where they exist.
    void refreshUI();

    void sendAskNewFreeSpinData();
    void sendReSpinAsk();
    void sendEnterFreeSpinAsk();
    void openFreeSpinBanner();
    void closeFreeSpinBanner();
    void setFreeSpinButtonInToolBar();

    const std::string& eventName() const { return m_sEventFree; }
    uint16_t gameNo() const { return m_ushortGameNo; }
    uint8_t reSpinDiamond() const { return m_byteReSpinDiamond; }
    core::CCountdownSec& countdown() { return m_countdownSec; }
    bool createdFreeSpinButton() const { return m_bCreatedFreeSpinButton; }
    void markFreeSpinButtonCreated() { m_bCreatedFreeSpinButton = true; }

private:
    void analysisFreeSpinData(base::ByteArray& reader);

    std::string m_sEventFree;
    uint16_t m_ushortGameNo = 0;
    core::CCountdownSec m_countdownSec;
    uint8_t m_byteFreeSpin = 0;
    uint8_t m_byteReSpinDiamond = 0;
    bool m_bCreatedFreeSpinButton = false;
    E_FREE_SPIN_MODE m_eType = E_FREE_SPIN_MODE::IDLE;
};

}  // namespace Lobby::FreeSpin
