#pragma once

namespace engine {

/// Registers the canvas, widget and layout types and their enumerations ("engine::Image", ...), and the sprite
/// and material asset kinds when no loader has claimed them yet. Call after `registerSceneTypes`.
void registerUiTypes();

}  // namespace engine
