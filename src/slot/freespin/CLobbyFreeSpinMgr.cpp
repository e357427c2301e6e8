/*
 * Forwards the machine's free-spin count, both reading and writing, to the lobby manager's
 * instance, so no second count is kept here.
 */
#include "slot/freespin/CLobbyFreeSpinMgr.h"

#include "slot/core/CFreeSpinInfo.h"

namespace slot {

uint8_t CFreeSpinInfo::_byteFreeSpin() {
    return CLobbyFreeSpinMgr::_instaince()._byteFreeSpin();
}

void CFreeSpinInfo::_byteFreeSpin(uint8_t count) {
    CLobbyFreeSpinMgr::_instaince()._byteFreeSpin(count);
}

}  // namespace slot
