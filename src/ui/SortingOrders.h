#pragma once

namespace ui {

/// Where each kind of canvas sits on the one sorting scale, lowest first. Canvases of the game name these and no
/// number of their own, so that a dialog never hides under the toolbar and nothing hides the loading overlay.
namespace sorting {
inline constexpr int kMap = 0;           // The world map and the machines.
inline constexpr int kPanels = 10;       // Control and social panels of a machine.
inline constexpr int kMachineMode = 15;  // The lobby's machine lists: over the map, under the toolbar.
inline constexpr int kLottoHall = 18;    // The lotto: over the map, under the toolbar whose home button leaves it.
inline constexpr int kToolbar = 20;      // The top and bottom bars.
inline constexpr int kChatRoom = 25;     // The chat room: over the bars, under the dialogs it opens.
inline constexpr int kDialogs = 30;      // Dialogs loaded from bundles and placed in scenes.
inline constexpr int kBonusGames = 40;   // A bonus game's canvases, 40 to 57: over the machine and its toolbar.
inline constexpr int kBonusHelp = 58;    // A bonus game's help panel, over its game.
inline constexpr int kGuideFirst = 60;   // The novice guide's mask and prompts: 60 to 72.
inline constexpr int kGuideLast = 72;
inline constexpr int kMessageBox = 80;  // The one message box, over every dialog and the guide.
inline constexpr int kLoading = 90;     // The loading overlay blocks everything.
}  // namespace sorting

}  // namespace ui
