#include "slot/freespin/CLobbyFreeSpinMgr.h"

#include "slot/Hooks.h"
#include "slot/core/CFreeSpinInfo.h"

namespace slot {

std::unique_ptr<CLobbyFreeSpinMgr>& CLobbyFreeSpinMgr::slot() {
    static std::unique_ptr<CLobbyFreeSpinMgr> instance;
    return instance;
}

CLobbyFreeSpinMgr& CLobbyFreeSpinMgr::_instaince() {
    if (!slot()) slot() = std::make_unique<CLobbyFreeSpinMgr>();
    return *slot();
}

void CLobbyFreeSpinMgr::doDestroy() {
    slot().reset();
}

void CLobbyFreeSpinMgr::_byteFreeSpin(uint8_t count) {
    m_byteFreeSpin = count;
    if (count == 0) m_eType = E_FREE_SPIN_MODE::WIAT_FREE_SPIN_COUNDOWN;
}

void CLobbyFreeSpinMgr::refreshUI() {
    hooks().refreshFreeSpinUI();
}

uint8_t CFreeSpinInfo::_byteFreeSpin() {
    return CLobbyFreeSpinMgr::_instaince()._byteFreeSpin();
}

void CFreeSpinInfo::_byteFreeSpin(uint8_t count) {
    CLobbyFreeSpinMgr::_instaince()._byteFreeSpin(count);
}

}  // namespace slot
