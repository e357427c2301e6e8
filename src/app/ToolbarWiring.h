#pragma once

namespace app {

/// Connects the toolbar's, the coin flights', the notices' and the reward box's hooks, and the folders that use them.
void connectToolbar();

}  // namespace app
