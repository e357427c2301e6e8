#pragma once

namespace ui {

/// Registers the lobby entrance buttons' and tips' components.
void registerEntranceTypes();

}  // namespace ui
