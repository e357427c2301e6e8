#pragma once

namespace slot {

/// Registers the win shows: pay lines, help pages, win popups, combo scores, the big win and the small effects.
void registerShowTypes();

}  // namespace slot
