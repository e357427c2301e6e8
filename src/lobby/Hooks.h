#pragma once
#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Event.h"

namespace engine {
class Object;
}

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

    // ---- The toolbar ----
    // Machine mode: opening its view (the normal machines), closing it, and whether it is open.
    base::Event<> openMachineModeView;
    base::Event<> closeMachineModeView;
    // The settings dialog; unconnected: the settings button is hidden.
    base::Event<> openSettings;
    // The toolbar's carousel: adds the entry of a kind (0 the world ranking) and gives its object, or removes one.
    base::Query<engine::Object*, int> addCarouselEntry{nullptr};
    base::Event<engine::Object*> removeCarouselEntry;
    // The chat room without a private target, and its floating entrance; unconnected: the chat button is hidden.
    base::Event<> openChatRoom;
    base::Event<engine::Object*> registerChatEntrance;
    // The lotto and the world ranking, which borrow the toolbar's game layout: whether each is shown, whether the
    // lotto agrees to close, and closing them.
    base::Query<bool> lottoShown{false};
    base::Query<bool> lottoAskClose{true};
    base::Event<> closeLotto;
    base::Query<bool> worldRankShown{false};
    base::Event<> closeWorldRank;
    // The level-locked lobby buttons: their states for the player's stage, and the check after a level rise.
    base::Event<int> initLockButtons;
    base::Event<int> refreshLockButtons;
    // The festival events: a banner or a prize dialog should open (their dialogs' bundles carry the event index).
    base::Event<base::Callback<>> watchFestivalBanner;
    base::Event<base::Callback<>> watchFestivalPrize;
    // A slot spin is under way: notices that would disturb it wait for its win to be counted in.
    base::Query<bool> isSpinning{false};
};

Hooks& hooks();  // one per process

}  // namespace Lobby
