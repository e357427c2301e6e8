#pragma once

namespace core {

/// Registers the core's components (timers, task runner, push registration) with the scene core, once.
void registerCoreTypes();

}  // namespace core
