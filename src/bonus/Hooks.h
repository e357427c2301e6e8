#pragma once
#include "base/Event.h"

namespace Bonus {

/// What the bonus games need of folders that are not built yet; `src/app` connects them. Unconnected means the
/// feature does not exist.
struct Hooks {
    /// Shows or hides the in-game coin layer of the lobby shell (hidden while a mini-game runs).
    base::Event<bool> setCoinDisplay;
};

Hooks& hooks();  // one per process

}  // namespace Bonus
