#pragma once

namespace ui {

/// Registers the components and enumerations of dialogs, message boxes and loading overlays.
void registerDialogTypes();

}  // namespace ui
