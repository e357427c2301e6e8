#pragma once

namespace Bonus03 {

/// Registers the card high-low game's components.
void registerBonus03Types();

}  // namespace Bonus03
