#pragma once

namespace GameService029 {

/// Registers the hunt's components with the engine.
void registerGame029Types();

}  // namespace GameService029
