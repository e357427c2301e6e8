#pragma once

namespace app {

/// The in-room social panel: main message 18 and the slot games' panel hooks.
void connectSocial();

}  // namespace app
