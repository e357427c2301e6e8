#pragma once

namespace ui {

/// Their values are fixed: tables of dialogs and their callers compare them as integers.
enum class EDialogType {
    MSG_DIALOG = 0,                // A message box.
    FUNCTION_DIALOG = 1,           // An ordinary dialog; the back key may close it.
    FUNCTION_DIALOG_CANT_ESC = 2,  // The back key never closes it.
    ANIMATION = 3,                 // A one-shot animation that ends itself; no open or close animation.
    WHEEL_DIALOG = 4,              // The back key never closes it.
};

/// A larger priority outranks a smaller one; HIGHEST interrupts whatever is open.
enum class EPriority { NONE = 0, LOWEST = 1, BELOW_NORMAL = 2, NORMAL = 3, ABOVE_NORMAL = 4, HIGH = 5, HIGHEST = 6 };

/// The dialog scene a record may open in; `All` opens anywhere. `CHANGING` is in force while a scene change runs.
enum class EExcutedScene { LOGIN = 0, LOBBYMAP = 1, PRESEVICE = 2, GAME = 3, CHANGING = 4, All = 5 };

const char* sceneName(EExcutedScene scene);

}  // namespace ui
