#pragma once

namespace Bonus07 {

/// Registers the shooting gallery's components.
void registerBonus07Types();

}  // namespace Bonus07
