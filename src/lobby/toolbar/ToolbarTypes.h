#pragma once

namespace Lobby {

/// Registers the toolbar's components: the bar, its red dots, the notice banner and the coin layers.
void registerToolbarTypes();

}  // namespace Lobby
