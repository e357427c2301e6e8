#pragma once

namespace BonusGame04 {

/// Registers the penguin slide's components.
void registerBonus04Types();

}  // namespace BonusGame04
