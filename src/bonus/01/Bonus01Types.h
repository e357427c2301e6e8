#pragma once

namespace Bonus01 {

/// Registers the dice game's components.
void registerBonus01Types();

}  // namespace Bonus01
