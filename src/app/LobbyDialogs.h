#pragma once
#include <vector>

namespace app {

class Journey;

/// A dialog of the lobby as a player opens it: the buttons pressed in turn, each once it takes clicks, then the
/// control that shows it drawn. The sign-in comes by itself on the arrival in the lobby, and its prize is collected
/// to close it, the wheel is turned once, as its close button waits for that, and the chat slides away by its own
/// button; the others close by the back key.
struct LobbyDialog {
    const char* screen;  // its name among the bench's screens, "dialog_lotto"
    std::vector<const char*> presses;
    const char* shown;
    std::vector<const char*> closing = {};  // pressed in turn to close it, before the back key
    void (*open)() = nullptr;               // what the last press would do, where the button is not open yet
};

/// Every dialog of the lobby, the daily sign-in first.
const std::vector<LobbyDialog>& lobbyDialogs();

/// Presses the way to `dialog` on the map and waits until the control that shows it is there (a loading overlay may
/// still be up); throws `JourneyError` when it does not come.
void openLobbyDialog(Journey& game, const LobbyDialog& dialog);

/// Closes `dialog` and whatever it opened as a player does: its closing buttons, then the back key, a question on
/// the way out (leaving the wheel) answered yes; throws `JourneyError` when a dialog stays open.
void closeLobbyDialog(Journey& game, const LobbyDialog& dialog);

}  // namespace app
