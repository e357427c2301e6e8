#pragma once

namespace BonusGame05 {

/// Registers the board walk's components.
void registerBonusGame05Types();

}  // namespace BonusGame05
