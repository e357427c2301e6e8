#pragma once

namespace Bonus06 {

/// Registers the cup game's components.
void registerBonus06Types();

}  // namespace Bonus06
