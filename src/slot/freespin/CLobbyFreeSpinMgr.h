#pragma once
#include "activities/freespin/CLobbyFreeSpinMgr.h"

namespace slot {

/// The machine's free spins are the lobby free-spin event's count.
using CLobbyFreeSpinMgr = Lobby::FreeSpin::CLobbyFreeSpinMgr;

}  // namespace slot
