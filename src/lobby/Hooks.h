#pragma once
#include "base/Event.h"

namespace Lobby {

/// What this folder needs of the folders built on top of it; `src/app/Wiring.cpp` connects them. An unconnected
/// hook means that feature does not exist.
struct Hooks {
    // The lobby's follow-up work once it is ready: the toolbar's VIP icon, machine mode (gem flag, then the
    // toolbar's switch put on its machine-mode side), the novice guide (true: it runs, and loads its canvas) and
    // the daily sign-in.
    base::Event<> refreshToolbar;
    base::Event<bool> openMachineMode;
    base::Query<bool> checkGuideTeaching{false};
    base::Event<> checkSignIn;
    // The test list of machines (test mode): a game service went up or down.
    base::Event<bool, int> setGameServiceStatus;
    // The toolbar, for machine mode: a red dot on or off (by its kind), and the mode switch put on its machine-mode
    // side (true) or its lobby side without animation.
    base::Event<int, bool> setToolBarUpTip;
    base::Event<bool> setMachineModeButtonState;
};

Hooks& hooks();  // one per process

}  // namespace Lobby
