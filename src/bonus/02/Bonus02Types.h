#pragma once

namespace Bonus02 {

/// Registers the colour-ball game's components.
void registerBonus02Types();

}  // namespace Bonus02
