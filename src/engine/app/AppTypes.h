#pragma once

namespace engine {

/// Registers the components of the engine's app folder (`engine::StateText`, `engine::PageSwitch`,
/// `engine::TweenLoop`) and their enumerations. Call after `registerUiTypes`.
void registerAppTypes();

}  // namespace engine
