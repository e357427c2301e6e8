#pragma once

namespace ui {

/// Registers the widget kit's components and enumerations (after the engine's interface and animation types).
void registerWidgetTypes();

}  // namespace ui
