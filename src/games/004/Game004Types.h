#pragma once

namespace GameService004 {

/// Registers game 004's components.
void registerGame004Types();

}  // namespace GameService004
