#pragma once

namespace ui {

/// Registers the sound service's components, the screen lock and blur, and the image effects.
void registerSoundTypes();

}  // namespace ui
