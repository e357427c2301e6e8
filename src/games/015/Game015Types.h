#pragma once

namespace GameService015 {

/// Registers game 015's components.
void registerGame015Types();

}  // namespace GameService015
