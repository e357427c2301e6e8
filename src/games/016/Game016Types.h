#pragma once

namespace GameService016 {

/// Registers game 016's components.
void registerGame016Types();

}  // namespace GameService016
