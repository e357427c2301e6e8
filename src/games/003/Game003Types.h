#pragma once

namespace GameService003 {

/// Registers game 003's components.
void registerGame003Types();

}  // namespace GameService003
