#pragma once

namespace Bonus {

/// Registers the bonus host's components and every mini-game's.
void registerBonusTypes();

}  // namespace Bonus
